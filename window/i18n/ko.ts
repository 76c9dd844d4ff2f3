<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - Velmora 팀 제작 - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>결과</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n도</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n도</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <extracomment>The button that closes an error message.</extracomment>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>실행 오류: %1 (%2): %3 실패: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>드롭다운 목록</translation>
    </message>
    <message>
        <source>label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>ListIndex 읽기</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>ListIndex 쓰기</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>Caption 쓰기</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>Picture 읽기</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>Picture 쓰기</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>잘못된 속성 값</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>의도적으로 일으킨 실패</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>창을 표시할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>X 디스플레이 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>디스플레이가 설정되지 않았습니다. 데스크톱 세션에서 시작하거나 DISPLAY 또는 WAYLAND_DISPLAY를 설정하십시오.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>X 디스플레이가 설정되지 않았습니다(DISPLAY가 비어 있음).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>Wayland 디스플레이 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>Wayland 디스플레이가 설정되지 않았고(WAYLAND_DISPLAY가 비어 있음), %1(으)로 응답하는 디스플레이도 없습니다.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Qt의 플랫폼 플러그인 %1이(가) 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt 보고: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>시작할 수 없습니다: 한 번에 파일을 %1개만 열 수 있는데 %2개가 필요합니다(ulimit -n 참조).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>플랫폼 %1이(가) 화면을 제공하지 않습니다(Qt 보고: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>플랫폼 %1이(가) 화면을 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>화면이 픽셀당 %1비트라서 그리기에 색이 너무 적습니다. 최소 %2비트가 필요합니다.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>Wayland 디스플레이 %1이(가) 응답하지 않습니다(%2초 대기).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>Wayland 디스플레이 %1이(가) 응답하지만 Wayland의 응답이 아닙니다.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>X 디스플레이 %1이(가) 응답하지 않습니다(%2초 대기).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>시작할 수 없습니다: 프로세스와 스레드 한도는 %1인데 %2이(가) 필요합니다(ulimit -u 참조).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>시작할 수 없습니다: 메모리 한도는 %1 MiB인데 %2 MiB가 필요합니다(ulimit -v 참조).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>시작할 수 없습니다: 메모리가 부족합니다(ulimit -v 참조).</translation>
    </message>
</context>
</TS>
