<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <extracomment>The window's title. Velmora and velmora.example stay as they are.</extracomment>
        <source>Velmora - by the Velmora team - velmora.example</source>
        <translation>Velmora - Velmora ekibinden - velmora.example</translation>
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
        <extracomment>What a screen reader calls the label that shows the result.</extracomment>
        <source>Answer</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <extracomment>The name of the button a screen reader reads; the same word the button's picture shows.</extracomment>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a whole number of degrees, from 0 to 180. %n is the number as the language writes it.</extracomment>
        <source>%n Degrees</source>
        <translation>
            <numerusform>%n derece</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <extracomment>The answer for a number of degrees with a half (0.5 to 179.5). %n is the number as the language writes it; its whole part chooses the form, so give each form as the language says a number with a fraction.</extracomment>
        <source>%n Degrees</source>
        <comment>fraction</comment>
        <translation>
            <numerusform>%n derece</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <extracomment>The button that closes an error message.</extracomment>
        <source>OK</source>
        <translation>Tamam</translation>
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
        <translation>Çalışma zamanı hatası: %1 (%2): %3 başarısız: %4</translation>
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
        <source>ListIndex read</source>
        <translation>ListIndex okuma</translation>
    </message>
    <message>
        <source>ListIndex write</source>
        <translation>ListIndex yazma</translation>
    </message>
    <message>
        <source>Caption write</source>
        <translation>Caption yazma</translation>
    </message>
    <message>
        <source>Picture read</source>
        <translation>Picture okuma</translation>
    </message>
    <message>
        <source>Picture write</source>
        <translation>Picture yazma</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <translation>geçersiz özellik değeri</translation>
    </message>
    <message>
        <source>injected failure</source>
        <translation>kasıtlı olarak oluşturulan hata</translation>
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
        <source>Qt's platform plugin %1 is not installed.</source>
        <translation>Qt'nin %1 platform eklentisi kurulu değil.</translation>
    </message>
    <message>
        <source>Qt reports: %1</source>
        <translation>Qt bildiriyor: %1</translation>
    </message>
    <message>
        <source>cannot start: it may open only %1 files at once, and needs %2 (see ulimit -n).</source>
        <translation>başlatılamıyor: aynı anda yalnızca %1 dosya açabilir, oysa %2 dosya gerekiyor (bkz. ulimit -n).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen (Qt reports: %2).</source>
        <translation>%1 platformu hiçbir ekran sunmuyor (Qt bildiriyor: %2).</translation>
    </message>
    <message>
        <source>the platform %1 offers no screen.</source>
        <translation>%1 platformu hiçbir ekran sunmuyor.</translation>
    </message>
    <message>
        <source>the screen has %1 bits a pixel, too few colours to draw in; it needs at least %2.</source>
        <translation>ekranda piksel başına %1 bit var, çizmek için çok az renk; en az %2 gerekiyor.</translation>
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
        <translation>başlatılamıyor: belleği tükendi (bkz. ulimit -v).</translation>
    </message>
</context>
</TS>
