<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<!-- The runtime's own texts a bare label shows, in a language written from right to left, for the
     engine's tests, which have no window of the program's and so none of its translations. -->
<context>
    <name>QShortcut</name>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
</context>
<context>
    <name>Runtime</name>
    <message>
        <source>%1 or %2 closes this explanation.</source>
        <translation>%1 או %2 סוגרים את ההסבר.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
</TS>
