<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - del equipo de Velmora - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n grado</numerusform>
            <numerusform>%n grados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n grados</numerusform>
            <numerusform>%n grados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <extracomment>The button that closes an error message.</extracomment>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Intro</translation>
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
        <translation>Error en tiempo de ejecución: %1 (%2): falló %3: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>lista desplegable</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiqueta</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>lectura de ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>escritura de ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>escritura de Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>lectura de Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>escritura de Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>valor de propiedad no válido</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>fallo provocado</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>no puede mostrar su ventana: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>no se puede abrir la pantalla X %1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>no hay ninguna pantalla definida; inícielo en una sesión de escritorio o defina DISPLAY o WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>no hay ninguna pantalla X definida (DISPLAY está vacía).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>no se puede abrir la pantalla Wayland %1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>no hay ninguna pantalla Wayland definida (WAYLAND_DISPLAY está vacía) y ninguna responde como %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>El complemento de plataforma %1 de Qt no está instalado.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt informa: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>no puede iniciarse: solo puede abrir %1 archivos a la vez y necesita %2 (véase ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>la plataforma %1 no ofrece ninguna pantalla (Qt informa: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>la plataforma %1 no ofrece ninguna pantalla.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>la pantalla tiene %1 bits por píxel, muy pocos colores para dibujar; necesita al menos %2.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>la pantalla Wayland %1 no responde (se esperó %2 s).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>la pantalla Wayland %1 responde, pero no como Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>la pantalla X %1 no responde (se esperó %2 s).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>no puede iniciarse: su límite de procesos e hilos es %1 y necesita %2 (véase ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>no puede iniciarse: su límite de memoria es %1 MiB y necesita %2 MiB (véase ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>no puede iniciarse: se quedó sin memoria (véase ulimit -v).</translation>
    </message>
</context>
</TS>
