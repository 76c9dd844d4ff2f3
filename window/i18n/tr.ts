<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <extracomment>The window&apos;s title. Velmora and velmora.example stay as they are; a language written from right to left begins it with its own word or with the right-to-left mark, so that a title bar reads it from the right.</extracomment>
        <translation>Velmora - Velmora ekibinden - velmora.example</translation>
    </message>
    <message>
        <source>Velmora</source>
        <extracomment>The title drawn on the window: the program&apos;s name, which stays as it is.</extracomment>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>The name of the button a screen reader reads; the same word the button&apos;s picture shows.</extracomment>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The name of the button a screen reader reads; the same word the button&apos;s picture shows.</extracomment>
        <translation>Çıkış</translation>
    </message>
    <message numerus="yes">
        <source>%n Degrees</source>
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <translation>
            <numerusform>%n derece</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <translation>
            <numerusform>%n derece</numerusform>
        </translation>
    </message>
    <message>
        <source>Return calculates, Ctrl+Q ends</source>
        <extracomment>What a screen reader says once as the window opens, after its title: the keys that calculate and end, named as the keyboard shows them.</extracomment>
        <translation>Enter hesaplar, Ctrl+Q çıkar</translation>
    </message>
    <message>
        <source>No other time gives the same angle.</source>
        <extracomment>Below the explanation of an answer, where no other time gives the same angle.</extracomment>
        <translation>Başka hiçbir saat aynı açıyı vermez.</translation>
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
            <numerusform>Akrep, on ikiden başlayarak saatte %2, dakikada %3 ilerler; bu yüzden saat %n.%1 iken %4 konumundadır.</numerusform>
        </translation>
    </message>
    <message>
        <source>The minute hand moves %1 a minute, so it stands at %2.</source>
        <extracomment>The explanation&apos;s second step: where the minute hand stands. %1 is 6°; %2 is the sum that gives the hand&apos;s angle, 15 × 6° = 90°.</extracomment>
        <translation>Yelkovan dakikada %1 ilerler; bu yüzden %2 konumundadır.</translation>
    </message>
    <message>
        <source>The hands lie on top of each other, so the angle between them is %1.</source>
        <extracomment>The explanation&apos;s last step where both hands point the same way (at 12:00). %1 is 0°.</extracomment>
        <translation>Akrep ile yelkovan üst üste gelir; bu yüzden aralarındaki açı %1 olur.</translation>
    </message>
    <message>
        <source>The hands are %1 apart.</source>
        <extracomment>The explanation&apos;s third step: how far apart the hands are. %1 is the sum that gives it, the larger hand&apos;s angle less the smaller one&apos;s: 277.5° − 90° = 187.5°.</extracomment>
        <translation>Akrep ile yelkovan arasında %1 vardır.</translation>
    </message>
    <message>
        <source>That is less than half a turn, so it is the smaller angle.</source>
        <extracomment>The explanation&apos;s last step where the hands are less than half a turn apart: that angle is the answer.</extracomment>
        <translation>Bu, yarım turdan azdır; bu yüzden küçük açı budur.</translation>
    </message>
    <message>
        <source>That is exactly half a turn, so both angles are %1.</source>
        <extracomment>The explanation&apos;s last step where the hands are exactly half a turn apart (at 6:00): the two angles they make are equal. %1 is 180°.</extracomment>
        <translation>Bu, tam yarım turdur; bu yüzden iki açı da %1 olur.</translation>
    </message>
    <message>
        <source>That is more than half a turn, so the smaller angle is %1.</source>
        <extracomment>The explanation&apos;s last step where the hands are more than half a turn apart. %1 is the sum that gives the smaller angle, a full turn less how far apart they are: 360° − 187.5° = 172.5°.</extracomment>
        <translation>Bu, yarım turdan fazladır; bu yüzden küçük açı %1 olur.</translation>
    </message>
    <message numerus="yes">
        <source>The hands make the same angle at %n:%1.</source>
        <extracomment>Below the explanation of an answer: the other time that gives the same angle. %n is its hour and %1 its minute in two digits, written as in the explanation&apos;s first step.</extracomment>
        <translation>
            <numerusform>Akrep ile yelkovan saat %n.%1 iken de aynı açıyı yapar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>The button that closes an error message.</extracomment>
        <translation>Tamam</translation>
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
        <translation>Çalışma zamanı hatası: %1 (%2): ListIndex okunamadı: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): ListIndex write failed: %3</source>
        <translation>Çalışma zamanı hatası: %1 (%2): ListIndex yazılamadı: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Caption write failed: %3</source>
        <translation>Çalışma zamanı hatası: %1 (%2): Caption yazılamadı: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Picture read failed: %3</source>
        <translation>Çalışma zamanı hatası: %1 (%2): Picture okunamadı: %3</translation>
    </message>
    <message>
        <source>Run-time error: %1 (%2): Picture write failed: %3</source>
        <translation>Çalışma zamanı hatası: %1 (%2): Picture yazılamadı: %3</translation>
    </message>
    <message>
        <source>image</source>
        <translation>resim</translation>
    </message>
    <message>
        <source>drop-down list</source>
        <translation>açılır liste</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiket</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>geçersiz özellik değeri</translation>
    </message>
    <message>
        <source>cannot show its window: %1</source>
        <translation>penceresi gösterilemiyor: %1</translation>
    </message>
    <message>
        <source>the X display %1 cannot be opened.</source>
        <translation>%1 X ekranı açılamıyor.</translation>
    </message>
    <message>
        <source>no display is set; start it in a desktop session, or set DISPLAY or WAYLAND_DISPLAY.</source>
        <translation>hiçbir ekran ayarlanmamış; programı bir masaüstü oturumunda başlatın ya da DISPLAY veya WAYLAND_DISPLAY değişkenini ayarlayın.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty).</source>
        <translation>hiçbir X ekranı ayarlanmamış (DISPLAY boş).</translation>
    </message>
    <message>
        <source>the Wayland display %1 cannot be opened.</source>
        <translation>%1 Wayland ekranı açılamıyor.</translation>
    </message>
    <message>
        <source>no Wayland display is set (WAYLAND_DISPLAY is empty), and none answers as %1.</source>
        <translation>hiçbir Wayland ekranı ayarlanmamış (WAYLAND_DISPLAY boş) ve %1 olarak yanıt veren de yok.</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin %1 is not installed.</source>
        <translation>Qt&apos;nin %1 platform eklentisi kurulu değil.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt bildiriyor: %1</translation>
    </message>
    <message numerus="yes">
        <source>cannot start: it may open only %n files at once, and needs %1 (see ulimit -n).</source>
        <extracomment>%n is how many files the program may open at once, %1 how many it needs.</extracomment>
        <translation>
            <numerusform>başlatılamıyor: aynı anda yalnızca %n dosya açabilir, oysa %1 dosya gerekiyor (bkz. ulimit -n).</numerusform>
        </translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>%1 platformu hiçbir ekran sunmuyor (Qt bildiriyor: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>%1 platformu hiçbir ekran sunmuyor.</translation>
    </message>
    <message numerus="yes">
        <source>the screen has %n bits a pixel, too few colours to draw in; it needs at least %1.</source>
        <extracomment>%n is the screen&apos;s bits a pixel, %1 the fewest the program draws with.</extracomment>
        <translation>
            <numerusform>ekranda piksel başına %n bit var, çizmek için çok az renk; en az %1 gerekiyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to copy</source>
        <extracomment>What a screen reader says when the copy key (Ctrl+C) finds no answer to put on the clipboard.</extracomment>
        <translation>Kopyalanacak bir şey yok</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>What a screen reader says when the copy key (Ctrl+C) has put the answer (%1, as shown) on the clipboard.</extracomment>
        <translation>Kopyalandı: %1</translation>
    </message>
    <message>
        <source>the Wayland display %1 does not answer (waited %2 s).</source>
        <translation>%1 Wayland ekranı yanıt vermiyor (%2 sn beklendi).</translation>
    </message>
    <message>
        <source>the Wayland display %1 answers, but not as Wayland does.</source>
        <translation>%1 Wayland ekranı yanıt veriyor, ama Wayland gibi değil.</translation>
    </message>
    <message>
        <source>the X display %1 does not answer (waited %2 s).</source>
        <translation>%1 X ekranı yanıt vermiyor (%2 sn beklendi).</translation>
    </message>
    <message>
        <source>cannot start: its limit of processes and threads is %1, and it needs %2 (see ulimit -u).</source>
        <translation>başlatılamıyor: süreç ve iş parçacığı sınırı %1, oysa %2 gerekiyor (bkz. ulimit -u).</translation>
    </message>
    <message>
        <source>cannot start: its limit of memory is %1 MiB, and it needs %2 MiB (see ulimit -v).</source>
        <translation>başlatılamıyor: bellek sınırı %1 MiB, oysa %2 MiB gerekiyor (bkz. ulimit -v).</translation>
    </message>
    <message>
        <source>cannot start: its memory ran out (see ulimit -v).</source>
        <extracomment>The one line the program writes when its memory runs out while it starts.</extracomment>
        <translation>başlatılamıyor: belleği tükendi (bkz. ulimit -v).</translation>
    </message>
    <message>
        <source>Run-time error: overflow</source>
        <extracomment>A calculation gave a number too large for its type.</extracomment>
        <translation>Çalışma zamanı hatası: taşma</translation>
    </message>
    <message>
        <source>Run-time error: number too long to write</source>
        <extracomment>A number too long to be written as text, which no calculation of the program reaches.</extracomment>
        <translation>Çalışma zamanı hatası: sayı yazılamayacak kadar uzun</translation>
    </message>
    <message>
        <source>Run-time error: the form has no control named %1</source>
        <extracomment>A handler asked for a control (%1, by its name) that its form lacks.</extracomment>
        <translation>Çalışma zamanı hatası: formda %1 adlı bir denetim yok</translation>
    </message>
    <message>
        <source>Run-time error: %1 is not a control of the kind asked for</source>
        <extracomment>A handler asked for a control (%1, by its name) as a kind of control it is not.</extracomment>
        <translation>Çalışma zamanı hatası: %1 istenen türde bir denetim değil</translation>
    </message>
    <message>
        <source>Run-time error: %1</source>
        <extracomment>Any other error that ended a handler, with the words of the library that raised it (%1, in English).</extracomment>
        <translation>Çalışma zamanı hatası: %1</translation>
    </message>
    <message>
        <source>cannot start: its window is described wrongly (%1).</source>
        <extracomment>The line the program ends with when its window is described wrongly (%1, in English): a fault of the program&apos;s own build, which no user should meet.</extracomment>
        <translation>başlatılamıyor: penceresi yanlış tanımlanmış (%1).</translation>
    </message>
    <message>
        <source>%1 or %2 closes this explanation.</source>
        <extracomment>The line at the top of an answer&apos;s explanation that tells how to close it: %1 is the Escape key&apos;s name (Esc) and %2 the help key&apos;s (F1), which also opens it. A close button stands beside it.</extracomment>
        <translation>%1 ya da %2 bu açıklamayı kapatır.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>What a screen reader calls the button that closes an answer&apos;s explanation.</extracomment>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
