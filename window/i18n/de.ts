<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <extracomment>The window&apos;s title. Velmora and velmora.example stay as they are; a language written from right to left begins it with its own word or with the right-to-left mark, so that a title bar reads it from the right.</extracomment>
        <translation>Velmora - vom Velmora-Team - velmora.example</translation>
    </message>
    <message>
        <source>Velmora</source>
        <extracomment>The title drawn on the window: the program&apos;s name, which stays as it is.</extracomment>
        <translation>Velmora</translation>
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
        <source>Answer</source>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The name of the button a screen reader reads; the same word the button&apos;s picture shows.</extracomment>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The name of the button a screen reader reads; the same word the button&apos;s picture shows.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <source>%n Degrees</source>
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <translation>
            <numerusform>%n Grad</numerusform>
            <numerusform>%n Grad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <translation>
            <numerusform>%n Grad</numerusform>
            <numerusform>%n Grad</numerusform>
        </translation>
    </message>
    <message>
        <source>Return calculates, Ctrl+Q ends</source>
        <extracomment>What a screen reader says once as the window opens, after its title: the keys that calculate and end, named as the keyboard shows them.</extracomment>
        <translation>Eingabe berechnet, Strg+Q beendet</translation>
    </message>
    <message>
        <source>No other time gives the same angle.</source>
        <extracomment>Below the explanation of an answer, where no other time gives the same angle.</extracomment>
        <translation>Keine andere Uhrzeit ergibt denselben Winkel.</translation>
    </message>
    <message>
        <source>%1°</source>
        <extracomment>An angle in the explanation of an answer, also written beside the shaded sector of its clock. %1 is the number of degrees as the language writes numbers.</extracomment>
        <translation>%1°</translation>
    </message>
    <message numerus="yes">
        <source>The hour hand moves %2 an hour and %3 a minute from twelve, so at %n:%1 it stands at %4.</source>
        <extracomment>The explanation&apos;s first step: where the hour hand stands. %n is the hour (1 to 12) and %1 the minute in two digits: write the time as the language writes one in a sentence (9:15, 9 h 15), with the word before it in the form the hour asks for (es &quot;a la 1:05&quot;, &quot;a las 9:15&quot;). %2 and %3 are 30° and 0.5°; %4 is the sum that gives the hand&apos;s angle, 9 × 30° + 15 × 0.5° = 277.5°.</extracomment>
        <translation>
            <numerusform>Der Stundenzeiger rückt von der Zwölf an %2 je Stunde und %3 je Minute vor, also steht er um %n:%1 Uhr bei %4.</numerusform>
            <numerusform>Der Stundenzeiger rückt von der Zwölf an %2 je Stunde und %3 je Minute vor, also steht er um %n:%1 Uhr bei %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>The minute hand moves %1 a minute, so it stands at %2.</source>
        <extracomment>The explanation&apos;s second step: where the minute hand stands. %1 is 6°; %2 is the sum that gives the hand&apos;s angle, 15 × 6° = 90°.</extracomment>
        <translation>Der Minutenzeiger rückt %1 je Minute vor, also steht er bei %2.</translation>
    </message>
    <message>
        <source>The hands lie on top of each other, so the angle between them is %1.</source>
        <extracomment>The explanation&apos;s last step where both hands point the same way (at 12:00). %1 is 0°.</extracomment>
        <translation>Die Zeiger liegen übereinander, also beträgt der Winkel zwischen ihnen %1.</translation>
    </message>
    <message>
        <source>The hands are %1 apart.</source>
        <extracomment>The explanation&apos;s third step: how far apart the hands are. %1 is the sum that gives it, the larger hand&apos;s angle less the smaller one&apos;s: 277.5° − 90° = 187.5°.</extracomment>
        <translation>Die Zeiger liegen %1 auseinander.</translation>
    </message>
    <message>
        <source>That is less than half a turn, so it is the smaller angle.</source>
        <extracomment>The explanation&apos;s last step where the hands are less than half a turn apart: that angle is the answer.</extracomment>
        <translation>Das ist weniger als eine halbe Umdrehung, also ist es der kleinere Winkel.</translation>
    </message>
    <message>
        <source>That is exactly half a turn, so both angles are %1.</source>
        <extracomment>The explanation&apos;s last step where the hands are exactly half a turn apart (at 6:00): the two angles they make are equal. %1 is 180°.</extracomment>
        <translation>Das ist genau eine halbe Umdrehung, also betragen beide Winkel %1.</translation>
    </message>
    <message>
        <source>That is more than half a turn, so the smaller angle is %1.</source>
        <extracomment>The explanation&apos;s last step where the hands are more than half a turn apart. %1 is the sum that gives the smaller angle, a full turn less how far apart they are: 360° − 187.5° = 172.5°.</extracomment>
        <translation>Das ist mehr als eine halbe Umdrehung, also beträgt der kleinere Winkel %1.</translation>
    </message>
    <message numerus="yes">
        <source>The hands make the same angle at %n:%1.</source>
        <extracomment>Below the explanation of an answer: the other time that gives the same angle. %n is its hour and %1 its minute in two digits, written as in the explanation&apos;s first step.</extracomment>
        <translation>
            <numerusform>Die Zeiger bilden denselben Winkel auch um %n:%1 Uhr.</numerusform>
            <numerusform>Die Zeiger bilden denselben Winkel auch um %n:%1 Uhr.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes an error message.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>A key&apos;s name as the keyboards of the language print it, in a button&apos;s tooltip.</extracomment>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>A key&apos;s name as the keyboards of the language print it, in a button&apos;s tooltip.</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Esc</source>
        <extracomment>A key&apos;s name as the keyboards of the language print it, in the line that tells how to close an explanation.</extracomment>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A button&apos;s tooltip: its name (%1), then its key (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): ListIndex read failed: %3</source>
        <extracomment>A property call failed: %1 is the control&apos;s name, %2 its kind, %3 why.</extracomment>
        <translation>Laufzeitfehler: %1 (%2): Lesen von ListIndex fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): ListIndex write failed: %3</source>
        <translation>Laufzeitfehler: %1 (%2): Schreiben von ListIndex fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Caption write failed: %3</source>
        <translation>Laufzeitfehler: %1 (%2): Schreiben von Caption fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Picture read failed: %3</source>
        <translation>Laufzeitfehler: %1 (%2): Lesen von Picture fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Picture write failed: %3</source>
        <translation>Laufzeitfehler: %1 (%2): Schreiben von Picture fehlgeschlagen: %3</translation>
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
        <source>invalid property value</source>
        <translation>ungültiger Eigenschaftswert</translation>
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
        <source>Qt&apos;s platform plugin %1 is not installed.</source>
        <translation>das Plattform-Plugin %1 von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt meldet: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot start: it may open only %n files at once, and needs %1 (see ulimit -n).</source>
        <extracomment>%n is how many files the program may open at once, %1 how many it needs.</extracomment>
        <translation>
            <numerusform>kann nicht starten: es darf nur %n Datei zugleich öffnen und braucht %1 (siehe ulimit -n).</numerusform>
            <numerusform>kann nicht starten: es darf nur %n Dateien zugleich öffnen und braucht %1 (siehe ulimit -n).</numerusform>
        </translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>die Plattform %1 bietet keinen Bildschirm (Qt meldet: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>die Plattform %1 bietet keinen Bildschirm.</translation>
    </message>
    <message numerus="yes">
        <source>the screen has %n bits a pixel, too few colours to draw in; it needs at least %1.</source>
        <extracomment>%n is the screen&apos;s bits a pixel, %1 the fewest the program draws with.</extracomment>
        <translation>
            <numerusform>der Bildschirm hat %n Bit je Pixel, zu wenige Farben zum Zeichnen; nötig sind mindestens %1.</numerusform>
            <numerusform>der Bildschirm hat %n Bit je Pixel, zu wenige Farben zum Zeichnen; nötig sind mindestens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <extracomment>What a screen reader says when the copy key (Ctrl+C) finds no answer to put on the clipboard.</extracomment>
        <translation>Nichts zu kopieren</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>What a screen reader says when the copy key (Ctrl+C) has put the answer (%1, as shown) on the clipboard.</extracomment>
        <translation>Kopiert: %1</translation>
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
        <extracomment>The one line the program writes when its memory runs out while it starts.</extracomment>
        <translation>kann nicht starten: der Speicher ist ihm ausgegangen (siehe ulimit -v).</translation>
    </message>
    <message>
        <source>Run-time error: overflow</source>
        <extracomment>A calculation gave a number too large for its type.</extracomment>
        <translation>Laufzeitfehler: Überlauf</translation>
    </message>
    <message>
        <source>Run-time error: number too long to write</source>
        <extracomment>A number too long to be written as text, which no calculation of the program reaches.</extracomment>
        <translation>Laufzeitfehler: Zahl zu lang, um sie zu schreiben</translation>
    </message>
    <message>
        <source>Run-time error: the form has no control named %1</source>
        <extracomment>A handler asked for a control (%1, by its name) that its form lacks.</extracomment>
        <translation>Laufzeitfehler: Das Formular hat kein Steuerelement namens %1</translation>
    </message>
    <message>
        <source>Run-time error: %1 is not a control of the kind asked for</source>
        <extracomment>A handler asked for a control (%1, by its name) as a kind of control it is not.</extracomment>
        <translation>Laufzeitfehler: %1 ist kein Steuerelement der verlangten Art</translation>
    </message>
    <message>
        <source>Run-time error: %1</source>
        <extracomment>Any other error that ended a handler, with the words of the library that raised it (%1, in English).</extracomment>
        <translation>Laufzeitfehler: %1</translation>
    </message>
    <message>
        <source>cannot start: its window is described wrongly (%1).</source>
        <extracomment>The line the program ends with when its window is described wrongly (%1, in English): a fault of the program&apos;s own build, which no user should meet.</extracomment>
        <translation>kann nicht starten: sein Fenster ist falsch beschrieben (%1).</translation>
    </message>
    <message>
        <source>%1 or %2 closes this explanation.</source>
        <extracomment>The line at the top of an answer&apos;s explanation that tells how to close it: %1 is the Escape key&apos;s name (Esc) and %2 the help key&apos;s (F1), which also opens it. A close button stands beside it.</extracomment>
        <translation>%1 oder %2 schließt diese Erklärung.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What a screen reader calls the button that closes an answer&apos;s explanation.</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
