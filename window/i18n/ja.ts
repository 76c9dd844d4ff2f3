<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - Velmora チーム制作 - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>結果</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>終了</translation>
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
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): %3 failed: %4</source>
        <translation>実行時エラー: %1 (%2): %3に失敗しました: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>ドロップダウンリスト</translation>
    </message>
    <message>
        <source>label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>ListIndex の読み取り</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>ListIndex の書き込み</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>Caption の書き込み</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>Picture の読み取り</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>Picture の書き込み</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>プロパティの値が無効です</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>意図的に起こした失敗</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>ウィンドウを表示できません: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>X ディスプレイ %1 を開けません。</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>ディスプレイが設定されていません。デスクトップセッションで起動するか、DISPLAY または WAYLAND_DISPLAY を設定してください。</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>X ディスプレイが設定されていません (DISPLAY が空です)。</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>Wayland ディスプレイ %1 を開けません。</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>Wayland ディスプレイが設定されておらず (WAYLAND_DISPLAY が空です)、%1 として応答するものもありません。</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Qt のプラットフォームプラグイン %1 がインストールされていません。</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt の報告: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>起動できません: 同時に開けるファイルは %1 個までですが、%2 個必要です (ulimit -n を参照)。</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>プラットフォーム %1 には画面がありません (Qt の報告: %2)。</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>プラットフォーム %1 には画面がありません。</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>画面の色深度は 1 ピクセルあたり %1 ビットで、描画には色が足りません。少なくとも %2 ビット必要です。</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>Wayland ディスプレイ %1 が応答しません (%2 秒待機)。</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>Wayland ディスプレイ %1 は応答しますが、Wayland の応答ではありません。</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>X ディスプレイ %1 が応答しません (%2 秒待機)。</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>起動できません: プロセスとスレッドの上限は %1 ですが、%2 必要です (ulimit -u を参照)。</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>起動できません: メモリの上限は %1 MiB ですが、%2 MiB 必要です (ulimit -v を参照)。</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>起動できません: メモリが足りなくなりました (ulimit -v を参照)。</translation>
    </message>
</context>
</TS>
