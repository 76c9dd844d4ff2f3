<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - dal team di Velmora - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n grado</numerusform>
            <numerusform>%n gradi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n gradi</numerusform>
            <numerusform>%n gradi</numerusform>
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
        <translation>Invio</translation>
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
        <translation>Errore di esecuzione: %1 (%2): %3 non riuscita: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>elenco a discesa</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etichetta</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>lettura di ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>scrittura di ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>scrittura di Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>lettura di Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>scrittura di Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>valore della proprietà non valido</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>errore provocato</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>impossibile mostrare la finestra: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>impossibile aprire il display X %1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>nessun display impostato; avvialo in una sessione desktop, oppure imposta DISPLAY o WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>nessun display X impostato (DISPLAY è vuota).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>impossibile aprire il display Wayland %1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>nessun display Wayland impostato (WAYLAND_DISPLAY è vuota), e nessuno risponde come %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Il plugin di piattaforma %1 di Qt non è installato.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt segnala: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>impossibile avviare: può aprire solo %1 file alla volta, e ne servono %2 (vedi ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>la piattaforma %1 non offre alcuno schermo (Qt segnala: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>la piattaforma %1 non offre alcuno schermo.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>lo schermo ha %1 bit per pixel, troppo pochi colori per disegnare; ne servono almeno %2.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>il display Wayland %1 non risponde (atteso %2 s).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>il display Wayland %1 risponde, ma non come Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>il display X %1 non risponde (atteso %2 s).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>impossibile avviare: il suo limite di processi e thread è %1, e ne servono %2 (vedi ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>impossibile avviare: il suo limite di memoria è %1 MiB, e ne servono %2 MiB (vedi ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>impossibile avviare: la memoria è esaurita (vedi ulimit -v).</translation>
    </message>
</context>
</TS>
