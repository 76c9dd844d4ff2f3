<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - od zespołu Velmora - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n stopień</numerusform>
            <numerusform>%n stopnie</numerusform>
            <numerusform>%n stopni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n stopnia</numerusform>
            <numerusform>%n stopnia</numerusform>
            <numerusform>%n stopnia</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <extracomment>The button that closes an error message.</extracomment>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Enter</translation>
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
        <translation>Błąd wykonania: %1 (%2): %3 nie powiodło się: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>lista rozwijana</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etykieta</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>odczyt ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>zapis ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>zapis Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>odczyt Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>zapis Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>nieprawidłowa wartość właściwości</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>celowo wywołany błąd</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>nie może pokazać swojego okna: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>nie można otworzyć ekranu X %1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>nie ustawiono żadnego ekranu; uruchom program w sesji pulpitu albo ustaw DISPLAY lub WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>nie ustawiono ekranu X (DISPLAY jest pusta).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>nie można otworzyć ekranu Wayland %1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>nie ustawiono ekranu Wayland (WAYLAND_DISPLAY jest pusta) i żaden nie odpowiada jako %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Wtyczka platformy %1 biblioteki Qt nie jest zainstalowana.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt zgłasza: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>nie można uruchomić: może otworzyć naraz tylko %1 plików, a potrzebuje %2 (zob. ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>platforma %1 nie udostępnia żadnego ekranu (Qt zgłasza: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>platforma %1 nie udostępnia żadnego ekranu.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>ekran ma %1 bitów na piksel, za mało kolorów do rysowania; potrzeba co najmniej %2.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>ekran Wayland %1 nie odpowiada (czekano %2 s).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>ekran Wayland %1 odpowiada, ale nie tak jak Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>ekran X %1 nie odpowiada (czekano %2 s).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>nie można uruchomić: limit procesów i wątków wynosi %1, a potrzeba %2 (zob. ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>nie można uruchomić: limit pamięci wynosi %1 MiB, a potrzeba %2 MiB (zob. ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>nie można uruchomić: zabrakło pamięci (zob. ulimit -v).</translation>
    </message>
</context>
</TS>
