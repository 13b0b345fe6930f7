<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ChartPage</name>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Sestava (%1)</translation>
    </message>
    <message>
        <source>Stack&apos;s offset (%1)</source>
        <translation>Excentr. sestavy (%1)</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>too many blades to search</source>
        <translation>příliš mnoho listů k prohledání</translation>
    </message>
</context>
<context>
    <name>DialCorrection</name>
    <message>
        <source>Correct from a dial reading</source>
        <translation>Korekce podle úchylkoměru</translation>
    </message>
    <message>
        <source>Part, jaws and offset wanted</source>
        <translation>Obrobek, čelisti a požadovaná excentricita</translation>
    </message>
    <message>
        <source>Shim used</source>
        <translation>Použitá podložka</translation>
    </message>
    <message>
        <source>Dial reading (total swing)</source>
        <translation>Úchylkoměr (celkové házení)</translation>
    </message>
    <message>
        <source>Dial reading</source>
        <translation>Údaj úchylkoměru</translation>
    </message>
    <message>
        <source>What the reading says</source>
        <translation>Co ukazuje měření</translation>
    </message>
    <message>
        <source>The part runs at an offset of</source>
        <translation>Skutečná excentricita obrobku</translation>
    </message>
    <message>
        <source>Offset the part runs at</source>
        <translation>Skutečná excentricita obrobku</translation>
    </message>
    <message>
        <source>The chuck&apos;s error</source>
        <translation>Chyba sklíčidla</translation>
    </message>
    <message>
        <source>Chuck&apos;s error</source>
        <translation>Chyba sklíčidla</translation>
    </message>
    <message>
        <source>Shim to use instead</source>
        <translation>Nová podložka</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Zdůvodnění</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Podložky pod libovolnou čelistí…</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Podložky pod libovolnou čelistí</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>How the stack is chosen</source>
        <translation>Způsob výběru sestavy</translation>
    </message>
    <message>
        <source>Its stack from the drawer</source>
        <translation>Sestava ze zásoby</translation>
    </message>
    <message>
        <source>Its stack of blades</source>
        <translation>Sestava listů</translation>
    </message>
    <message>
        <source>Where the stack puts the part</source>
        <translation>Kam sestava posune obrobek</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Vytisknout seřizovací kartu</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Uložit jako PDF…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Uložit seřizovací kartu jako PDF</translation>
    </message>
    <message>
        <source>Check the set-up</source>
        <translation>Zkontrolujte upnutí</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ není platné číslo s plovoucí čárkou</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace s plovoucí čárkou</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou v plovoucí čárce</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení v plovoucí čárce</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Packing thickness</source>
        <translation>Tloušťka podložky</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <translation>Průměr obrobku</translation>
    </message>
    <message>
        <source>Offset required</source>
        <translation>Požad. excentricita</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <translation>Šířka čelisti</translation>
    </message>
    <message>
        <source>Packing thickness result</source>
        <translation>Výsledná tloušťka podložky</translation>
    </message>
    <message>
        <source>Set-up illustration</source>
        <translation>Nákres upnutí</translation>
    </message>
    <message>
        <source>Compliments of </source>
        <translation>Věnuje </translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Webové stránky tvůrce</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Vypočítat</translation>
    </message>
    <message>
        <source>Part diameter</source>
        <translation>Průměr obrobku</translation>
    </message>
    <message>
        <source>Jaw width</source>
        <translation>Šířka čelisti</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The calculator&apos;s button that opens the menu of every tool</extracomment>
        <translation>Nástroje</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About</source>
        <translation>O programu Kestrova</translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Webové stránky tvůrce</translation>
    </message>
    <message>
        <source>My thanks to</source>
        <translation>Děkuji</translation>
    </message>
    <message>
        <source>Credited person&apos;s web page</source>
        <translation>Webová stránka autora rovnice</translation>
    </message>
    <message>
        <source>for the use of his equation</source>
        <translation>za použití jeho rovnice,</translation>
    </message>
    <message>
        <source>behind this software.</source>
        <translation>na níž tento software stojí.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Licence and Warranty

This software was distributed to you free
of charge. It is provided &quot;as is&quot;, without
warranty of any kind, either express or
implied, including but not limited to the
implied warranty of fitness for a
particular purpose. The entire risk as to
its quality and performance is with you.

You use this software at your own
discretion and risk. You alone are
responsible for validating its output
before you rely on it for any work. The
author may change this software or its
documentation at any time and without
notice to you.

The author makes no warranty that:
1. the software will meet your
   requirements;
2. the software will be secure or free
   of errors;
3. the results obtained from its use will
   be effective, accurate or reliable;
4. its quality will meet your
   expectations.</source>
        <translation>Licence a záruka

Tento software vám byl poskytnut
bezplatně. Je poskytován „tak, jak je“,
bez jakékoli záruky, výslovné nebo
předpokládané, mimo jiné včetně
předpokládané záruky vhodnosti pro
určitý účel. Veškeré riziko spojené
s jeho kvalitou a výkonem nesete vy.

Tento software používáte podle svého
uvážení a na vlastní riziko. Jen vy
odpovídáte za ověření jeho výsledků
dříve, než se na ně při jakékoli práci
spolehnete. Autor může tento software
nebo jeho dokumentaci kdykoli změnit,
a to bez upozornění.

Autor nezaručuje, že:
1. software bude splňovat vaše
   požadavky;
2. software bude bezpečný nebo bez
   chyb;
3. výsledky získané jeho používáním
   budou účinné, přesné či spolehlivé;
4. jeho kvalita splní vaše
   očekávání.</translation>
    </message>
    <message>
        <source>Licence and warranty</source>
        <translation>Licence a záruka</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the box that says the guide could not be shown (Help, F1)</extracomment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>The guide is not installed with this copy of Kestrova. It was looked for in:
%1</source>
        <extracomment>Shown for Help (F1) when the guide&apos;s pages are not found; %1 lists the folders looked in, one a line</extracomment>
        <translation>Příručka není s touto kopií programu Kestrova nainstalována. Hledala se v:
%1</translation>
    </message>
    <message>
        <source>No web browser opened the guide. Open this page in one:
%1</source>
        <extracomment>Shown for Help (F1) when no web browser opened the guide&apos;s page; %1 is the page&apos;s file, to open by hand</extracomment>
        <translation>Žádný prohlížeč příručku neotevřel. Otevřete tuto stránku v prohlížeči:
%1</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>Offset Required</source>
        <extracomment>The illustration&apos;s caption at the arrow of the offset, above the part</extracomment>
        <translation>Požadovaná excentricita</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>The illustration&apos;s caption for the packing, first of two lines</extracomment>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The illustration&apos;s caption for the packing, second of two lines</extracomment>
        <translation>podložky</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <extracomment>The illustration&apos;s caption under the jaw</extracomment>
        <translation>Šířka čelisti</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <extracomment>The illustration&apos;s caption under the part</extracomment>
        <translation>Průměr obrobku</translation>
    </message>
</context>
<context>
    <name>PaperOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Uložit jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Soubor %1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <extracomment>Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF</extracomment>
        <translation>Rozvrhují se stránky…</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <extracomment>Shown while the pages of a long shim chart are printed or saved as a PDF</extracomment>
        <translation>Stránka %1 z %2…</translation>
    </message>
</context>
<context>
    <name>SetUpCard</name>
    <message>
        <source>Jaw</source>
        <translation>Čelist</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Podložka</translation>
    </message>
    <message>
        <source>Stack of blades</source>
        <translation>Sestava listů</translation>
    </message>
    <message>
        <source>Stack off the shim by</source>
        <translation>Odchylka od podložky</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2, in %3.</source>
        <translation>Průměr obrobku %1, šířka čelisti %2, v %3.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere.</source>
        <translation>Není nainstalována žádná tiskárna. „Uložit jako PDF“ uloží seřizovací kartu do souboru, který můžete vytisknout jinde.</translation>
    </message>
    <message>
        <source>Set-up card.pdf</source>
        <translation>Seřizovací karta.pdf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under the heading of a set-up card that takes more than one page</extracomment>
        <translation>Strana %1 z %2</translation>
    </message>
</context>
<context>
    <name>ShimChart</name>
    <message>
        <source>Shim chart</source>
        <translation>Tabulka podložek</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Obrobek a čelisti</translation>
    </message>
    <message>
        <source>Packing for each offset</source>
        <translation>Podložka pro každou excentricitu</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>First offset</source>
        <translation>První excentricita</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Last offset</source>
        <translation>Poslední excentricita</translation>
    </message>
    <message>
        <source>step</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>Offset step</source>
        <translation>Krok excentricity</translation>
    </message>
    <message>
        <source>Offset for each shim of your stock</source>
        <translation>Excentricita pro vaše podložky</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Podložka</translation>
    </message>
    <message>
        <source>Shim thickness to add</source>
        <translation>Tloušťka přidávané podložky</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Add shim</source>
        <translation>Přidat podložku</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Remove selected shims</source>
        <translation>Odebrat vybrané podložky</translation>
    </message>
    <message>
        <source>Offset for each packing</source>
        <translation>Excentricita pro každou podložku</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copy both tables</source>
        <translation>Kopírovat obě tabulky</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Uložit jako PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column title with its unit: &quot;Offset (mm)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falls through</source>
        <extracomment>A chart cell past the fall-through limit: the part slips out between the unpacked jaws</extracomment>
        <translation>propadne</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Průměr obrobku %1, šířka čelisti %2</translation>
    </message>
    <message>
        <source>The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).</source>
        <translation>Při excentricitě nad %1 (podložka %2) obrobek propadne mezi čelistmi bez podložky.</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column titles: the part&apos;s offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)</extracomment>
        <translation>Excentricita</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Podložka</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Oběžný Ø</translation>
    </message>
    <message>
        <source>%1, in %2. %3</source>
        <extracomment>The printed chart&apos;s second line: the part and jaws, the unit, the date</extracomment>
        <translation>%1, v %2. %3</translation>
    </message>
    <message>
        <source>How each stack is chosen</source>
        <translation>Způsob výběru sestav</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>How many of the shim</source>
        <translation>Počet kusů podložky</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Výchozí sada…</translation>
    </message>
    <message>
        <source>Start the stock from a common set</source>
        <translation>Založit zásobu z běžné sady</translation>
    </message>
    <message>
        <source>How many of this shim to add, or to hold with Set count</source>
        <translation>Kolik kusů této podložky přidat, nebo nastavit tlačítkem „Nastavit počet“</translation>
    </message>
    <message>
        <source>Set count</source>
        <translation>Nastavit počet</translation>
    </message>
    <message>
        <source>Set how many of the shim the stock holds</source>
        <translation>Nastavit, kolik kusů této podložky zásoba obsahuje</translation>
    </message>
</context>
<context>
    <name>ShimsOnAnyJaw</name>
    <message>
        <source>Shims on any jaw</source>
        <translation>Podložky pod libovolnou čelistí</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Obrobek a čelisti</translation>
    </message>
    <message>
        <source>Offset wanted</source>
        <translation>Požadovaná excentricita</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Excentricita</translation>
    </message>
    <message>
        <source>Toward (degrees)</source>
        <translation>Směr (stupně)</translation>
    </message>
    <message>
        <source>Toward, in degrees</source>
        <translation>Směr ve stupních</translation>
    </message>
    <message>
        <source>Quick choice</source>
        <translation>Rychlá volba</translation>
    </message>
    <message>
        <source>Quick choice of direction</source>
        <translation>Rychlá volba směru</translation>
    </message>
    <message>
        <source>Dial reading (to true up or correct)</source>
        <translation>Úchylkoměr (k vystředění nebo korekci)</translation>
    </message>
    <message>
        <source>Shims in use</source>
        <translation>Vložené podložky</translation>
    </message>
    <message>
        <source>Shim in use under jaw 1</source>
        <translation>Vložená podložka pod čelistí 1</translation>
    </message>
    <message>
        <source>Shim in use under jaw 2</source>
        <translation>Vložená podložka pod čelistí 2</translation>
    </message>
    <message>
        <source>Shim in use under jaw 3</source>
        <translation>Vložená podložka pod čelistí 3</translation>
    </message>
    <message>
        <source>Use the shims shown</source>
        <translation>Použít tyto podložky</translation>
    </message>
    <message>
        <source>Total swing</source>
        <translation>Celkové házení</translation>
    </message>
    <message>
        <source>Dial reading, total swing</source>
        <translation>Úchylkoměr, celkové házení</translation>
    </message>
    <message>
        <source>Highest at (degrees)</source>
        <translation>Úhel maxima (stupně)</translation>
    </message>
    <message>
        <source>Where the dial reads highest, in degrees</source>
        <translation>Úhel, kde úchylkoměr ukazuje nejvíce, ve stupních</translation>
    </message>
    <message>
        <source>Shims to use</source>
        <translation>Podložky k použití</translation>
    </message>
    <message>
        <source>Jaw 1</source>
        <translation>Čelist 1</translation>
    </message>
    <message>
        <source>Shim under jaw 1</source>
        <translation>Podložka pod čelistí 1</translation>
    </message>
    <message>
        <source>Jaw 2</source>
        <translation>Čelist 2</translation>
    </message>
    <message>
        <source>Shim under jaw 2</source>
        <translation>Podložka pod čelistí 2</translation>
    </message>
    <message>
        <source>Jaw 3</source>
        <translation>Čelist 3</translation>
    </message>
    <message>
        <source>Shim under jaw 3</source>
        <translation>Podložka pod čelistí 3</translation>
    </message>
    <message>
        <source>What is missing or wrong</source>
        <translation>Co chybí nebo je chybně</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The chuck face, with the part and the shims</source>
        <translation>Čelo sklíčidla s obrobkem a podložkami</translation>
    </message>
    <message>
        <source>Stack under jaw 1</source>
        <translation>Sestava pod čelistí 1</translation>
    </message>
    <message>
        <source>Stack under jaw 2</source>
        <translation>Sestava pod čelistí 2</translation>
    </message>
    <message>
        <source>Stack under jaw 3</source>
        <translation>Sestava pod čelistí 3</translation>
    </message>
    <message>
        <source>Where the stacks put the part&apos;s centre</source>
        <translation>Kam sestavy posunou střed obrobku</translation>
    </message>
    <message>
        <source>How the stacks are chosen</source>
        <translation>Způsob výběru sestav</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Vytisknout seřizovací kartu</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Tisk…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Uložit seřizovací kartu jako PDF</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Uložit jako PDF…</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Cannot load skin %1: %2</source>
        <translation>Vzhled %1 nelze načíst: %2</translation>
    </message>
    <message>
        <source>Cannot use skin %1: it is not a style sheet Qt can read.</source>
        <translation>Vzhled %1 nelze použít: není to šablona stylů, kterou Qt umí načíst.</translation>
    </message>
</context>
<context>
    <name>StackText</name>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>méně než %1</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>přesně</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>o %1 tlustší</translation>
    </message>
    <message>
        <source>%1 under</source>
        <translation>o %1 tenčí</translation>
    </message>
    <message>
        <source>%1, none within %2</source>
        <translation>%1, žádná v toleranci %2</translation>
    </message>
    <message>
        <source>Each stack is the nearest its shim the stock makes.</source>
        <translation>Každá sestava je nejbližší své podložce, jakou lze ze zásoby složit.</translation>
    </message>
    <message>
        <source>Each stack is the fewest blades within %1 of its shim, or the nearest where none is.</source>
        <translation>Každá sestava má co nejméně listů v toleranci %1 od své podložky; kde taková není, je to nejbližší sestava.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A blade taken more than once in a stack, and how many times: &quot;0.050mm × 199&quot;</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>⚠ The stack misses by %1: the nearest the drawer holds</source>
        <extracomment>A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ Svazek se liší o %1: nejbližší, jaký zásoba dovolí</translation>
    </message>
    <message>
        <source>⚠ misses by %1</source>
        <extracomment>After a chart&apos;s stack far from its packing; the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ liší se o %1</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>inch</source>
        <extracomment>The inch&apos;s name in a column title or a label, &quot;Offset (inch)&quot;, and after an entry, &quot;Stacks within [0.002] inch&quot;: a word or an abbreviation that reads in both, as &quot;mm&quot; does</extracomment>
        <translation>palce</translation>
    </message>
    <message>
        <source>inches</source>
        <extracomment>The inch&apos;s name after &quot;in&quot; in a sentence: &quot;Part diameter 2.000&quot;, jaw width 0.500&quot;, in inches.&quot;</extracomment>
        <translation>palcích</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through unpacked jaws.</source>
        <extracomment>The fall-through warning, two lines: the part slips out between the two jaws that have no shim</extracomment>
        <translation>Při tomto nastavení<byte value="xd"/>může obrobek propadnout mezi čelistmi bez podložky.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Skip to the tool</source>
        <translation>Přejít na nástroj</translation>
    </message>
    <message>
        <source>This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.</source>
        <translation>Tento prohlížeč neukládá, co sem zadáte (jeho úložiště je plné nebo vypnuté): po zavření stránky se to ztratí. Na výsledky to nemá vliv.</translation>
    </message>
    <message>
        <source>%1: not a length. Type digits with one decimal separator, such as 12.7.</source>
        <translation>%1: není délka. Zadejte číslice s jedním desetinným oddělovačem, např. 12,7.</translation>
    </message>
    <message>
        <source>%1: at most %2.</source>
        <translation>%1: nejvýše %2.</translation>
    </message>
    <message>
        <source>The largest offset that holds the part: %1</source>
        <translation>Největší excentricita, při které obrobek drží: %1</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Nejtlustší podložka, při které obrobek drží: %1</translation>
    </message>
    <message>
        <source>Offset from a packing</source>
        <translation>Excentricita z podložky</translation>
    </message>
    <message>
        <source>Stacks of blades</source>
        <translation>Sestavy listů</translation>
    </message>
    <message>
        <source>Thickness wanted</source>
        <translation>Požadovaná tloušťka</translation>
    </message>
    <message>
        <source>Empty: the nearest stack.</source>
        <translation>Prázdné: nejbližší sestava.</translation>
    </message>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>Z vaší zásoby: %n list.</numerusform>
            <numerusform>Z vaší zásoby: %n listy.</numerusform>
            <numerusform>Z vaší zásoby: %n listů.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your drawer</source>
        <translation>Vaše zásoba</translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Vaše zásoba: %n list</numerusform>
            <numerusform>Vaše zásoba: %n listy</numerusform>
            <numerusform>Vaše zásoba: %n listů</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Keep my drawer</source>
        <translation>Ponechat mou zásobu</translation>
    </message>
    <message>
        <source>Copy out, paste in</source>
        <translation>Kopírovat a vložit</translation>
    </message>
    <message>
        <source>Your drawer as text, for Kestrova on another device</source>
        <translation>Vaše zásoba jako text pro Kestrovu na jiném zařízení</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Zkopírováno.</translation>
    </message>
    <message>
        <source>Selected: copy it with the menu or Ctrl+C.</source>
        <translation>Vybráno: zkopírujte to z nabídky nebo klávesami Ctrl+C.</translation>
    </message>
    <message>
        <source>A drawer to paste in</source>
        <translation>Zásoba k vložení</translation>
    </message>
    <message>
        <source>Use this drawer</source>
        <translation>Použít tuto zásobu</translation>
    </message>
    <message>
        <source>The drawer pasted is yours now.</source>
        <translation>Vložená zásoba je teď vaše.</translation>
    </message>
    <message>
        <source>Your drawer is as it was.</source>
        <translation>Vaše zásoba zůstává beze změny.</translation>
    </message>
    <message>
        <source>This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.</source>
        <translation>Toto není zásoba: začíná na mm: nebo inch:, jako v mm:0.050;x2;0.100.</translation>
    </message>
    <message>
        <source>%1 is listed twice.</source>
        <translation>%1 je uvedeno dvakrát.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: x and a whole number from 1 to 999, straight after a blade.</source>
        <translation>„%1“ není počet: x a celé číslo od 1 do 999, hned za listem.</translation>
    </message>
    <message>
        <source>More blades than a drawer holds.</source>
        <translation>Více listů, než pojme zásoba.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a thickness: digits with at most one &apos;.&apos;, more than 0.</source>
        <translation>„%1“ není tloušťka: číslice s nejvýše jednou „.“, více než 0.</translation>
    </message>
    <message>
        <source>Install on this device</source>
        <translation>Nainstalovat do tohoto zařízení</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papír</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>The browser did not allow the copy.</source>
        <translation>Prohlížeč kopírování nepovolil.</translation>
    </message>
    <message>
        <source>Jaw width: across the jaw&apos;s gripping face. Offset: from the lathe&apos;s axis to the part&apos;s centre, half the dial&apos;s total swing.</source>
        <extracomment>Under the calculator&apos;s entries: what the jaw width and the offset are</extracomment>
        <translation>Šířka čelisti: napříč upínací plochou čelisti. Excentricita: od osy soustruhu ke středu obrobku, polovina celkového házení podle úchylkoměru.</translation>
    </message>
    <message>
        <source>A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part&apos;s centre off the lathe&apos;s axis by the offset.</source>
        <extracomment>The set-up drawing&apos;s description, read by a screen reader</extracomment>
        <translation>Tříčelisťové sklíčidlo zepředu: obrobek se opírá o dvě čelisti a podložka leží mezi obrobkem a třetí čelistí, čímž posune střed obrobku od osy soustruhu o excentricitu.</translation>
    </message>
    <message>
        <source>Set-up card: packing thickness</source>
        <translation>Seřizovací karta: tloušťka podložky</translation>
    </message>
    <message>
        <source>Fill in %1 first: the set-up card is printed once it is complete.</source>
        <extracomment>Under the Print button when an entry the set-up card needs is empty; %1 lists the entries&apos; labels</extracomment>
        <translation>Nejprve zadejte: %1. Seřizovací karta se vytiskne, až bude úplná.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Help on %1</source>
        <translation>Nápověda: %1</translation>
    </message>
    <message>
        <source>Back to Kestrova</source>
        <translation>Zpět do Kestrovy</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Set the count</source>
        <translation>Nastavit počet</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 now.</source>
        <translation>Zásoba nyní obsahuje %1 × %2.</translation>
    </message>
    <message>
        <source>How many: a whole number from 1 to %1.</source>
        <translation>Počet: celé číslo od 1 do %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::ShimsOnAnyJawWindow</name>
    <message>
        <source>Away from jaw 1 (180°)</source>
        <translation>Směrem od čelisti 1 (180°)</translation>
    </message>
    <message>
        <source>Toward jaw 1 (0°)</source>
        <translation>Směrem k čelisti 1 (0°)</translation>
    </message>
    <message>
        <source>Away from jaw 2 (300°)</source>
        <translation>Směrem od čelisti 2 (300°)</translation>
    </message>
    <message>
        <source>Toward jaw 2 (120°)</source>
        <translation>Směrem k čelisti 2 (120°)</translation>
    </message>
    <message>
        <source>Away from jaw 3 (60°)</source>
        <translation>Směrem od čelisti 3 (60°)</translation>
    </message>
    <message>
        <source>Toward jaw 3 (240°)</source>
        <translation>Směrem k čelisti 3 (240°)</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120° clockwise from jaw 1; angles run the same way from jaw 1.</source>
        <translation>Průměr obrobku %1, šířka čelisti %2. Při pohledu na čelo sklíčidla je čelist 2 o 120° ve směru hodinových ručiček od čelisti 1; úhly se měří stejným směrem od čelisti 1.</translation>
    </message>
    <message>
        <source>Offset (%1)</source>
        <translation>Excentricita (%1)</translation>
    </message>
    <message>
        <source>Shims in use (%1)</source>
        <translation>Vložené podložky (%1)</translation>
    </message>
    <message>
        <source>Total swing (%1)</source>
        <translation>Celkové házení (%1)</translation>
    </message>
    <message>
        <source>Enter the part&apos;s diameter and the jaw width in the calculator first.</source>
        <translation>Nejprve zadejte v kalkulačce průměr obrobku a šířku čelisti.</translation>
    </message>
    <message>
        <source>Angles are degrees from 0 to 360.</source>
        <translation>Úhly se zadávají ve stupních od 0 do 360.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Zadejte celkové házení podle úchylkoměru.</translation>
    </message>
    <message>
        <source>Enter where the dial reads highest, in degrees or by clicking the part&apos;s rim on the drawing.</source>
        <translation>Zadejte, kde úchylkoměr ukazuje nejvíce: ve stupních, nebo kliknutím na obvod obrobku v nákresu.</translation>
    </message>
    <message>
        <source>Enter the shims in use under each jaw (0 where there is none).</source>
        <translation>Zadejte podložky vložené pod jednotlivé čelisti (0, kde žádná není).</translation>
    </message>
    <message>
        <source>Enter the offset and its direction, or a dial reading to true the part up.</source>
        <translation>Zadejte excentricitu a její směr, nebo údaj úchylkoměru k vystředění obrobku.</translation>
    </message>
    <message>
        <source>Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.</source>
        <translation>Zadejte směr excentricity: ve stupních, rychlou volbou nebo kliknutím do nákresu.</translation>
    </message>
    <message>
        <source>With the dial&apos;s reading: the chuck&apos;s error taken off.</source>
        <translation>S údajem úchylkoměru: po odečtení chyby sklíčidla.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws: to run where wanted, with the chuck&apos;s error taken off, it must be packed %1 toward %2°; the largest offset in that direction that still holds it: %3.</source>
        <translation>Obrobek by vypadl mezi čelistmi: aby běžel podle požadavku, musí být po odečtení chyby sklíčidla podložkami vyosen o %1 ve směru %2°; největší excentricita v tomto směru, která ho ještě udrží: %3.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws. The largest offset toward %1° that still holds it: %2.</source>
        <translation>Obrobek by vypadl mezi čelistmi. Největší excentricita ve směru %1°, která ho ještě udrží: %2.</translation>
    </message>
    <message>
        <source>The shims in use would not hold the part: check them.</source>
        <translation>Vložené podložky by obrobek neudržely: zkontrolujte je.</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Podložky pod libovolnou čelistí</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Průměr obrobku %1, šířka čelisti %2</translation>
    </message>
    <message>
        <source>Offset %1 toward %2°</source>
        <translation>Excentricita %1 ve směru %2°</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, shims in use %3, %4, %5</source>
        <translation>Údaj úchylkoměru %1, maximum v %2°, vložené podložky %3, %4, %5</translation>
    </message>
    <message>
        <source>Jaw %1: %2</source>
        <translation>Čelist %1: %2</translation>
    </message>
    <message>
        <source>Too many blades, too fine, to search through.</source>
        <translation>Příliš mnoho příliš tenkých listů, nelze je prohledat.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The stacks would not hold the part.</source>
        <translation>Sestavy by obrobek neudržely.</translation>
    </message>
    <message>
        <source>The stacks put the part&apos;s centre at an offset of %1 toward %2°, %3 from where it was wanted.</source>
        <translation>Sestavy posunou střed obrobku na excentricitu %1 ve směru %2°, %3 od požadované polohy.</translation>
    </message>
    <message>
        <source>Set-up card: shims on any jaw</source>
        <translation>Seřizovací karta: podložky pod libovolnou čelistí</translation>
    </message>
    <message>
        <source>Offset wanted %1 toward %2° (from jaw 1, clockwise looking at the chuck face).</source>
        <translation>Požadovaná excentricita %1 ve směru %2° (od čelisti 1, ve směru hodinových ručiček při pohledu na čelo sklíčidla).</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, with %3, %4 and %5 under jaws 1, 2 and 3.</source>
        <translation>Údaj úchylkoměru %1, maximum v %2°, s podložkami %3, %4 a %5 pod čelistmi 1, 2 a 3.</translation>
    </message>
    <message>
        <source>Wanted: the part trued up.</source>
        <translation>Požadováno: vystředěný obrobek.</translation>
    </message>
    <message>
        <source>Jaw %1</source>
        <translation>Čelist %1</translation>
    </message>
    <message>
        <source>no shim</source>
        <translation>bez podložky</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck&apos;s error taken off, the part must be packed %3 toward %4°; the largest offset in that direction before they meet: %5.</source>
        <extracomment>Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Podložky pod čelistmi %1 a %2 by se dotkly: aby obrobek běžel podle požadavku, musí být po odečtení chyby sklíčidla podložkami vyosen o %3 ve směru %4°; největší excentricita v tomto směru, než se dotknou: %5.</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet. The largest offset toward %3° before they meet: %4.</source>
        <extracomment>Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Podložky pod čelistmi %1 a %2 by se dotkly. Největší excentricita ve směru %3°, než se dotknou: %4.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::StackToleranceChoice</name>
    <message>
        <source>Stacks within</source>
        <translation>Sestavy v toleranci</translation>
    </message>
    <message>
        <source>Unticked, each stack is the nearest the shim; ticked, the fewest blades within the tolerance</source>
        <translation>Nezaškrtnuto: každá sestava co nejblíže podložce; zaškrtnuto: co nejméně listů v rámci tolerance</translation>
    </message>
    <message>
        <source>Stacks within a tolerance</source>
        <translation>Sestavy v toleranci</translation>
    </message>
    <message>
        <source>Tolerance of a stack</source>
        <translation>Tolerance sestavy</translation>
    </message>
    <message>
        <source>Unit of the tolerance</source>
        <extracomment>Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window&apos;s unit</extracomment>
        <translation>Jednotka tolerance</translation>
    </message>
    <message>
        <source>The unit the tolerance is in, whatever the window&apos;s unit</source>
        <extracomment>The tooltip of the unit beside the tolerance of a stack</extracomment>
        <translation>Jednotka tolerance bez ohledu na jednotku okna</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TChuckDrawing</name>
    <message>
        <source>high</source>
        <translation>max</translation>
    </message>
    <message>
        <source>runs now</source>
        <translation>běží nyní</translation>
    </message>
    <message>
        <source>with the shims shown</source>
        <translation>se zobrazenými podložkami</translation>
    </message>
    <message>
        <source>Offset and shims drawn %1× larger</source>
        <translation>Excentricita a podložky zakresleny %1× zvětšené</translation>
    </message>
    <message>
        <source>where the stacks put its centre</source>
        <translation>kam sestavy posunou jeho střed</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TDialCorrection</name>
    <message>
        <source>Part diameter %1, jaw width %2.
Offset wanted %3.</source>
        <translation>Průměr obrobku %1, šířka čelisti %2.
Požadovaná excentricita %3.</translation>
    </message>
    <message>
        <source>Shim used (%1)</source>
        <translation>Použitá podložka (%1)</translation>
    </message>
    <message>
        <source>Dial reading, total swing (%1)</source>
        <extracomment>The dial indicator&apos;s total swing (total indicator reading) over a turn of the chuck</extracomment>
        <translation>Úchylkoměr, celkové házení (%1)</translation>
    </message>
    <message>
        <source>Enter the shim used and the dial&apos;s total swing.</source>
        <translation>Zadejte použitou podložku a celkové házení podle úchylkoměru.</translation>
    </message>
    <message>
        <source>Enter the shim used.</source>
        <translation>Zadejte použitou podložku.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Zadejte celkové házení podle úchylkoměru.</translation>
    </message>
    <message>
        <source>That shim packs for an offset of %1; with the chuck&apos;s error the part runs at %2.</source>
        <translation>Tato podložka odpovídá excentricitě %1; s chybou sklíčidla má obrobek excentricitu %2.</translation>
    </message>
    <message>
        <source>The reading gives the offset wanted: keep the shim.</source>
        <translation>Měření dává požadovanou excentricitu: podložku ponechte.</translation>
    </message>
    <message>
        <source>The chuck&apos;s error alone gives the offset wanted: no shim is needed.</source>
        <translation>Samotná chyba sklíčidla dává požadovanou excentricitu: podložka není potřeba.</translation>
    </message>
    <message>
        <source>With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.</source>
        <translation>Bez vložené podložky vyosí samotné sklíčidlo obrobek o %1 směrem od čelisti, která se má podložit, víc než požadovaných %2: žádná podložka pod tou čelistí tuto excentricitu nedá.</translation>
    </message>
    <message>
        <source>Take the shim out and put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Vyjměte podložku a vložte %1 pod čelist 2 a %2 pod čelist 3.</translation>
    </message>
    <message>
        <source>Put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Vložte %1 pod čelist 2 a %2 pod čelist 3.</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Nejtlustší podložka, která obrobek ještě udrží: %1</translation>
    </message>
    <message>
        <source>With a shim that thick the part falls through: check the shim used.</source>
        <translation>S tak tlustou podložkou obrobek propadne: zkontrolujte použitou podložku.</translation>
    </message>
    <message>
        <source>The stock has too many blades, too fine, to search through.</source>
        <translation>Zásoba má příliš mnoho příliš tenkých listů, nelze ji prohledat.</translation>
    </message>
    <message>
        <source>The stack is exactly the %1 wanted</source>
        <translation>Sestava má přesně požadovaných %1</translation>
    </message>
    <message>
        <source>The stack is %1 over the %2 wanted</source>
        <translation>Sestava je o %1 tlustší než požadovaných %2</translation>
    </message>
    <message>
        <source>The stack is %1 under the %2 wanted</source>
        <translation>Sestava je o %1 tenčí než požadovaných %2</translation>
    </message>
    <message>
        <source>; no stack is within %1 of it, this is the nearest</source>
        <translation>; žádná sestava není v toleranci %1, tato je nejbližší</translation>
    </message>
    <message>
        <source>; it gives an offset of %1, with the chuck&apos;s error %2.</source>
        <translation>; dává excentricitu %1, s chybou sklíčidla %2.</translation>
    </message>
    <message>
        <source>; the part falls through with it.</source>
        <translation>; obrobek s ní propadne.</translation>
    </message>
    <message>
        <source>Set-up card: correct from a dial reading</source>
        <translation>Seřizovací karta: korekce podle úchylkoměru</translation>
    </message>
    <message>
        <source>Offset wanted %1, packing one jaw.</source>
        <translation>Požadovaná excentricita %1, podložka pod jednou čelistí.</translation>
    </message>
    <message>
        <source>Shim used %1, dial reading %2 (total swing).</source>
        <translation>Použitá podložka %1, údaj úchylkoměru %2 (celkové házení).</translation>
    </message>
    <message>
        <source>The part runs at an offset of %1; the chuck&apos;s error is %2.</source>
        <translation>Skutečná excentricita obrobku je %1; chyba sklíčidla je %2.</translation>
    </message>
    <message>
        <source>Jaw 1, the one packed</source>
        <translation>Čelist 1, podložená</translation>
    </message>
    <message>
        <source>Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.</source>
        <translation>Bez podložky vyosí samotné sklíčidlo obrobek o %1 směrem od podložené čelisti, víc než požadovaných %2: žádná podložka pod touto čelistí tuto excentricitu nedá.</translation>
    </message>
    <message>
        <source>The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.</source>
        <extracomment>Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the shim gives by the calculation, %2 the offset the reading says the part runs at</extracomment>
        <translation>Použitá podložka sama dává excentricitu %1 a odečet staví obrobek na %2: to nemůže být. Zkontrolujte upnutí (podložku, čelist, pod kterou je, úchylkoměr na obrobku) a odečtěte znovu.</translation>
    </message>
    <message>
        <source>No shim under this jaw works: it would have to pack for an offset of %1</source>
        <extracomment>The shim to use when the one needed lets the part fall through; %1 the offset it would pack for</extracomment>
        <translation>Pod touto čelistí nepomůže žádná podložka: musela by podložit pro excentricitu %1</translation>
    </message>
    <message>
        <source>None until the shim used holds the part</source>
        <extracomment>The shim to use when the part falls through with the shim used itself</extracomment>
        <translation>Žádná, dokud použitá podložka nedrží obrobek</translation>
    </message>
    <message>
        <source>No shim under this jaw works</source>
        <extracomment>The shim to use when the chuck alone sets the part further off than wanted</extracomment>
        <translation>Pod touto čelistí nepomůže žádná podložka</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TForm1</name>
    <message>
        <source>Inch</source>
        <extracomment>The calculator&apos;s unit choice: inch (the other choice is mm)</extracomment>
        <translation>in</translation>
    </message>
    <message>
        <source>Copy result</source>
        <extracomment>The right-click menu&apos;s item that copies the packing thickness shown</extracomment>
        <translation>Kopírovat výsledek</translation>
    </message>
    <message>
        <source>Shim chart…</source>
        <translation>Tabulka podložek…</translation>
    </message>
    <message>
        <source>Correct from a dial reading…</source>
        <translation>Korekce podle úchylkoměru…</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Podložky pod libovolnou čelistí…</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The right-click menu&apos;s submenu that lists the languages, each in its own name</extracomment>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The last item of the calculator&apos;s menus: opens the guide&apos;s page on this window in the browser</extracomment>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message>
        <source>Give the first offset, the last and the step.</source>
        <translation>Zadejte první a poslední excentricitu a krok.</translation>
    </message>
    <message>
        <source>The step must be more than 0.</source>
        <translation>Krok musí být větší než 0.</translation>
    </message>
    <message>
        <source>The first offset must not be above the last.</source>
        <translation>První excentricita nesmí být větší než poslední.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the chart as a file to print elsewhere.</source>
        <translation>Není nainstalována žádná tiskárna. „Uložit jako PDF“ uloží tabulku do souboru, který můžete vytisknout jinde.</translation>
    </message>
    <message>
        <source>Shim chart.pdf</source>
        <extracomment>The file name the PDF is first offered under</extracomment>
        <translation>Tabulka podložek.pdf</translation>
    </message>
    <message>
        <source>Shim chart</source>
        <translation>Tabulka podložek</translation>
    </message>
    <message>
        <source>Replaces the stock with a common set; asks first</source>
        <translation>Nahradí zásobu běžnou sadou; nejdřív se zeptá</translation>
    </message>
    <message>
        <source>Start from a set</source>
        <translation>Výchozí sada</translation>
    </message>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>Základní spároměr: %n list, %1 až %2</numerusform>
            <numerusform>Základní spároměr: %n listy, %1 až %2</numerusform>
            <numerusform>Základní spároměr: %n listů, %1 až %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Metrický spároměr: %n list, %1 až %2</numerusform>
            <numerusform>Metrický spároměr: %n listy, %1 až %2</numerusform>
            <numerusform>Metrický spároměr: %n listů, %1 až %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Palcový spároměr: %n list, %1 až %2</numerusform>
            <numerusform>Palcový spároměr: %n listy, %1 až %2</numerusform>
            <numerusform>Palcový spároměr: %n listů, %1 až %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Metrické koncové měrky: %n kus, %1 až %2</numerusform>
            <numerusform>Metrické koncové měrky: %n kusy, %1 až %2</numerusform>
            <numerusform>Metrické koncové měrky: %n kusů, %1 až %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>Tento rozsah má víc než %1 řádek: zvětšete krok.</numerusform>
            <numerusform>Tento rozsah má víc než %1 řádky: zvětšete krok.</numerusform>
            <numerusform>Tento rozsah má víc než %1 řádků: zvětšete krok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>Nahradit vaši zásobu (%n list) touto sadou?
%1</numerusform>
            <numerusform>Nahradit vaši zásobu (%n listy) touto sadou?
%1</numerusform>
            <numerusform>Nahradit vaši zásobu (%n listů) touto sadou?
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Working out the stack of blades for each row…</source>
        <extracomment>Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart</extracomment>
        <translation>Počítá se sestava pro každý řádek…</translation>
    </message>
    <message>
        <source>Give the shim&apos;s thickness, more than 0, to add it.</source>
        <extracomment>Under the shim entry when Add is pressed with no thickness, or 0, in it</extracomment>
        <translation>Zadejte tloušťku podložky větší než 0, abyste ji přidali.</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 already.</source>
        <extracomment>Under the shim entry when Set count asks for as many as are held already: &quot;0.050mm × 2&quot;, as the × box beside the entry counts</extracomment>
        <translation>Zásoba už obsahuje %1 × %2.</translation>
    </message>
    <message>
        <source>The stock holds %1 different shims, as many as a chart lists: remove one first.</source>
        <extracomment>Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds</extracomment>
        <translation>Zásoba obsahuje %1 různých podložek, tolik, kolik tabulka uvede: nejprve jednu odeberte.</translation>
    </message>
    <message>
        <source>Select the shims to remove in the table first.</source>
        <extracomment>Under the shim entry when Remove is pressed with no row of the table selected</extracomment>
        <translation>Nejprve v tabulce vyberte podložky k odebrání.</translation>
    </message>
    <message>
        <source>Adds as many of the shim as given to those the stock holds</source>
        <translation>Přidá do zásoby zadaný počet kusů podložky</translation>
    </message>
    <message>
        <source>Makes the stock hold exactly as many of the shim as given</source>
        <translation>Zásoba bude obsahovat přesně zadaný počet kusů podložky</translation>
    </message>
    <message>
        <source>That would make %1 × %2: a stock holds at most %3 of one shim.</source>
        <extracomment>Under the shim entry when Add would make more of one shim than a stock holds: &quot;0.050mm × 1000&quot;, then 999</extracomment>
        <translation>To by bylo %1 × %2: zásoba pojme nejvýše %3 kusů jedné podložky.</translation>
    </message>
</context>
</TS>
