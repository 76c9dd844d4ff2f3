<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - vom Velmora-Team - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n Grad</numerusform>
            <numerusform>%n Grad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n Grad</numerusform>
            <numerusform>%n Grad</numerusform>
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
        <translation>Strg</translation>
    </message>
    <message>
        <extracomment>A key's name as the keyboards of the language print it, in a button's tooltip.</extracomment>
        <source>Return</source>
        <translation>Eingabe</translation>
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
        <translation>Laufzeitfehler: %1 (%2): %3 fehlgeschlagen: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>Aufklappliste</translation>
    </message>
    <message>
        <source>label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>ListIndex lesen</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>ListIndex schreiben</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>Caption schreiben</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>Picture lesen</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>Picture schreiben</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>absichtlich herbeigeführter Fehler</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>kann sein Fenster nicht anzeigen: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>die X-Anzeige %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>keine Anzeige eingestellt; starten Sie es in einer Desktop-Sitzung oder setzen Sie DISPLAY oder WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>keine X-Anzeige eingestellt (DISPLAY ist leer).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>die Wayland-Anzeige %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>keine Wayland-Anzeige eingestellt (WAYLAND_DISPLAY ist leer), und unter %1 antwortet keine.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Das Plattform-Plugin %1 von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt meldet: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>kann nicht starten: es darf nur %1 Dateien zugleich öffnen und braucht %2 (siehe ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>die Plattform %1 bietet keinen Bildschirm (Qt meldet: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>die Plattform %1 bietet keinen Bildschirm.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>der Bildschirm hat %1 Bit je Pixel, zu wenige Farben zum Zeichnen; nötig sind mindestens %2.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>die Wayland-Anzeige %1 antwortet nicht (%2 s gewartet).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>die Wayland-Anzeige %1 antwortet, aber nicht wie Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>die X-Anzeige %1 antwortet nicht (%2 s gewartet).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>kann nicht starten: seine Grenze für Prozesse und Threads ist %1, und es braucht %2 (siehe ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>kann nicht starten: seine Speichergrenze ist %1 MiB, und es braucht %2 MiB (siehe ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>kann nicht starten: sein Speicher ist ausgegangen (siehe ulimit -v).</translation>
    </message>
</context>
</TS>
