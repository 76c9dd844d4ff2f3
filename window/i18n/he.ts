<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <extracomment>The window&apos;s title. Velmora and velmora.example stay as they are; a language written from right to left begins it with its own word or with the right-to-left mark, so that a title bar reads it from the right.</extracomment>
        <translation>‏Velmora - מאת צוות Velmora - velmora.example</translation>
    </message>
    <message>
        <source>Velmora</source>
        <extracomment>The title drawn on the window: the program&apos;s name, which stays as it is.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>שעות</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>דקות</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The name of the button a screen reader reads; the same word the button&apos;s picture shows.</extracomment>
        <translation>חשב</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The name of the button a screen reader reads; the same word the button&apos;s picture shows.</extracomment>
        <translation>יציאה</translation>
    </message>
    <message numerus="yes">
        <source>%n Degrees</source>
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <translation>
            <numerusform>%n מעלה</numerusform>
            <numerusform>%n מעלות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <translation>
            <numerusform>%n מעלות</numerusform>
            <numerusform>%n מעלות</numerusform>
        </translation>
    </message>
    <message>
        <source>Return calculates, Ctrl+Q ends</source>
        <extracomment>What a screen reader says once as the window opens, after its title: the keys that calculate and end, named as the keyboard shows them.</extracomment>
        <translation>Enter לחישוב, Ctrl+Q ליציאה</translation>
    </message>
    <message>
        <source>No other time gives the same angle.</source>
        <extracomment>Below the explanation of an answer, where no other time gives the same angle.</extracomment>
        <translation>אין שעה אחרת שנותנת את אותה הזווית.</translation>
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
            <numerusform>מחוג השעות מתקדם %2 בכל שעה ו־%3 בכל דקה, החל מ־12, ולכן בשעה %n:%1 הוא עומד על %4.</numerusform>
            <numerusform>מחוג השעות מתקדם %2 בכל שעה ו־%3 בכל דקה, החל מ־12, ולכן בשעה %n:%1 הוא עומד על %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>The minute hand moves %1 a minute, so it stands at %2.</source>
        <extracomment>The explanation&apos;s second step: where the minute hand stands. %1 is 6°; %2 is the sum that gives the hand&apos;s angle, 15 × 6° = 90°.</extracomment>
        <translation>מחוג הדקות מתקדם %1 בכל דקה, ולכן הוא עומד על %2.</translation>
    </message>
    <message>
        <source>The hands lie on top of each other, so the angle between them is %1.</source>
        <extracomment>The explanation&apos;s last step where both hands point the same way (at 12:00). %1 is 0°.</extracomment>
        <translation>המחוגים מונחים זה על זה, ולכן הזווית ביניהם היא %1.</translation>
    </message>
    <message>
        <source>The hands are %1 apart.</source>
        <extracomment>The explanation&apos;s third step: how far apart the hands are. %1 is the sum that gives it, the larger hand&apos;s angle less the smaller one&apos;s: 277.5° − 90° = 187.5°.</extracomment>
        <translation>המרחק בין המחוגים הוא %1.</translation>
    </message>
    <message>
        <source>That is less than half a turn, so it is the smaller angle.</source>
        <extracomment>The explanation&apos;s last step where the hands are less than half a turn apart: that angle is the answer.</extracomment>
        <translation>זה פחות מחצי סיבוב, ולכן זו הזווית הקטנה.</translation>
    </message>
    <message>
        <source>That is exactly half a turn, so both angles are %1.</source>
        <extracomment>The explanation&apos;s last step where the hands are exactly half a turn apart (at 6:00): the two angles they make are equal. %1 is 180°.</extracomment>
        <translation>זה בדיוק חצי סיבוב, ולכן שתי הזוויות הן %1.</translation>
    </message>
    <message>
        <source>That is more than half a turn, so the smaller angle is %1.</source>
        <extracomment>The explanation&apos;s last step where the hands are more than half a turn apart. %1 is the sum that gives the smaller angle, a full turn less how far apart they are: 360° − 187.5° = 172.5°.</extracomment>
        <translation>זה יותר מחצי סיבוב, ולכן הזווית הקטנה היא %1.</translation>
    </message>
    <message numerus="yes">
        <source>The hands make the same angle at %n:%1.</source>
        <extracomment>Below the explanation of an answer: the other time that gives the same angle. %n is its hour and %1 its minute in two digits, written as in the explanation&apos;s first step.</extracomment>
        <translation>
            <numerusform>המחוגים יוצרים את אותה הזווית גם בשעה %n:%1.</numerusform>
            <numerusform>המחוגים יוצרים את אותה הזווית גם בשעה %n:%1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes an error message.</extracomment>
        <translation>אישור</translation>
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
        <translation>שגיאה בזמן ריצה: %1 (%2): קריאת ListIndex נכשלה: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): ListIndex write failed: %3</source>
        <translation>שגיאה בזמן ריצה: %1 (%2): כתיבת ListIndex נכשלה: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Caption write failed: %3</source>
        <translation>שגיאה בזמן ריצה: %1 (%2): כתיבת Caption נכשלה: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Picture read failed: %3</source>
        <translation>שגיאה בזמן ריצה: %1 (%2): קריאת Picture נכשלה: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Picture write failed: %3</source>
        <translation>שגיאה בזמן ריצה: %1 (%2): כתיבת Picture נכשלה: %3</translation>
    </message>
    <message>
        <source>image</source>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>רשימה נפתחת</translation>
    </message>
    <message>
        <source>label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>ערך מאפיין לא חוקי</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>לא ניתן להציג את החלון: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>לא ניתן לפתוח את תצוגת ה-X ‏%1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>לא הוגדרה תצוגה; יש להריץ את התוכנית בהפעלת שולחן עבודה, או להגדיר DISPLAY או WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>לא הוגדרה תצוגת X ‏(DISPLAY ריק).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>לא ניתן לפתוח את תצוגת ה-Wayland ‏%1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>לא הוגדרה תצוגת Wayland ‏(WAYLAND_DISPLAY ריק), ואף תצוגה לא עונה בשם %1.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is not installed.</source>
        <translation>תוסף הפלטפורמה %1 של Qt אינו מותקן.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt מדווח: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot start: it may open only %n files at once, and needs %1 (see ulimit -n).</source>
        <extracomment>%n is how many files the program may open at once, %1 how many it needs.</extracomment>
        <translation>
            <numerusform>לא ניתן להתחיל: מותר לפתוח רק קובץ אחד בבת אחת, ונדרשים %1 (ראו ulimit -n).</numerusform>
            <numerusform>לא ניתן להתחיל: מותר לפתוח רק %n קבצים בבת אחת, ונדרשים %1 (ראו ulimit -n).</numerusform>
        </translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>הפלטפורמה %1 אינה מספקת מסך (Qt מדווח: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>הפלטפורמה %1 אינה מספקת מסך.</translation>
    </message>
    <message numerus="yes">
        <source>the screen has %n bits a pixel, too few colours to draw in; it needs at least %1.</source>
        <extracomment>%n is the screen&apos;s bits a pixel, %1 the fewest the program draws with.</extracomment>
        <translation>
            <numerusform>במסך יש סיבית אחת לפיקסל, מעט מדי צבעים לציור; נדרשות לפחות %1.</numerusform>
            <numerusform>במסך יש %n סיביות לפיקסל, מעט מדי צבעים לציור; נדרשות לפחות %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <extracomment>What a screen reader says when the copy key (Ctrl+C) finds no answer to put on the clipboard.</extracomment>
        <translation>אין מה להעתיק</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>What a screen reader says when the copy key (Ctrl+C) has put the answer (%1, as shown) on the clipboard.</extracomment>
        <translation>הועתק: %1</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>תצוגת ה-Wayland ‏%1 אינה עונה (המתנה של %2 שנ׳).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>תצוגת ה-Wayland ‏%1 עונה, אבל לא כפי ש-Wayland עונה.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>תצוגת ה-X ‏%1 אינה עונה (המתנה של %2 שנ׳).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>לא ניתן להתחיל: המגבלה על תהליכים ותהליכונים היא %1, ונדרשים %2 (ראו ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>לא ניתן להתחיל: מגבלת הזיכרון היא %1 MiB, ונדרשים %2 MiB (ראו ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <extracomment>The one line the program writes when its memory runs out while it starts.</extracomment>
        <translation>לא ניתן להתחיל: הזיכרון אזל (ראו ulimit -v).</translation>
    </message>
    <message>
        <source>Run-time error: overflow</source>
        <extracomment>A calculation gave a number too large for its type.</extracomment>
        <translation>שגיאה בזמן ריצה: גלישה</translation>
    </message>
    <message>
        <source>Run-time error: number too long to write</source>
        <extracomment>A number too long to be written as text, which no calculation of the program reaches.</extracomment>
        <translation>שגיאה בזמן ריצה: המספר ארוך מכדי להיכתב</translation>
    </message>
    <message>
        <source>Run-time error: the form has no control named %1</source>
        <extracomment>A handler asked for a control (%1, by its name) that its form lacks.</extracomment>
        <translation>שגיאה בזמן ריצה: בטופס אין פקד בשם %1</translation>
    </message>
    <message>
        <source>Run-time error: %1 is not a control of the kind asked for</source>
        <extracomment>A handler asked for a control (%1, by its name) as a kind of control it is not.</extracomment>
        <translation>שגיאה בזמן ריצה: %1 אינו פקד מהסוג המבוקש</translation>
    </message>
    <message>
        <source>Run-time error: %1</source>
        <extracomment>Any other error that ended a handler, with the words of the library that raised it (%1, in English).</extracomment>
        <translation>שגיאה בזמן ריצה: %1</translation>
    </message>
    <message>
        <source>cannot start: its window is described wrongly (%1).</source>
        <extracomment>The line the program ends with when its window is described wrongly (%1, in English): a fault of the program&apos;s own build, which no user should meet.</extracomment>
        <translation>לא ניתן להתחיל: החלון מתואר באופן שגוי (%1).</translation>
    </message>
    <message>
        <source>%1 or %2 closes this explanation.</source>
        <extracomment>The line at the top of an answer&apos;s explanation that tells how to close it: %1 is the Escape key&apos;s name (Esc) and %2 the help key&apos;s (F1), which also opens it. A close button stands beside it.</extracomment>
        <translation>%1 או %2 סוגרים את ההסבר הזה.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What a screen reader calls the button that closes an answer&apos;s explanation.</extracomment>
        <translation>סגירה</translation>
    </message>
</context>
</TS>
