<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <extracomment>The window&apos;s title. Velmora and velmora.example stay as they are; a language written from right to left begins it with its own word or with the right-to-left mark, so that a title bar reads it from the right.</extracomment>
        <translation>Velmora - Velmora 팀 제작 - velmora.example</translation>
    </message>
    <message>
        <source>Velmora</source>
        <extracomment>The title drawn on the window: the program&apos;s name, which stays as it is.</extracomment>
        <translation>Velmora</translation>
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
        <source>Answer</source>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The name of the button a screen reader reads; the same word the button&apos;s picture shows.</extracomment>
        <translation>계산</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The name of the button a screen reader reads; the same word the button&apos;s picture shows.</extracomment>
        <translation>종료</translation>
    </message>
    <message numerus="yes">
        <source>%n Degrees</source>
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <translation>
            <numerusform>%n도</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <translation>
            <numerusform>%n도</numerusform>
        </translation>
    </message>
    <message>
        <source>Return calculates, Ctrl+Q ends</source>
        <extracomment>What a screen reader says once as the window opens, after its title: the keys that calculate and end, named as the keyboard shows them.</extracomment>
        <translation>Enter 키로 계산, Ctrl+Q로 종료</translation>
    </message>
    <message>
        <source>No other time gives the same angle.</source>
        <extracomment>Below the explanation of an answer, where no other time gives the same angle.</extracomment>
        <translation>같은 각이 되는 다른 시각은 없습니다.</translation>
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
            <numerusform>시침은 12에서부터 1시간에 %2, 1분에 %3씩 움직이므로 %n:%1에는 %4에 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The minute hand moves %1 a minute, so it stands at %2.</source>
        <extracomment>The explanation&apos;s second step: where the minute hand stands. %1 is 6°; %2 is the sum that gives the hand&apos;s angle, 15 × 6° = 90°.</extracomment>
        <translation>분침은 1분에 %1씩 움직이므로 %2에 있습니다.</translation>
    </message>
    <message>
        <source>The hands lie on top of each other, so the angle between them is %1.</source>
        <extracomment>The explanation&apos;s last step where both hands point the same way (at 12:00). %1 is 0°.</extracomment>
        <translation>두 바늘이 겹쳐 있으므로 두 바늘 사이의 각은 %1입니다.</translation>
    </message>
    <message>
        <source>The hands are %1 apart.</source>
        <extracomment>The explanation&apos;s third step: how far apart the hands are. %1 is the sum that gives it, the larger hand&apos;s angle less the smaller one&apos;s: 277.5° − 90° = 187.5°.</extracomment>
        <translation>두 바늘은 %1 떨어져 있습니다.</translation>
    </message>
    <message>
        <source>That is less than half a turn, so it is the smaller angle.</source>
        <extracomment>The explanation&apos;s last step where the hands are less than half a turn apart: that angle is the answer.</extracomment>
        <translation>이는 반 바퀴보다 작으므로 이것이 작은 각입니다.</translation>
    </message>
    <message>
        <source>That is exactly half a turn, so both angles are %1.</source>
        <extracomment>The explanation&apos;s last step where the hands are exactly half a turn apart (at 6:00): the two angles they make are equal. %1 is 180°.</extracomment>
        <translation>이는 정확히 반 바퀴이므로 두 각 모두 %1입니다.</translation>
    </message>
    <message>
        <source>That is more than half a turn, so the smaller angle is %1.</source>
        <extracomment>The explanation&apos;s last step where the hands are more than half a turn apart. %1 is the sum that gives the smaller angle, a full turn less how far apart they are: 360° − 187.5° = 172.5°.</extracomment>
        <translation>이는 반 바퀴보다 크므로 작은 각은 %1입니다.</translation>
    </message>
    <message numerus="yes">
        <source>The hands make the same angle at %n:%1.</source>
        <extracomment>Below the explanation of an answer: the other time that gives the same angle. %n is its hour and %1 its minute in two digits, written as in the explanation&apos;s first step.</extracomment>
        <translation>
            <numerusform>%n:%1에도 두 바늘은 같은 각을 이룹니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes an error message.</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>A key&apos;s name as the keyboards of the language print it, in a button&apos;s tooltip.</extracomment>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Return</source>
        <extracomment>A key&apos;s name as the keyboards of the language print it, in a button&apos;s tooltip.</extracomment>
        <translation>Enter</translation>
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
        <translation>실행 오류: %1 (%2): ListIndex 읽기 실패: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): ListIndex write failed: %3</source>
        <translation>실행 오류: %1 (%2): ListIndex 쓰기 실패: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Caption write failed: %3</source>
        <translation>실행 오류: %1 (%2): Caption 쓰기 실패: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Picture read failed: %3</source>
        <translation>실행 오류: %1 (%2): Picture 읽기 실패: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Picture write failed: %3</source>
        <translation>실행 오류: %1 (%2): Picture 쓰기 실패: %3</translation>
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
        <source>invalid property value</source>
        <translation>잘못된 속성 값</translation>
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
        <source>Qt&apos;s platform plugin %1 is not installed.</source>
        <translation>Qt의 플랫폼 플러그인 %1이(가) 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt 보고: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot start: it may open only %n files at once, and needs %1 (see ulimit -n).</source>
        <extracomment>%n is how many files the program may open at once, %1 how many it needs.</extracomment>
        <translation>
            <numerusform>시작할 수 없습니다: 한 번에 파일을 %n개만 열 수 있는데 %1개가 필요합니다(ulimit -n 참조).</numerusform>
        </translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>플랫폼 %1이(가) 화면을 제공하지 않습니다(Qt 보고: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>플랫폼 %1이(가) 화면을 제공하지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>the screen has %n bits a pixel, too few colours to draw in; it needs at least %1.</source>
        <extracomment>%n is the screen&apos;s bits a pixel, %1 the fewest the program draws with.</extracomment>
        <translation>
            <numerusform>화면이 픽셀당 %n비트라서 그리기에 색이 너무 적습니다. 최소 %1비트가 필요합니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <extracomment>What a screen reader says when the copy key (Ctrl+C) finds no answer to put on the clipboard.</extracomment>
        <translation>복사할 내용이 없습니다</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>What a screen reader says when the copy key (Ctrl+C) has put the answer (%1, as shown) on the clipboard.</extracomment>
        <translation>복사됨: %1</translation>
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
        <extracomment>The one line the program writes when its memory runs out while it starts.</extracomment>
        <translation>시작할 수 없습니다: 메모리가 부족합니다(ulimit -v 참조).</translation>
    </message>
    <message>
        <source>Run-time error: overflow</source>
        <extracomment>A calculation gave a number too large for its type.</extracomment>
        <translation>실행 오류: 오버플로</translation>
    </message>
    <message>
        <source>Run-time error: number too long to write</source>
        <extracomment>A number too long to be written as text, which no calculation of the program reaches.</extracomment>
        <translation>실행 오류: 숫자가 너무 길어 쓸 수 없음</translation>
    </message>
    <message>
        <source>Run-time error: the form has no control named %1</source>
        <extracomment>A handler asked for a control (%1, by its name) that its form lacks.</extracomment>
        <translation>실행 오류: 폼에 %1(이)라는 컨트롤이 없음</translation>
    </message>
    <message>
        <source>Run-time error: %1 is not a control of the kind asked for</source>
        <extracomment>A handler asked for a control (%1, by its name) as a kind of control it is not.</extracomment>
        <translation>실행 오류: %1은(는) 요청한 종류의 컨트롤이 아님</translation>
    </message>
    <message>
        <source>Run-time error: %1</source>
        <extracomment>Any other error that ended a handler, with the words of the library that raised it (%1, in English).</extracomment>
        <translation>실행 오류: %1</translation>
    </message>
    <message>
        <source>cannot start: its window is described wrongly (%1).</source>
        <extracomment>The line the program ends with when its window is described wrongly (%1, in English): a fault of the program&apos;s own build, which no user should meet.</extracomment>
        <translation>시작할 수 없습니다: 창이 잘못 기술되어 있습니다(%1).</translation>
    </message>
    <message>
        <source>%1 or %2 closes this explanation.</source>
        <extracomment>The line at the top of an answer&apos;s explanation that tells how to close it: %1 is the Escape key&apos;s name (Esc) and %2 the help key&apos;s (F1), which also opens it. A close button stands beside it.</extracomment>
        <translation>%1 또는 %2 키로 이 설명을 닫습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What a screen reader calls the button that closes an answer&apos;s explanation.</extracomment>
        <translation>닫기</translation>
    </message>
</context>
</TS>
