<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - da equipe do Velmora - velmora.example</translation>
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
        <translation>Sair</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n grau</numerusform>
            <numerusform>%n graus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n grau</numerusform>
            <numerusform>%n graus</numerusform>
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
        <translation>Erro em tempo de execução: %1 (%2): falha em %3: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagem</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>lista suspensa</translation>
    </message>
    <message>
        <source>label</source>
        <translation>rótulo</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>leitura de ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>escrita de ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>escrita de Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>leitura de Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>escrita de Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>valor de propriedade inválido</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>falha provocada</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>não é possível mostrar a janela: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>não é possível abrir a tela X %1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>nenhuma tela definida; inicie-o em uma sessão de área de trabalho ou defina DISPLAY ou WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>nenhuma tela X definida (DISPLAY está vazia).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>não é possível abrir a tela Wayland %1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>nenhuma tela Wayland definida (WAYLAND_DISPLAY está vazia), e nenhuma responde como %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>O plugin de plataforma %1 do Qt não está instalado.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>O Qt informa: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>não é possível iniciar: só pode abrir %1 arquivos ao mesmo tempo e precisa de %2 (veja ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>a plataforma %1 não oferece nenhuma tela (o Qt informa: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>a plataforma %1 não oferece nenhuma tela.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>a tela tem %1 bits por pixel, cores de menos para desenhar; precisa de pelo menos %2.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>a tela Wayland %1 não responde (esperou %2 s).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>a tela Wayland %1 responde, mas não como o Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>a tela X %1 não responde (esperou %2 s).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>não é possível iniciar: seu limite de processos e threads é %1 e precisa de %2 (veja ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>não é possível iniciar: seu limite de memória é %1 MiB e precisa de %2 MiB (veja ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>não é possível iniciar: a memória acabou (veja ulimit -v).</translation>
    </message>
</context>
</TS>
