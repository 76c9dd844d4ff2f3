<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - من فريق Velmora - velmora.example</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجات</numerusform>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجة</numerusform>
            <numerusform>%n درجة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <extracomment>The button that closes an error message.</extracomment>
        <source>OK</source>
        <translation>موافق</translation>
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
        <translation>إدخال</translation>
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
        <translation>خطأ أثناء التشغيل: %1 (%2): فشل %3: %4</translation>
    </message>
    <message>
        <source>image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>قائمة منسدلة</translation>
    </message>
    <message>
        <source>label</source>
        <translation>تسمية</translation>
    </message>
    <message>
        <source>ListIndex read</source>
        <translation>قراءة ListIndex</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>كتابة ListIndex</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>كتابة Caption</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>قراءة Picture</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>كتابة Picture</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>قيمة خاصية غير صالحة</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>فشل متعمد</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>تعذّر عرض النافذة: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>تعذّر فتح شاشة X ‏%1.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>لم تُحدَّد أي شاشة؛ شغّل البرنامج في جلسة سطح مكتب، أو حدّد DISPLAY أو WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>لم تُحدَّد شاشة X (المتغير DISPLAY فارغ).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>تعذّر فتح شاشة Wayland ‏%1.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>لم تُحدَّد شاشة Wayland (المتغير WAYLAND_DISPLAY فارغ)، ولا تستجيب أي شاشة باسم %1.</translation>
    </message>
    <message>
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>الملحق %1 لمنصة Qt غير مثبّت.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>تفيد Qt بما يلي: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>تعذّر البدء: لا يمكنه فتح أكثر من %1 ملفًا في آن واحد، ويحتاج إلى %2 (انظر ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>المنصة %1 لا توفّر أي شاشة (تفيد Qt بما يلي: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>المنصة %1 لا توفّر أي شاشة.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>في الشاشة %1 بت لكل بكسل، وهي ألوان أقل من أن يُرسم بها؛ يلزم %2 على الأقل.</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>شاشة Wayland ‏%1 لا تستجيب (انتظر %2 ث).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>شاشة Wayland ‏%1 تستجيب، لكن ليس كما يستجيب Wayland.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>شاشة X ‏%1 لا تستجيب (انتظر %2 ث).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>تعذّر البدء: حدّه من العمليات والخيوط %1، ويحتاج إلى %2 (انظر ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>تعذّر البدء: حدّه من الذاكرة %1 MiB، ويحتاج إلى %2 MiB (انظر ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <translation>تعذّر البدء: نفدت ذاكرته (انظر ulimit -v).</translation>
    </message>
</context>
</TS>
