<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - от команды Velmora - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Результат</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Вычислить</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n градус</numerusform>
            <numerusform>%n градуса</numerusform>
            <numerusform>%n градусов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n градуса</numerusform>
            <numerusform>%n градуса</numerusform>
            <numerusform>%n градуса</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <extracomment>The button that closes an error message.</extracomment>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <extracomment>A key's name as the keyboards of the language print it, in a button's tooltip.</extracomment>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <extracomment>A key's name as the keyboards of the language print it, in a button's tooltip.</extracomment>
        <source>Return</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <extracomment>A button's tooltip: its name (%1), then its key (%2).</extracomment>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): %3 failed: %4</source>
        <translation>Ошибка выполнения: %1 (%2): не удалось: %3: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>изображение</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>раскрывающийся список</translation>
    </message>
    <message>
        <source>label</source>
        <translation>надпись</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>чтение ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>запись ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>запись Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>чтение Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>запись Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>недопустимое значение свойства</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>намеренно вызванный сбой</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>не удаётся показать окно: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>не удаётся открыть дисплей X %1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>дисплей не задан; запустите программу в сеансе рабочего стола или задайте DISPLAY или WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>дисплей X не задан (DISPLAY пуста).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>не удаётся открыть дисплей Wayland %1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>дисплей Wayland не задан (WAYLAND_DISPLAY пуста), и никакой не отвечает как %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Модуль платформы Qt %1 не установлен.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt сообщает: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>не удаётся запуститься: можно открыть одновременно лишь %1 файлов, а нужно %2 (см. ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>платформа %1 не предоставляет экрана (Qt сообщает: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>платформа %1 не предоставляет экрана.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>у экрана %1 бит на пиксель, слишком мало цветов для рисования; нужно не меньше %2.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>дисплей Wayland %1 не отвечает (ожидание %2 с).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>дисплей Wayland %1 отвечает, но не так, как Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>дисплей X %1 не отвечает (ожидание %2 с).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>не удаётся запуститься: предел процессов и потоков — %1, а нужно %2 (см. ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>не удаётся запуститься: предел памяти — %1 МиБ, а нужно %2 МиБ (см. ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>не удаётся запуститься: закончилась память (см. ulimit -v).</translation>
    </message>
</context>
</TS>
