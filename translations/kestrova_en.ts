<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Web</name>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>From your drawer of %n blade.</numerusform>
            <numerusform>From your drawer of %n blades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Your drawer: %n blade</numerusform>
            <numerusform>Your drawer: %n blades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>The first feeler set: %n blade, %1 to %2</numerusform>
            <numerusform>The first feeler set: %n blades, %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Metric feeler set: %n blade, %1 to %2</numerusform>
            <numerusform>Metric feeler set: %n blades, %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Inch feeler set: %n blade, %1 to %2</numerusform>
            <numerusform>Inch feeler set: %n blades, %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Metric gauge blocks: %n piece, %1 to %2</numerusform>
            <numerusform>Metric gauge blocks: %n pieces, %1 to %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>That range has more than %1 row: make the step larger.</numerusform>
            <numerusform>That range has more than %1 rows: make the step larger.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>Replace your stock of %n blade with this set?
%1</numerusform>
            <numerusform>Replace your stock of %n blades with this set?
%1</numerusform>
        </translation>
    </message>
</context>
</TS>
