<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - מאת צוות Velmora - velmora.example</translation>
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
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>תוצאה</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>חשב</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n מעלה</numerusform>
            <numerusform>%n מעלות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n מעלות</numerusform>
            <numerusform>%n מעלות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <extracomment>The button that closes an error message.</extracomment>
        <source>OK</source>
        <translation>אישור</translation>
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
        <translation>שגיאה בזמן ריצה: %1 (%2): %3 נכשל: %4</translation>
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
        <source>ListIndex read</source>
        <translation>קריאת ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>כתיבת ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>כתיבת Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>קריאת Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>כתיבת Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>ערך מאפיין לא חוקי</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>כשל מכוון</translation>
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
        <translation>לא הוגדרה תצוגה; יש להפעיל את התוכנית בהפעלת שולחן עבודה, או להגדיר DISPLAY או WAYLAND_DISPLAY.</translation>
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
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>תוסף הפלטפורמה %1 של Qt אינו מותקן.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt מדווח: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>לא ניתן להתחיל: מותר לפתוח רק %1 קבצים בבת אחת, ונדרשים %2 (ראו ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>הפלטפורמה %1 אינה מספקת מסך (Qt מדווח: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>הפלטפורמה %1 אינה מספקת מסך.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>במסך יש %1 סיביות לפיקסל, מעט מדי צבעים לציור; נדרשות לפחות %2.</translation>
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
        <translation>לא ניתן להתחיל: הזיכרון אזל (ראו ulimit -v).</translation>
    </message>
</context>
</TS>
