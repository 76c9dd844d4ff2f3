<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - door het Velmora-team - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n graad</numerusform>
            <numerusform>%n graden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n graden</numerusform>
            <numerusform>%n graden</numerusform>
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
        <translation>Uitvoeringsfout: %1 (%2): %3 mislukt: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>afbeelding</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>keuzelijst</translation>
    </message>
    <message>
        <source>label</source>
        <translation>label</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>ListIndex lezen</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>ListIndex schrijven</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>Caption schrijven</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>Picture lezen</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>Picture schrijven</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>ongeldige eigenschapswaarde</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>opzettelijk veroorzaakte fout</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>kan het venster niet tonen: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>het X-beeldscherm %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>er is geen beeldscherm ingesteld; start het in een bureaubladsessie, of stel DISPLAY of WAYLAND_DISPLAY in.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>er is geen X-beeldscherm ingesteld (DISPLAY is leeg).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>het Wayland-beeldscherm %1 kan niet worden geopend.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>er is geen Wayland-beeldscherm ingesteld (WAYLAND_DISPLAY is leeg), en geen enkel antwoordt als %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>De platformplug-in %1 van Qt is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt meldt: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>kan niet starten: het mag maar %1 bestanden tegelijk openen en heeft er %2 nodig (zie ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>het platform %1 biedt geen scherm (Qt meldt: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>het platform %1 biedt geen scherm.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>het scherm heeft %1 bits per pixel, te weinig kleuren om in te tekenen; er zijn er minstens %2 nodig.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>het Wayland-beeldscherm %1 antwoordt niet (%2 s gewacht).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>het Wayland-beeldscherm %1 antwoordt, maar niet zoals Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>het X-beeldscherm %1 antwoordt niet (%2 s gewacht).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>kan niet starten: de grens voor processen en threads is %1, en het heeft er %2 nodig (zie ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>kan niet starten: de geheugengrens is %1 MiB, en het heeft %2 MiB nodig (zie ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>kan niet starten: het geheugen is op (zie ulimit -v).</translation>
    </message>
</context>
</TS>
