<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - від команди Velmora - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Години</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Хвилини</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Результат</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n градус</numerusform>
            <numerusform>%n градуси</numerusform>
            <numerusform>%n градусів</numerusform>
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
        <translation>Гаразд</translation>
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
        <translation>Ввід</translation>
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
        <translation>Помилка виконання: %1 (%2): не вдалося: %3: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>зображення</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>розкривний список</translation>
    </message>
    <message>
        <source>label</source>
        <translation>напис</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>читання ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>запис ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>запис Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>читання Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>запис Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>неприпустиме значення властивості</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>навмисно спричинений збій</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>не вдається показати вікно: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>не вдається відкрити дисплей X %1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>дисплей не задано; запустіть програму в сеансі робочого столу або задайте DISPLAY чи WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>дисплей X не задано (DISPLAY порожня).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>не вдається відкрити дисплей Wayland %1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>дисплей Wayland не задано (WAYLAND_DISPLAY порожня), і жоден не відповідає як %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Модуль платформи Qt %1 не встановлено.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt повідомляє: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>не вдається запуститися: можна відкрити одночасно лише %1 файлів, а потрібно %2 (див. ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>платформа %1 не надає екрана (Qt повідомляє: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>платформа %1 не надає екрана.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>екран має %1 біт на піксель, замало кольорів для малювання; потрібно щонайменше %2.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>дисплей Wayland %1 не відповідає (очікування %2 с).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>дисплей Wayland %1 відповідає, але не так, як Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>дисплей X %1 не відповідає (очікування %2 с).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>не вдається запуститися: межа процесів і потоків — %1, а потрібно %2 (див. ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>не вдається запуститися: межа пам'яті — %1 МіБ, а потрібно %2 МіБ (див. ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>не вдається запуститися: закінчилася пам'ять (див. ulimit -v).</translation>
    </message>
</context>
</TS>
