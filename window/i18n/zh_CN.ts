<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - Velmora 团队出品 - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>结果</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n度</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n度</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <extracomment>The button that closes an error message.</extracomment>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>回车</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <extracomment>A button's tooltip: its name (%1), then its key (%2).</extracomment>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): %3 failed: %4</source>
        <translation>运行时错误：%1（%2）：%3失败：%4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>下拉列表</translation>
    </message>
    <message>
        <source>label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>读取 ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>写入 ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>写入 Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>读取 Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>写入 Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>属性值无效</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>人为注入的故障</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>无法显示窗口：%1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>无法打开 X 显示 %1。</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>未设置显示；请在桌面会话中启动它，或设置 DISPLAY 或 WAYLAND_DISPLAY。</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>未设置 X 显示（DISPLAY 为空）。</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>无法打开 Wayland 显示 %1。</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>未设置 Wayland 显示（WAYLAND_DISPLAY 为空），也没有名为 %1 的显示响应。</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>未安装 Qt 的平台插件 %1。</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt 报告：%1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>无法启动：最多只能同时打开 %1 个文件，而它需要 %2 个（参见 ulimit -n）。</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>平台 %1 未提供屏幕（Qt 报告：%2）。</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>平台 %1 未提供屏幕。</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>屏幕每像素只有 %1 位，颜色太少，无法绘制；至少需要 %2 位。</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>Wayland 显示 %1 没有应答（已等待 %2 秒）。</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>Wayland 显示 %1 有应答，但不是 Wayland 的应答。</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>X 显示 %1 没有应答（已等待 %2 秒）。</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>无法启动：进程和线程的上限为 %1，而它需要 %2（参见 ulimit -u）。</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>无法启动：内存上限为 %1 MiB，而它需要 %2 MiB（参见 ulimit -v）。</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>无法启动：内存已耗尽（参见 ulimit -v）。</translation>
    </message>
</context>
</TS>
