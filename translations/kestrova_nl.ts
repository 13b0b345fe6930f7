<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>ChartPage</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Stapel (%1)</translation>
    </message>
    <message>
        <source>Stack&apos;s offset (%1)</source>
        <translation>Excentr. stapel (%1)</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>too many blades to search</source>
        <translation>te veel bladen om te doorzoeken</translation>
    </message>
</context>
<context>
    <name>DialCorrection</name>
    <message>
        <source>Correct from a dial reading</source>
        <translation>Corrigeren met de meetklok</translation>
    </message>
    <message>
        <source>Part, jaws and offset wanted</source>
        <translation>Werkstuk, bekken en gewenste excentriciteit</translation>
    </message>
    <message>
        <source>Shim used</source>
        <translation>Gebruikt vulplaatje</translation>
    </message>
    <message>
        <source>Dial reading (total swing)</source>
        <translation>Meetklok (totale uitslag)</translation>
    </message>
    <message>
        <source>Dial reading</source>
        <translation>Meetklokwaarde</translation>
    </message>
    <message>
        <source>What the reading says</source>
        <translation>Wat de meting aangeeft</translation>
    </message>
    <message>
        <source>The part runs at an offset of</source>
        <translation>Het werkstuk loopt met een excentriciteit van</translation>
    </message>
    <message>
        <source>Offset the part runs at</source>
        <translation>Excentriciteit waarmee het werkstuk loopt</translation>
    </message>
    <message>
        <source>The chuck&apos;s error</source>
        <translation>De fout van de klauwplaat</translation>
    </message>
    <message>
        <source>Chuck&apos;s error</source>
        <translation>Fout van de klauwplaat</translation>
    </message>
    <message>
        <source>Shim to use instead</source>
        <translation>Vervangend vulplaatje</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Vulplaatjes onder elke bek…</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Vulplaatjes onder elke bek</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>How the stack is chosen</source>
        <translation>Hoe de stapel wordt gekozen</translation>
    </message>
    <message>
        <source>Its stack from the drawer</source>
        <translation>Stapel uit de voorraad</translation>
    </message>
    <message>
        <source>Its stack of blades</source>
        <translation>Stapel bladen voor dit vulplaatje</translation>
    </message>
    <message>
        <source>Where the stack puts the part</source>
        <translation>Waar de stapel het werkstuk plaatst</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Opspankaart afdrukken</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Opslaan als PDF…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Opspankaart opslaan als PDF</translation>
    </message>
    <message>
        <source>Check the set-up</source>
        <translation>Controleer de opspanning</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>‘%1’ is geen geldig drijvendekommagetal</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Drijvendekommadeling door nul</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Drijvendekomma-overloop</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Packing thickness</source>
        <translation>Dikte vulplaatje</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <translation>Werkstuk-Ø</translation>
    </message>
    <message>
        <source>Offset required</source>
        <translation>Excentriciteit</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <translation>Bekbreedte</translation>
    </message>
    <message>
        <source>Packing thickness result</source>
        <translation>Resultaat dikte vulplaatje</translation>
    </message>
    <message>
        <source>Set-up illustration</source>
        <translation>Schets van de opspanning</translation>
    </message>
    <message>
        <source>Compliments of </source>
        <translation>Aangeboden door </translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Website van de maker</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berekenen</translation>
    </message>
    <message>
        <source>Part diameter</source>
        <translation>Werkstukdiameter</translation>
    </message>
    <message>
        <source>Jaw width</source>
        <translation>Bekbreedte</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The calculator&apos;s button that opens the menu of every tool</extracomment>
        <translation>Gereedschap</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About</source>
        <translation>Over Kestrova</translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Website van de maker</translation>
    </message>
    <message>
        <source>My thanks to</source>
        <translation>Dank aan</translation>
    </message>
    <message>
        <source>Credited person&apos;s web page</source>
        <translation>Webpagina van de bedenker van de formule</translation>
    </message>
    <message>
        <source>for the use of his equation</source>
        <translation>voor het gebruik van zijn formule,</translation>
    </message>
    <message>
        <source>behind this software.</source>
        <translation>waarop deze software berust.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Licentie en garantie

Deze software is u kosteloos ter
beschikking gesteld. Zij wordt geleverd
&quot;zoals ze is&quot;, zonder enige garantie,
uitdrukkelijk of stilzwijgend, met
inbegrip van, maar niet beperkt tot, de
stilzwijgende garantie van geschiktheid
voor een bepaald doel. Het volledige
risico wat betreft de kwaliteit en de
werking ervan ligt bij u.

U gebruikt deze software naar eigen
inzicht en op eigen risico. U alleen
bent ervoor verantwoordelijk de
resultaten te controleren voordat u er
bij enig werk op vertrouwt. De auteur
kan deze software of de documentatie
ervan op elk moment en zonder
kennisgeving aan u wijzigen.

De auteur garandeert niet dat:
1. de software aan uw eisen
   voldoet;
2. de software veilig of vrij van
   fouten is;
3. de resultaten van het gebruik ervan
   doeltreffend, nauwkeurig of
   betrouwbaar zijn;
4. de kwaliteit ervan aan uw
   verwachtingen voldoet.</translation>
    </message>
    <message>
        <source>Licence and warranty</source>
        <translation>Licentie en garantie</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the box that says the guide could not be shown (Help, F1)</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>The guide is not installed with this copy of Kestrova. It was looked for in:
%1</source>
        <extracomment>Shown for Help (F1) when the guide&apos;s pages are not found; %1 lists the folders looked in, one a line</extracomment>
        <translation>De handleiding is niet geïnstalleerd bij dit exemplaar van Kestrova. Er is gezocht in:
%1</translation>
    </message>
    <message>
        <source>No web browser opened the guide. Open this page in one:
%1</source>
        <extracomment>Shown for Help (F1) when no web browser opened the guide&apos;s page; %1 is the page&apos;s file, to open by hand</extracomment>
        <translation>Geen webbrowser heeft de handleiding geopend. Open deze pagina in een browser:
%1</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>Offset Required</source>
        <extracomment>The illustration&apos;s caption at the arrow of the offset, above the part</extracomment>
        <translation>Excentriciteit</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>The illustration&apos;s caption for the packing, first of two lines</extracomment>
        <translation>Dikte</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The illustration&apos;s caption for the packing, second of two lines</extracomment>
        <translation>vulplaatje</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <extracomment>The illustration&apos;s caption under the jaw</extracomment>
        <translation>Bekbreedte</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <extracomment>The illustration&apos;s caption under the part</extracomment>
        <translation>Werkstuk-Ø</translation>
    </message>
</context>
<context>
    <name>PaperOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kan niet worden opgeslagen: %2</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <extracomment>Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF</extracomment>
        <translation>De pagina&apos;s worden opgemaakt…</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <extracomment>Shown while the pages of a long shim chart are printed or saved as a PDF</extracomment>
        <translation>Pagina %1 van %2…</translation>
    </message>
</context>
<context>
    <name>SetUpCard</name>
    <message>
        <source>Jaw</source>
        <translation>Bek</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Vulplaatje</translation>
    </message>
    <message>
        <source>Stack of blades</source>
        <translation>Stapel bladen</translation>
    </message>
    <message>
        <source>Stack off the shim by</source>
        <translation>Afwijking stapel</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2, in %3.</source>
        <translation>Werkstukdiameter %1, bekbreedte %2, in %3.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere.</source>
        <translation>Er is geen printer geïnstalleerd. Met ‘Opslaan als PDF’ bewaart u de opspankaart als bestand om elders af te drukken.</translation>
    </message>
    <message>
        <source>Set-up card.pdf</source>
        <translation>Opspankaart.pdf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under the heading of a set-up card that takes more than one page</extracomment>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>ShimChart</name>
    <message>
        <source>Shim chart</source>
        <translation>Vulplaatjestabel</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Werkstuk en bekken</translation>
    </message>
    <message>
        <source>Packing for each offset</source>
        <translation>Vulplaatje per excentriciteit</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>First offset</source>
        <translation>Eerste excentriciteit</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Last offset</source>
        <translation>Laatste excentriciteit</translation>
    </message>
    <message>
        <source>step</source>
        <translation>stap</translation>
    </message>
    <message>
        <source>Offset step</source>
        <translation>Stapgrootte van de excentriciteit</translation>
    </message>
    <message>
        <source>Offset for each shim of your stock</source>
        <translation>Excentriciteit per vulplaatje uit uw voorraad</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Vulplaatje</translation>
    </message>
    <message>
        <source>Shim thickness to add</source>
        <translation>Dikte van het toe te voegen vulplaatje</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add shim</source>
        <translation>Vulplaatje toevoegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove selected shims</source>
        <translation>Geselecteerde vulplaatjes verwijderen</translation>
    </message>
    <message>
        <source>Offset for each packing</source>
        <translation>Excentriciteit per vulplaatje</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy both tables</source>
        <translation>Beide tabellen kopiëren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Opslaan als PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column title with its unit: &quot;Offset (mm)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falls through</source>
        <extracomment>A chart cell past the fall-through limit: the part slips out between the unpacked jaws</extracomment>
        <translation>valt eruit</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Werkstukdiameter %1, bekbreedte %2</translation>
    </message>
    <message>
        <source>The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).</source>
        <translation>Boven een excentriciteit van %1 (vulplaatje %2) valt het werkstuk tussen de bekken zonder vulplaatje eruit.</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column titles: the part&apos;s offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)</extracomment>
        <translation>Excentr.</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Vulplaatje</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Zwaai-Ø</translation>
    </message>
    <message>
        <source>%1, in %2. %3</source>
        <extracomment>The printed chart&apos;s second line: the part and jaws, the unit, the date</extracomment>
        <translation>%1, in %2. %3</translation>
    </message>
    <message>
        <source>How each stack is chosen</source>
        <translation>Hoe elke stapel wordt gekozen</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>How many of the shim</source>
        <translation>Aantal van het vulplaatje</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Beginnen met…</translation>
    </message>
    <message>
        <source>Start the stock from a common set</source>
        <translation>De voorraad beginnen met een gangbare set</translation>
    </message>
    <message>
        <source>How many of this shim to add, or to hold with Set count</source>
        <translation>Hoeveel van dit vulplaatje toe te voegen, of met ‘Aantal instellen’ vast te leggen</translation>
    </message>
    <message>
        <source>Set count</source>
        <translation>Aantal instellen</translation>
    </message>
    <message>
        <source>Set how many of the shim the stock holds</source>
        <translation>Instellen hoeveel van dit vulplaatje de voorraad bevat</translation>
    </message>
</context>
<context>
    <name>ShimsOnAnyJaw</name>
    <message>
        <source>Shims on any jaw</source>
        <translation>Vulplaatjes onder elke bek</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Werkstuk en bekken</translation>
    </message>
    <message>
        <source>Offset wanted</source>
        <translation>Gewenste excentriciteit</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Excentriciteit</translation>
    </message>
    <message>
        <source>Toward (degrees)</source>
        <translation>Richting (graden)</translation>
    </message>
    <message>
        <source>Toward, in degrees</source>
        <translation>Richting in graden</translation>
    </message>
    <message>
        <source>Quick choice</source>
        <translation>Snelkeuze</translation>
    </message>
    <message>
        <source>Quick choice of direction</source>
        <translation>Snelkeuze van de richting</translation>
    </message>
    <message>
        <source>Dial reading (to true up or correct)</source>
        <translation>Meetklok (centreren of corrigeren)</translation>
    </message>
    <message>
        <source>Shims in use</source>
        <translation>Huidige vulplaatjes</translation>
    </message>
    <message>
        <source>Shim in use under jaw 1</source>
        <translation>Huidig vulplaatje onder bek 1</translation>
    </message>
    <message>
        <source>Shim in use under jaw 2</source>
        <translation>Huidig vulplaatje onder bek 2</translation>
    </message>
    <message>
        <source>Shim in use under jaw 3</source>
        <translation>Huidig vulplaatje onder bek 3</translation>
    </message>
    <message>
        <source>Use the shims shown</source>
        <translation>Getoonde vulplaatjes gebruiken</translation>
    </message>
    <message>
        <source>Total swing</source>
        <translation>Totale uitslag</translation>
    </message>
    <message>
        <source>Dial reading, total swing</source>
        <translation>Meetklok, totale uitslag</translation>
    </message>
    <message>
        <source>Highest at (degrees)</source>
        <translation>Hoogste punt bij (graden)</translation>
    </message>
    <message>
        <source>Where the dial reads highest, in degrees</source>
        <translation>Waar de meetklok het hoogst aanwijst, in graden</translation>
    </message>
    <message>
        <source>Shims to use</source>
        <translation>Te gebruiken vulplaatjes</translation>
    </message>
    <message>
        <source>Jaw 1</source>
        <translation>Bek 1</translation>
    </message>
    <message>
        <source>Shim under jaw 1</source>
        <translation>Vulplaatje onder bek 1</translation>
    </message>
    <message>
        <source>Jaw 2</source>
        <translation>Bek 2</translation>
    </message>
    <message>
        <source>Shim under jaw 2</source>
        <translation>Vulplaatje onder bek 2</translation>
    </message>
    <message>
        <source>Jaw 3</source>
        <translation>Bek 3</translation>
    </message>
    <message>
        <source>Shim under jaw 3</source>
        <translation>Vulplaatje onder bek 3</translation>
    </message>
    <message>
        <source>What is missing or wrong</source>
        <translation>Wat ontbreekt of onjuist is</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The chuck face, with the part and the shims</source>
        <translation>Het voorvlak van de klauwplaat, met het werkstuk en de vulplaatjes</translation>
    </message>
    <message>
        <source>Stack under jaw 1</source>
        <translation>Stapel onder bek 1</translation>
    </message>
    <message>
        <source>Stack under jaw 2</source>
        <translation>Stapel onder bek 2</translation>
    </message>
    <message>
        <source>Stack under jaw 3</source>
        <translation>Stapel onder bek 3</translation>
    </message>
    <message>
        <source>Where the stacks put the part&apos;s centre</source>
        <translation>Waar de stapels het midden van het werkstuk plaatsen</translation>
    </message>
    <message>
        <source>How the stacks are chosen</source>
        <translation>Hoe de stapels worden gekozen</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Opspankaart afdrukken</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Opspankaart opslaan als PDF</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Opslaan als PDF…</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Cannot load skin %1: %2</source>
        <translation>Het thema %1 kan niet worden geladen: %2</translation>
    </message>
    <message>
        <source>Cannot use skin %1: it is not a style sheet Qt can read.</source>
        <translation>Het thema %1 kan niet worden gebruikt: het is geen stylesheet die Qt kan lezen.</translation>
    </message>
</context>
<context>
    <name>StackText</name>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>minder dan %1</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 te dik</translation>
    </message>
    <message>
        <source>%1 under</source>
        <translation>%1 te dun</translation>
    </message>
    <message>
        <source>%1, none within %2</source>
        <translation>%1, geen binnen %2</translation>
    </message>
    <message>
        <source>Each stack is the nearest its shim the stock makes.</source>
        <translation>Elke stapel is de stapel uit de voorraad die het dichtst bij zijn vulplaatje komt.</translation>
    </message>
    <message>
        <source>Each stack is the fewest blades within %1 of its shim, or the nearest where none is.</source>
        <translation>Elke stapel telt zo min mogelijk bladen binnen %1 van zijn vulplaatje, of is de dichtstbijzijnde als geen stapel daarbinnen valt.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A blade taken more than once in a stack, and how many times: &quot;0.050mm × 199&quot;</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>⚠ The stack misses by %1: the nearest the drawer holds</source>
        <extracomment>A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ De stapel wijkt %1 af: de dichtstbijzijnde die de lade toelaat</translation>
    </message>
    <message>
        <source>⚠ misses by %1</source>
        <extracomment>After a chart&apos;s stack far from its packing; the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ wijkt %1 af</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>inch</source>
        <extracomment>The inch&apos;s name in a column title or a label, &quot;Offset (inch)&quot;, and after an entry, &quot;Stacks within [0.002] inch&quot;: a word or an abbreviation that reads in both, as &quot;mm&quot; does</extracomment>
        <translation>inch</translation>
    </message>
    <message>
        <source>inches</source>
        <extracomment>The inch&apos;s name after &quot;in&quot; in a sentence: &quot;Part diameter 2.000&quot;, jaw width 0.500&quot;, in inches.&quot;</extracomment>
        <translation>inch</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through unpacked jaws.</source>
        <extracomment>The fall-through warning, two lines: the part slips out between the two jaws that have no shim</extracomment>
        <translation>Bij deze instellingen<byte value="xd"/>kan het werkstuk tussen de bekken zonder vulplaatje eruit vallen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Skip to the tool</source>
        <translation>Naar het gereedschap</translation>
    </message>
    <message>
        <source>This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.</source>
        <translation>Deze browser bewaart niet wat u hier invoert (de opslag is vol of uitgeschakeld): het gaat verloren als de pagina sluit. De uitkomsten blijven juist.</translation>
    </message>
    <message>
        <source>%1: not a length. Type digits with one decimal separator, such as 12.7.</source>
        <translation>%1: geen lengte. Typ cijfers met één decimaalteken, bijvoorbeeld 12,7.</translation>
    </message>
    <message>
        <source>%1: at most %2.</source>
        <translation>%1: ten hoogste %2.</translation>
    </message>
    <message>
        <source>The largest offset that holds the part: %1</source>
        <translation>Grootste excentriciteit waarbij het werkstuk vast zit: %1</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Dikste vulplaatje waarbij het werkstuk vast zit: %1</translation>
    </message>
    <message>
        <source>Offset from a packing</source>
        <translation>Excentriciteit van een vulplaatje</translation>
    </message>
    <message>
        <source>Stacks of blades</source>
        <translation>Stapels bladen</translation>
    </message>
    <message>
        <source>Thickness wanted</source>
        <translation>Gewenste dikte</translation>
    </message>
    <message>
        <source>Empty: the nearest stack.</source>
        <translation>Leeg: de stapel die het dichtst bij komt.</translation>
    </message>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>Uit uw voorraad van %n blad.</numerusform>
            <numerusform>Uit uw voorraad van %n bladen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your drawer</source>
        <translation>Uw voorraad</translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Uw voorraad: %n blad</numerusform>
            <numerusform>Uw voorraad: %n bladen</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Keep my drawer</source>
        <translation>Mijn voorraad houden</translation>
    </message>
    <message>
        <source>Copy out, paste in</source>
        <translation>Kopiëren en plakken</translation>
    </message>
    <message>
        <source>Your drawer as text, for Kestrova on another device</source>
        <translation>Uw voorraad als tekst, voor Kestrova op een ander apparaat</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Gekopieerd.</translation>
    </message>
    <message>
        <source>Selected: copy it with the menu or Ctrl+C.</source>
        <translation>Geselecteerd: kopieer het via het menu of met Ctrl+C.</translation>
    </message>
    <message>
        <source>A drawer to paste in</source>
        <translation>Een voorraad om te plakken</translation>
    </message>
    <message>
        <source>Use this drawer</source>
        <translation>Deze voorraad gebruiken</translation>
    </message>
    <message>
        <source>The drawer pasted is yours now.</source>
        <translation>De geplakte voorraad is nu de uwe.</translation>
    </message>
    <message>
        <source>Your drawer is as it was.</source>
        <translation>Uw voorraad blijft zoals hij was.</translation>
    </message>
    <message>
        <source>This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.</source>
        <translation>Dit is geen voorraad: die begint met mm: of inch:, zoals in mm:0.050;x2;0.100.</translation>
    </message>
    <message>
        <source>%1 is listed twice.</source>
        <translation>%1 staat er twee keer in.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: x and a whole number from 1 to 999, straight after a blade.</source>
        <translation>‘%1’ is geen aantal: x en een geheel getal van 1 tot 999, direct na een blad.</translation>
    </message>
    <message>
        <source>More blades than a drawer holds.</source>
        <translation>Meer bladen dan een voorraad bevat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a thickness: digits with at most one &apos;.&apos;, more than 0.</source>
        <translation>‘%1’ is geen dikte: cijfers met hoogstens één ‘.’, meer dan 0.</translation>
    </message>
    <message>
        <source>Install on this device</source>
        <translation>Op dit apparaat installeren</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>The browser did not allow the copy.</source>
        <translation>De browser stond het kopiëren niet toe.</translation>
    </message>
    <message>
        <source>Jaw width: across the jaw&apos;s gripping face. Offset: from the lathe&apos;s axis to the part&apos;s centre, half the dial&apos;s total swing.</source>
        <extracomment>Under the calculator&apos;s entries: what the jaw width and the offset are</extracomment>
        <translation>Bekbreedte: gemeten over het klemvlak van de bek. Excentriciteit: van de as van de draaibank tot het midden van het werkstuk, de helft van de totale uitslag van de meetklok.</translation>
    </message>
    <message>
        <source>A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part&apos;s centre off the lathe&apos;s axis by the offset.</source>
        <extracomment>The set-up drawing&apos;s description, read by a screen reader</extracomment>
        <translation>Een driebekklauwplaat van voren gezien: het werkstuk ligt tegen twee bekken en het vulplaatje zit tussen het werkstuk en de derde bek, waardoor het midden van het werkstuk de excentriciteit naast de as van de draaibank komt.</translation>
    </message>
    <message>
        <source>Set-up card: packing thickness</source>
        <translation>Opspankaart: dikte vulplaatje</translation>
    </message>
    <message>
        <source>Fill in %1 first: the set-up card is printed once it is complete.</source>
        <extracomment>Under the Print button when an entry the set-up card needs is empty; %1 lists the entries&apos; labels</extracomment>
        <translation>Vul eerst %1 in: de opspankaart wordt afgedrukt zodra ze volledig is.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help on %1</source>
        <translation>Help bij %1</translation>
    </message>
    <message>
        <source>Back to Kestrova</source>
        <translation>Terug naar Kestrova</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Terug naar: %1</translation>
    </message>
    <message>
        <source>Set the count</source>
        <translation>Aantal instellen</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 now.</source>
        <translation>De voorraad bevat nu %1 × %2.</translation>
    </message>
    <message>
        <source>How many: a whole number from 1 to %1.</source>
        <translation>Aantal: een geheel getal van 1 tot en met %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::ShimsOnAnyJawWindow</name>
    <message>
        <source>Away from jaw 1 (180°)</source>
        <translation>Weg van bek 1 (180°)</translation>
    </message>
    <message>
        <source>Toward jaw 1 (0°)</source>
        <translation>Naar bek 1 (0°)</translation>
    </message>
    <message>
        <source>Away from jaw 2 (300°)</source>
        <translation>Weg van bek 2 (300°)</translation>
    </message>
    <message>
        <source>Toward jaw 2 (120°)</source>
        <translation>Naar bek 2 (120°)</translation>
    </message>
    <message>
        <source>Away from jaw 3 (60°)</source>
        <translation>Weg van bek 3 (60°)</translation>
    </message>
    <message>
        <source>Toward jaw 3 (240°)</source>
        <translation>Naar bek 3 (240°)</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120° clockwise from jaw 1; angles run the same way from jaw 1.</source>
        <translation>Werkstukdiameter %1, bekbreedte %2. Gezien op het voorvlak van de klauwplaat ligt bek 2 120° met de klok mee van bek 1; hoeken lopen in dezelfde richting vanaf bek 1.</translation>
    </message>
    <message>
        <source>Offset (%1)</source>
        <translation>Excentriciteit (%1)</translation>
    </message>
    <message>
        <source>Shims in use (%1)</source>
        <translation>Huidige vulplaatjes (%1)</translation>
    </message>
    <message>
        <source>Total swing (%1)</source>
        <translation>Totale uitslag (%1)</translation>
    </message>
    <message>
        <source>Enter the part&apos;s diameter and the jaw width in the calculator first.</source>
        <translation>Voer eerst in het hoofdvenster de werkstukdiameter en de bekbreedte in.</translation>
    </message>
    <message>
        <source>Angles are degrees from 0 to 360.</source>
        <translation>Hoeken worden in graden opgegeven, van 0 tot 360.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Voer de totale uitslag van de meetklok in.</translation>
    </message>
    <message>
        <source>Enter where the dial reads highest, in degrees or by clicking the part&apos;s rim on the drawing.</source>
        <translation>Geef aan waar de meetklok het hoogst aanwijst: in graden of door in de tekening op de rand van het werkstuk te klikken.</translation>
    </message>
    <message>
        <source>Enter the shims in use under each jaw (0 where there is none).</source>
        <translation>Voer de huidige vulplaatjes onder elke bek in (0 waar er geen is).</translation>
    </message>
    <message>
        <source>Enter the offset and its direction, or a dial reading to true the part up.</source>
        <translation>Voer de excentriciteit en de richting ervan in, of een meetklokwaarde om het werkstuk te centreren.</translation>
    </message>
    <message>
        <source>Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.</source>
        <translation>Geef de richting van de excentriciteit aan: in graden, met de snelkeuze of door in de tekening te klikken.</translation>
    </message>
    <message>
        <source>With the dial&apos;s reading: the chuck&apos;s error taken off.</source>
        <translation>Met de meetklokwaarde: gecorrigeerd voor de fout van de klauwplaat.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws: to run where wanted, with the chuck&apos;s error taken off, it must be packed %1 toward %2°; the largest offset in that direction that still holds it: %3.</source>
        <translation>Het werkstuk zou tussen de bekken eruit vallen: om te lopen waar gewenst, gecorrigeerd voor de fout van de klauwplaat, moet het met vulplaatjes %1 richting %2° worden verzet; de grootste excentriciteit in die richting waarbij het nog vastzit: %3.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws. The largest offset toward %1° that still holds it: %2.</source>
        <translation>Het werkstuk zou tussen de bekken eruit vallen. De grootste excentriciteit richting %1° waarbij het nog vastzit: %2.</translation>
    </message>
    <message>
        <source>The shims in use would not hold the part: check them.</source>
        <translation>Met de huidige vulplaatjes zit het werkstuk niet vast: controleer ze.</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Vulplaatjes onder elke bek</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Werkstukdiameter %1, bekbreedte %2</translation>
    </message>
    <message>
        <source>Offset %1 toward %2°</source>
        <translation>Excentriciteit %1 richting %2°</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, shims in use %3, %4, %5</source>
        <translation>Meetklokwaarde %1, hoogste punt bij %2°, huidige vulplaatjes %3, %4, %5</translation>
    </message>
    <message>
        <source>Jaw %1: %2</source>
        <translation>Bek %1: %2</translation>
    </message>
    <message>
        <source>Too many blades, too fine, to search through.</source>
        <translation>Te veel bladen, te fijn verdeeld, om te doorzoeken.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The stacks would not hold the part.</source>
        <translation>Met deze stapels zit het werkstuk niet vast.</translation>
    </message>
    <message>
        <source>The stacks put the part&apos;s centre at an offset of %1 toward %2°, %3 from where it was wanted.</source>
        <translation>De stapels plaatsen het midden van het werkstuk op een excentriciteit van %1 richting %2°, %3 van de gewenste plaats.</translation>
    </message>
    <message>
        <source>Set-up card: shims on any jaw</source>
        <translation>Opspankaart: vulplaatjes onder elke bek</translation>
    </message>
    <message>
        <source>Offset wanted %1 toward %2° (from jaw 1, clockwise looking at the chuck face).</source>
        <translation>Gewenste excentriciteit %1 richting %2° (vanaf bek 1, met de klok mee gezien op het voorvlak van de klauwplaat).</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, with %3, %4 and %5 under jaws 1, 2 and 3.</source>
        <translation>Meetklokwaarde %1, hoogste punt bij %2°, met %3, %4 en %5 onder bek 1, 2 en 3.</translation>
    </message>
    <message>
        <source>Wanted: the part trued up.</source>
        <translation>Gewenst: het werkstuk gecentreerd.</translation>
    </message>
    <message>
        <source>Jaw %1</source>
        <translation>Bek %1</translation>
    </message>
    <message>
        <source>no shim</source>
        <translation>geen vulplaatje</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck&apos;s error taken off, the part must be packed %3 toward %4°; the largest offset in that direction before they meet: %5.</source>
        <extracomment>Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>De vulplaatjes onder bek %1 en %2 zouden elkaar raken: om te lopen waar gewenst, gecorrigeerd voor de fout van de klauwplaat, moet het werkstuk met vulplaatjes %3 richting %4° worden verzet; de grootste excentriciteit in die richting voordat ze elkaar raken: %5.</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet. The largest offset toward %3° before they meet: %4.</source>
        <extracomment>Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>De vulplaatjes onder bek %1 en %2 zouden elkaar raken. De grootste excentriciteit richting %3° voordat ze elkaar raken: %4.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::StackToleranceChoice</name>
    <message>
        <source>Stacks within</source>
        <translation>Stapels binnen</translation>
    </message>
    <message>
        <source>Unticked, each stack is the nearest the shim; ticked, the fewest blades within the tolerance</source>
        <translation>Uitgevinkt: elke stapel zo dicht mogelijk bij het vulplaatje; aangevinkt: zo min mogelijk bladen binnen de tolerantie</translation>
    </message>
    <message>
        <source>Stacks within a tolerance</source>
        <translation>Stapels binnen een tolerantie</translation>
    </message>
    <message>
        <source>Tolerance of a stack</source>
        <translation>Tolerantie van een stapel</translation>
    </message>
    <message>
        <source>Unit of the tolerance</source>
        <extracomment>Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window&apos;s unit</extracomment>
        <translation>Eenheid van de tolerantie</translation>
    </message>
    <message>
        <source>The unit the tolerance is in, whatever the window&apos;s unit</source>
        <extracomment>The tooltip of the unit beside the tolerance of a stack</extracomment>
        <translation>De eenheid van de tolerantie, los van de eenheid van het venster</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TChuckDrawing</name>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
    <message>
        <source>runs now</source>
        <translation>loopt nu</translation>
    </message>
    <message>
        <source>with the shims shown</source>
        <translation>met de getoonde vulplaatjes</translation>
    </message>
    <message>
        <source>Offset and shims drawn %1× larger</source>
        <translation>Excentriciteit en vulplaatjes %1× vergroot getekend</translation>
    </message>
    <message>
        <source>where the stacks put its centre</source>
        <translation>waar de stapels het midden plaatsen</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TDialCorrection</name>
    <message>
        <source>Part diameter %1, jaw width %2.
Offset wanted %3.</source>
        <translation>Werkstukdiameter %1, bekbreedte %2.
Gewenste excentriciteit %3.</translation>
    </message>
    <message>
        <source>Shim used (%1)</source>
        <translation>Gebruikt vulplaatje (%1)</translation>
    </message>
    <message>
        <source>Dial reading, total swing (%1)</source>
        <extracomment>The dial indicator&apos;s total swing (total indicator reading) over a turn of the chuck</extracomment>
        <translation>Meetklok, totale uitslag (%1)</translation>
    </message>
    <message>
        <source>Enter the shim used and the dial&apos;s total swing.</source>
        <translation>Voer het gebruikte vulplaatje en de totale uitslag van de meetklok in.</translation>
    </message>
    <message>
        <source>Enter the shim used.</source>
        <translation>Voer het gebruikte vulplaatje in.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Voer de totale uitslag van de meetklok in.</translation>
    </message>
    <message>
        <source>That shim packs for an offset of %1; with the chuck&apos;s error the part runs at %2.</source>
        <translation>Dat vulplaatje hoort bij een excentriciteit van %1; met de fout van de klauwplaat loopt het werkstuk met %2.</translation>
    </message>
    <message>
        <source>The reading gives the offset wanted: keep the shim.</source>
        <translation>De meting geeft de gewenste excentriciteit: laat het vulplaatje zitten.</translation>
    </message>
    <message>
        <source>The chuck&apos;s error alone gives the offset wanted: no shim is needed.</source>
        <translation>De fout van de klauwplaat alleen geeft al de gewenste excentriciteit: er is geen vulplaatje nodig.</translation>
    </message>
    <message>
        <source>With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.</source>
        <translation>Zonder vulplaatje zet de klauwplaat alleen het werkstuk al %1 uit het midden, weg van de bek die het vulplaatje krijgt, verder dan de gewenste %2: geen vulplaatje onder die bek kan die excentriciteit geven.</translation>
    </message>
    <message>
        <source>Take the shim out and put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Verwijder het vulplaatje en leg %1 onder bek 2 en %2 onder bek 3.</translation>
    </message>
    <message>
        <source>Put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Leg %1 onder bek 2 en %2 onder bek 3.</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Het dikste vulplaatje waarbij het werkstuk nog vastzit: %1</translation>
    </message>
    <message>
        <source>With a shim that thick the part falls through: check the shim used.</source>
        <translation>Met zo&apos;n dik vulplaatje valt het werkstuk eruit: controleer het gebruikte vulplaatje.</translation>
    </message>
    <message>
        <source>The stock has too many blades, too fine, to search through.</source>
        <translation>De voorraad heeft te veel bladen, te fijn verdeeld, om te doorzoeken.</translation>
    </message>
    <message>
        <source>The stack is exactly the %1 wanted</source>
        <translation>De stapel is precies de gewenste %1</translation>
    </message>
    <message>
        <source>The stack is %1 over the %2 wanted</source>
        <translation>De stapel is %1 dikker dan de gewenste %2</translation>
    </message>
    <message>
        <source>The stack is %1 under the %2 wanted</source>
        <translation>De stapel is %1 dunner dan de gewenste %2</translation>
    </message>
    <message>
        <source>; no stack is within %1 of it, this is the nearest</source>
        <translation>; geen stapel ligt binnen %1 ervan, dit is de dichtstbijzijnde</translation>
    </message>
    <message>
        <source>; it gives an offset of %1, with the chuck&apos;s error %2.</source>
        <translation>; daarmee wordt de excentriciteit %1, met de fout van de klauwplaat %2.</translation>
    </message>
    <message>
        <source>; the part falls through with it.</source>
        <translation>; daarmee valt het werkstuk eruit.</translation>
    </message>
    <message>
        <source>Set-up card: correct from a dial reading</source>
        <translation>Opspankaart: corrigeren met de meetklok</translation>
    </message>
    <message>
        <source>Offset wanted %1, packing one jaw.</source>
        <translation>Gewenste excentriciteit %1, vulplaatje onder één bek.</translation>
    </message>
    <message>
        <source>Shim used %1, dial reading %2 (total swing).</source>
        <translation>Gebruikt vulplaatje %1, meetklokwaarde %2 (totale uitslag).</translation>
    </message>
    <message>
        <source>The part runs at an offset of %1; the chuck&apos;s error is %2.</source>
        <translation>Het werkstuk loopt met een excentriciteit van %1; de fout van de klauwplaat is %2.</translation>
    </message>
    <message>
        <source>Jaw 1, the one packed</source>
        <translation>Bek 1, met vulplaatje</translation>
    </message>
    <message>
        <source>Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.</source>
        <translation>Zonder vulplaatje zet de klauwplaat alleen het werkstuk al %1 uit het midden, weg van de bek met het vulplaatje, verder dan de gewenste %2: geen vulplaatje onder deze bek kan die excentriciteit geven.</translation>
    </message>
    <message>
        <source>The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.</source>
        <extracomment>Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the shim gives by the calculation, %2 the offset the reading says the part runs at</extracomment>
        <translation>Het gebruikte vulplaatje geeft op zichzelf een excentriciteit van %1, en de meting zet het werkstuk op %2: dat kan niet. Controleer de opspanning (het vulplaatje, de klauw waaronder het zit, de meetklok op het werkstuk) en meet opnieuw.</translation>
    </message>
    <message>
        <source>No shim under this jaw works: it would have to pack for an offset of %1</source>
        <extracomment>The shim to use when the one needed lets the part fall through; %1 the offset it would pack for</extracomment>
        <translation>Geen vulplaatje onder deze bek werkt: het zou moeten vullen voor een excentriciteit van %1</translation>
    </message>
    <message>
        <source>None until the shim used holds the part</source>
        <extracomment>The shim to use when the part falls through with the shim used itself</extracomment>
        <translation>Geen, zolang het gebruikte vulplaatje het werkstuk niet houdt</translation>
    </message>
    <message>
        <source>No shim under this jaw works</source>
        <extracomment>The shim to use when the chuck alone sets the part further off than wanted</extracomment>
        <translation>Geen vulplaatje onder deze bek werkt</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TForm1</name>
    <message>
        <source>Inch</source>
        <extracomment>The calculator&apos;s unit choice: inch (the other choice is mm)</extracomment>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Copy result</source>
        <extracomment>The right-click menu&apos;s item that copies the packing thickness shown</extracomment>
        <translation>Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Shim chart…</source>
        <translation>Vulplaatjestabel…</translation>
    </message>
    <message>
        <source>Correct from a dial reading…</source>
        <translation>Corrigeren met de meetklok…</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Vulplaatjes onder elke bek…</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The right-click menu&apos;s submenu that lists the languages, each in its own name</extracomment>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The last item of the calculator&apos;s menus: opens the guide&apos;s page on this window in the browser</extracomment>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message>
        <source>Give the first offset, the last and the step.</source>
        <translation>Geef de eerste en de laatste excentriciteit en de stapgrootte op.</translation>
    </message>
    <message>
        <source>The step must be more than 0.</source>
        <translation>De stapgrootte moet groter zijn dan 0.</translation>
    </message>
    <message>
        <source>The first offset must not be above the last.</source>
        <translation>De eerste excentriciteit mag niet groter zijn dan de laatste.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the chart as a file to print elsewhere.</source>
        <translation>Er is geen printer geïnstalleerd. Met ‘Opslaan als PDF’ bewaart u de tabel als bestand om elders af te drukken.</translation>
    </message>
    <message>
        <source>Shim chart.pdf</source>
        <extracomment>The file name the PDF is first offered under</extracomment>
        <translation>Vulplaatjestabel.pdf</translation>
    </message>
    <message>
        <source>Shim chart</source>
        <translation>Vulplaatjestabel</translation>
    </message>
    <message>
        <source>Replaces the stock with a common set; asks first</source>
        <translation>Vervangt de voorraad door een gangbare set; vraagt eerst om bevestiging</translation>
    </message>
    <message>
        <source>Start from a set</source>
        <translation>Beginnen met een set</translation>
    </message>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>Beginset voelermaat: %n blad, %1 tot %2</numerusform>
            <numerusform>Beginset voelermaat: %n bladen, %1 tot %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Metrische voelermaat: %n blad, %1 tot %2</numerusform>
            <numerusform>Metrische voelermaat: %n bladen, %1 tot %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Inch-voelermaat: %n blad, %1 tot %2</numerusform>
            <numerusform>Inch-voelermaat: %n bladen, %1 tot %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Metrische eindmaten: %n stuk, %1 tot %2</numerusform>
            <numerusform>Metrische eindmaten: %n stuks, %1 tot %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>Dit bereik heeft meer dan %1 rij: kies een grotere stapgrootte.</numerusform>
            <numerusform>Dit bereik heeft meer dan %1 rijen: kies een grotere stapgrootte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>Uw voorraad van %n blad vervangen door deze set?
%1</numerusform>
            <numerusform>Uw voorraad van %n bladen vervangen door deze set?
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Working out the stack of blades for each row…</source>
        <extracomment>Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart</extracomment>
        <translation>De stapel voor elke rij wordt berekend…</translation>
    </message>
    <message>
        <source>Give the shim&apos;s thickness, more than 0, to add it.</source>
        <extracomment>Under the shim entry when Add is pressed with no thickness, or 0, in it</extracomment>
        <translation>Geef de dikte van het vulplaatje op, meer dan 0, om het toe te voegen.</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 already.</source>
        <extracomment>Under the shim entry when Set count asks for as many as are held already: &quot;0.050mm × 2&quot;, as the × box beside the entry counts</extracomment>
        <translation>De voorraad bevat al %1 × %2.</translation>
    </message>
    <message>
        <source>The stock holds %1 different shims, as many as a chart lists: remove one first.</source>
        <extracomment>Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds</extracomment>
        <translation>De voorraad bevat %1 verschillende vulplaatjes, zoveel als een tabel toont: verwijder er eerst een.</translation>
    </message>
    <message>
        <source>Select the shims to remove in the table first.</source>
        <extracomment>Under the shim entry when Remove is pressed with no row of the table selected</extracomment>
        <translation>Selecteer eerst in de tabel de vulplaatjes die u wilt verwijderen.</translation>
    </message>
    <message>
        <source>Adds as many of the shim as given to those the stock holds</source>
        <translation>Voegt zoveel van het vulplaatje als opgegeven aan de voorraad toe</translation>
    </message>
    <message>
        <source>Makes the stock hold exactly as many of the shim as given</source>
        <translation>De voorraad bevat daarna precies zoveel van het vulplaatje als opgegeven</translation>
    </message>
    <message>
        <source>That would make %1 × %2: a stock holds at most %3 of one shim.</source>
        <extracomment>Under the shim entry when Add would make more of one shim than a stock holds: &quot;0.050mm × 1000&quot;, then 999</extracomment>
        <translation>Dat zou %1 × %2 worden: een voorraad bevat hoogstens %3 van één vulplaatje.</translation>
    </message>
</context>
</TS>
