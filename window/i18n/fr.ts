<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - par l'équipe Velmora - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n degré</numerusform>
            <numerusform>%n degrés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n degré</numerusform>
            <numerusform>%n degrés</numerusform>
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
        <translation>Entrée</translation>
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
        <translation>Erreur d'exécution : %1 (%2) : échec de %3 : %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>liste déroulante</translation>
    </message>
    <message>
        <source>label</source>
        <translation>étiquette</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>lecture de ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>écriture de ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>écriture de Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>lecture de Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>écriture de Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>valeur de propriété non valide</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>échec provoqué</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>impossible d'afficher sa fenêtre : %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>impossible d'ouvrir l'affichage X %1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>aucun affichage n'est défini ; lancez-le dans une session de bureau, ou définissez DISPLAY ou WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>aucun affichage X n'est défini (DISPLAY est vide).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>impossible d'ouvrir l'affichage Wayland %1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>aucun affichage Wayland n'est défini (WAYLAND_DISPLAY est vide), et aucun ne répond sous le nom %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Le module de plateforme %1 de Qt n'est pas installé.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt signale : %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>démarrage impossible : il ne peut ouvrir que %1 fichiers à la fois, et il lui en faut %2 (voir ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>la plateforme %1 n'offre aucun écran (Qt signale : %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>la plateforme %1 n'offre aucun écran.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>l'écran a %1 bits par pixel, trop peu de couleurs pour dessiner ; il en faut au moins %2.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>l'affichage Wayland %1 ne répond pas (attendu %2 s).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>l'affichage Wayland %1 répond, mais pas comme Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>l'affichage X %1 ne répond pas (attendu %2 s).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>démarrage impossible : sa limite de processus et de threads est de %1, et il lui en faut %2 (voir ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>démarrage impossible : sa limite de mémoire est de %1 Mio, et il lui faut %2 Mio (voir ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>démarrage impossible : sa mémoire est épuisée (voir ulimit -v).</translation>
    </message>
</context>
</TS>
