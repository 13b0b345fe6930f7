<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ChartPage</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Paket (%1)</translation>
    </message>
    <message>
        <source>Stack&apos;s offset (%1)</source>
        <translation>Paketversatz (%1)</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>too many blades to search</source>
        <translation>zu viele Blätter zum Durchsuchen</translation>
    </message>
</context>
<context>
    <name>DialCorrection</name>
    <message>
        <source>Correct from a dial reading</source>
        <translation>Mit der Messuhr korrigieren</translation>
    </message>
    <message>
        <source>Part, jaws and offset wanted</source>
        <translation>Werkstück, Backen und gewünschter Versatz</translation>
    </message>
    <message>
        <source>Shim used</source>
        <translation>Verwendete Beilage</translation>
    </message>
    <message>
        <source>Dial reading (total swing)</source>
        <translation>Messuhr (Gesamtausschlag)</translation>
    </message>
    <message>
        <source>Dial reading</source>
        <translation>Messuhranzeige</translation>
    </message>
    <message>
        <source>What the reading says</source>
        <translation>Was die Messung ergibt</translation>
    </message>
    <message>
        <source>The part runs at an offset of</source>
        <translation>Das Werkstück läuft mit einem Versatz von</translation>
    </message>
    <message>
        <source>Offset the part runs at</source>
        <translation>Versatz, mit dem das Werkstück läuft</translation>
    </message>
    <message>
        <source>The chuck&apos;s error</source>
        <translation>Fehler des Futters</translation>
    </message>
    <message>
        <source>Chuck&apos;s error</source>
        <translation>Fehler des Futters</translation>
    </message>
    <message>
        <source>Shim to use instead</source>
        <translation>Stattdessen zu verwendende Beilage</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Begründung</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Beilagen unter beliebigen Backen…</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Beilagen unter beliebigen Backen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>How the stack is chosen</source>
        <translation>Wie das Paket gewählt wird</translation>
    </message>
    <message>
        <source>Its stack from the drawer</source>
        <translation>Paket dafür aus der Schublade</translation>
    </message>
    <message>
        <source>Its stack of blades</source>
        <translation>Blätterpaket dafür</translation>
    </message>
    <message>
        <source>Where the stack puts the part</source>
        <translation>Wohin das Paket das Werkstück versetzt</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Einrichtekarte drucken</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Einrichtekarte als PDF speichern</translation>
    </message>
    <message>
        <source>Check the set-up</source>
        <translation>Aufspannung prüfen</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Packing thickness</source>
        <translation>Beilagendicke</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <translation>Werkstück-Ø</translation>
    </message>
    <message>
        <source>Offset required</source>
        <translation>Soll-Versatz</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <translation>Backenbreite</translation>
    </message>
    <message>
        <source>Packing thickness result</source>
        <translation>Ergebnis Beilagendicke</translation>
    </message>
    <message>
        <source>Set-up illustration</source>
        <translation>Skizze der Aufspannung</translation>
    </message>
    <message>
        <source>Compliments of </source>
        <translation>Überreicht von </translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Website des Herstellers</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Part diameter</source>
        <translation>Werkstückdurchmesser</translation>
    </message>
    <message>
        <source>Jaw width</source>
        <translation>Backenbreite</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The calculator&apos;s button that opens the menu of every tool</extracomment>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About</source>
        <translation>Über Kestrova</translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Website des Herstellers</translation>
    </message>
    <message>
        <source>My thanks to</source>
        <translation>Mein Dank gilt</translation>
    </message>
    <message>
        <source>Credited person&apos;s web page</source>
        <translation>Webseite des Urhebers der Gleichung</translation>
    </message>
    <message>
        <source>for the use of his equation</source>
        <translation>für seine Gleichung,</translation>
    </message>
    <message>
        <source>behind this software.</source>
        <translation>auf der diese Software beruht.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Lizenz und Gewährleistung

Diese Software wurde Ihnen kostenlos
überlassen. Sie wird „wie besehen“
bereitgestellt, ohne ausdrückliche oder
stillschweigende Gewährleistung jeder
Art, einschließlich, aber nicht
beschränkt auf die stillschweigende
Gewährleistung der Eignung für einen
bestimmten Zweck. Das gesamte Risiko
hinsichtlich Qualität und Leistung
tragen Sie.

Sie verwenden diese Software nach
eigenem Ermessen und auf eigenes
Risiko. Sie allein sind dafür
verantwortlich, ihre Ergebnisse zu
prüfen, bevor Sie sich bei einer Arbeit
darauf verlassen. Der Autor kann diese
Software und ihre Dokumentation
jederzeit und ohne Ankündigung ändern.

Der Autor übernimmt keine Gewähr dafür,
1. dass die Software Ihre Anforderungen
   erfüllt;
2. dass die Software sicher oder
   fehlerfrei ist;
3. dass die mit ihr erzielten Ergebnisse
   wirksam, genau oder zuverlässig sind;
4. dass ihre Qualität Ihren Erwartungen
   entspricht.</translation>
    </message>
    <message>
        <source>Licence and warranty</source>
        <translation>Lizenz und Gewährleistung</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the box that says the guide could not be shown (Help, F1)</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The guide is not installed with this copy of Kestrova. It was looked for in:
%1</source>
        <extracomment>Shown for Help (F1) when the guide&apos;s pages are not found; %1 lists the folders looked in, one a line</extracomment>
        <translation>Die Anleitung ist mit dieser Kopie von Kestrova nicht installiert. Gesucht wurde in:
%1</translation>
    </message>
    <message>
        <source>No web browser opened the guide. Open this page in one:
%1</source>
        <extracomment>Shown for Help (F1) when no web browser opened the guide&apos;s page; %1 is the page&apos;s file, to open by hand</extracomment>
        <translation>Kein Webbrowser hat die Anleitung geöffnet. Öffnen Sie diese Seite in einem:
%1</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>Offset Required</source>
        <extracomment>The illustration&apos;s caption at the arrow of the offset, above the part</extracomment>
        <translation>Soll-Versatz</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>The illustration&apos;s caption for the packing, first of two lines</extracomment>
        <translation>Beilagen-</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The illustration&apos;s caption for the packing, second of two lines</extracomment>
        <translation>dicke</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <extracomment>The illustration&apos;s caption under the jaw</extracomment>
        <translation>Backenbreite</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <extracomment>The illustration&apos;s caption under the part</extracomment>
        <translation>Werkstück-Ø</translation>
    </message>
</context>
<context>
    <name>PaperOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <extracomment>Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF</extracomment>
        <translation>Die Seiten werden gesetzt…</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <extracomment>Shown while the pages of a long shim chart are printed or saved as a PDF</extracomment>
        <translation>Seite %1 von %2…</translation>
    </message>
</context>
<context>
    <name>SetUpCard</name>
    <message>
        <source>Jaw</source>
        <translation>Backe</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Beilage</translation>
    </message>
    <message>
        <source>Stack of blades</source>
        <translation>Blätterpaket</translation>
    </message>
    <message>
        <source>Stack off the shim by</source>
        <translation>Abweichung von der Beilage</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2, in %3.</source>
        <translation>Werkstückdurchmesser %1, Backenbreite %2, in %3.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere.</source>
        <translation>Es ist kein Drucker eingerichtet. „Als PDF speichern“ legt die Einrichtekarte als Datei ab, die Sie anderswo drucken können.</translation>
    </message>
    <message>
        <source>Set-up card.pdf</source>
        <translation>Einrichtekarte.pdf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under the heading of a set-up card that takes more than one page</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ShimChart</name>
    <message>
        <source>Shim chart</source>
        <translation>Beilagentabelle</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Werkstück und Backen</translation>
    </message>
    <message>
        <source>Packing for each offset</source>
        <translation>Beilage für jeden Versatz</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>First offset</source>
        <translation>Erster Versatz</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Last offset</source>
        <translation>Letzter Versatz</translation>
    </message>
    <message>
        <source>step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Offset step</source>
        <translation>Schrittweite des Versatzes</translation>
    </message>
    <message>
        <source>Offset for each shim of your stock</source>
        <translation>Versatz für jede Ihrer Beilagen</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Beilage</translation>
    </message>
    <message>
        <source>Shim thickness to add</source>
        <translation>Dicke der hinzuzufügenden Beilage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add shim</source>
        <translation>Beilage hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove selected shims</source>
        <translation>Ausgewählte Beilagen entfernen</translation>
    </message>
    <message>
        <source>Offset for each packing</source>
        <translation>Versatz für jede Beilage</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy both tables</source>
        <translation>Beide Tabellen kopieren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column title with its unit: &quot;Offset (mm)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falls through</source>
        <extracomment>A chart cell past the fall-through limit: the part slips out between the unpacked jaws</extracomment>
        <translation>fällt durch</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Werkstückdurchmesser %1, Backenbreite %2</translation>
    </message>
    <message>
        <source>The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).</source>
        <translation>Über einem Versatz von %1 (Beilage %2) fällt das Werkstück zwischen den Backen ohne Beilage durch.</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column titles: the part&apos;s offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)</extracomment>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Beilage</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Umlauf-Ø</translation>
    </message>
    <message>
        <source>%1, in %2. %3</source>
        <extracomment>The printed chart&apos;s second line: the part and jaws, the unit, the date</extracomment>
        <translation>%1, in %2. %3</translation>
    </message>
    <message>
        <source>How each stack is chosen</source>
        <translation>Wie jedes Paket gewählt wird</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>How many of the shim</source>
        <translation>Anzahl dieser Beilage</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Beginnen mit…</translation>
    </message>
    <message>
        <source>Start the stock from a common set</source>
        <translation>Bestand mit einem üblichen Satz beginnen</translation>
    </message>
    <message>
        <source>How many of this shim to add, or to hold with Set count</source>
        <translation>Wie viele dieser Beilage hinzuzufügen oder mit „Anzahl setzen“ festzulegen sind</translation>
    </message>
    <message>
        <source>Set count</source>
        <translation>Anzahl setzen</translation>
    </message>
    <message>
        <source>Set how many of the shim the stock holds</source>
        <translation>Festlegen, wie viele dieser Beilage der Bestand enthält</translation>
    </message>
</context>
<context>
    <name>ShimsOnAnyJaw</name>
    <message>
        <source>Shims on any jaw</source>
        <translation>Beilagen unter beliebigen Backen</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Werkstück und Backen</translation>
    </message>
    <message>
        <source>Offset wanted</source>
        <translation>Gewünschter Versatz</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Toward (degrees)</source>
        <translation>Richtung (Grad)</translation>
    </message>
    <message>
        <source>Toward, in degrees</source>
        <translation>Richtung in Grad</translation>
    </message>
    <message>
        <source>Quick choice</source>
        <translation>Schnellwahl</translation>
    </message>
    <message>
        <source>Quick choice of direction</source>
        <translation>Schnellwahl der Richtung</translation>
    </message>
    <message>
        <source>Dial reading (to true up or correct)</source>
        <translation>Messuhr (zum Ausrichten oder Korrigieren)</translation>
    </message>
    <message>
        <source>Shims in use</source>
        <translation>Eingelegte Beilagen</translation>
    </message>
    <message>
        <source>Shim in use under jaw 1</source>
        <translation>Eingelegte Beilage unter Backe 1</translation>
    </message>
    <message>
        <source>Shim in use under jaw 2</source>
        <translation>Eingelegte Beilage unter Backe 2</translation>
    </message>
    <message>
        <source>Shim in use under jaw 3</source>
        <translation>Eingelegte Beilage unter Backe 3</translation>
    </message>
    <message>
        <source>Use the shims shown</source>
        <translation>Angezeigte Beilagen übernehmen</translation>
    </message>
    <message>
        <source>Total swing</source>
        <translation>Gesamtausschlag</translation>
    </message>
    <message>
        <source>Dial reading, total swing</source>
        <translation>Messuhr, Gesamtausschlag</translation>
    </message>
    <message>
        <source>Highest at (degrees)</source>
        <translation>Höchster Punkt bei (Grad)</translation>
    </message>
    <message>
        <source>Where the dial reads highest, in degrees</source>
        <translation>Wo die Messuhr am höchsten anzeigt, in Grad</translation>
    </message>
    <message>
        <source>Shims to use</source>
        <translation>Zu verwendende Beilagen</translation>
    </message>
    <message>
        <source>Jaw 1</source>
        <translation>Backe 1</translation>
    </message>
    <message>
        <source>Shim under jaw 1</source>
        <translation>Beilage unter Backe 1</translation>
    </message>
    <message>
        <source>Jaw 2</source>
        <translation>Backe 2</translation>
    </message>
    <message>
        <source>Shim under jaw 2</source>
        <translation>Beilage unter Backe 2</translation>
    </message>
    <message>
        <source>Jaw 3</source>
        <translation>Backe 3</translation>
    </message>
    <message>
        <source>Shim under jaw 3</source>
        <translation>Beilage unter Backe 3</translation>
    </message>
    <message>
        <source>What is missing or wrong</source>
        <translation>Was fehlt oder falsch ist</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The chuck face, with the part and the shims</source>
        <translation>Die Stirnseite des Futters mit Werkstück und Beilagen</translation>
    </message>
    <message>
        <source>Stack under jaw 1</source>
        <translation>Paket unter Backe 1</translation>
    </message>
    <message>
        <source>Stack under jaw 2</source>
        <translation>Paket unter Backe 2</translation>
    </message>
    <message>
        <source>Stack under jaw 3</source>
        <translation>Paket unter Backe 3</translation>
    </message>
    <message>
        <source>Where the stacks put the part&apos;s centre</source>
        <translation>Wohin die Pakete die Werkstückmitte setzen</translation>
    </message>
    <message>
        <source>How the stacks are chosen</source>
        <translation>Wie die Pakete gewählt werden</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Einrichtekarte drucken</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Einrichtekarte als PDF speichern</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Cannot load skin %1: %2</source>
        <translation>Das Design %1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Cannot use skin %1: it is not a style sheet Qt can read.</source>
        <translation>Das Design %1 kann nicht verwendet werden: Es ist kein Stylesheet, das Qt lesen kann.</translation>
    </message>
</context>
<context>
    <name>StackText</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>weniger als %1</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>genau</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 zu dick</translation>
    </message>
    <message>
        <source>%1 under</source>
        <translation>%1 zu dünn</translation>
    </message>
    <message>
        <source>%1, none within %2</source>
        <translation>%1, keines auf %2 genau</translation>
    </message>
    <message>
        <source>Each stack is the nearest its shim the stock makes.</source>
        <translation>Jedes Paket trifft seine Beilage so genau, wie der Bestand es zulässt.</translation>
    </message>
    <message>
        <source>Each stack is the fewest blades within %1 of its shim, or the nearest where none is.</source>
        <translation>Jedes Paket besteht aus den wenigsten Blättern, die seine Beilage auf %1 genau treffen; wo keines das schafft, ist es das nächstliegende.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A blade taken more than once in a stack, and how many times: &quot;0.050mm × 199&quot;</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>⚠ The stack misses by %1: the nearest the drawer holds</source>
        <extracomment>A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ Der Stapel verfehlt um %1: der nächste, den die Schublade hergibt</translation>
    </message>
    <message>
        <source>⚠ misses by %1</source>
        <extracomment>After a chart&apos;s stack far from its packing; the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ verfehlt um %1</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>inch</source>
        <extracomment>The inch&apos;s name in a column title or a label, &quot;Offset (inch)&quot;, and after an entry, &quot;Stacks within [0.002] inch&quot;: a word or an abbreviation that reads in both, as &quot;mm&quot; does</extracomment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>inches</source>
        <extracomment>The inch&apos;s name after &quot;in&quot; in a sentence: &quot;Part diameter 2.000&quot;, jaw width 0.500&quot;, in inches.&quot;</extracomment>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through unpacked jaws.</source>
        <extracomment>The fall-through warning, two lines: the part slips out between the two jaws that have no shim</extracomment>
        <translation>Bei diesen Einstellungen<byte value="xd"/>kann das Werkstück zwischen den Backen ohne Beilage durchfallen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Skip to the tool</source>
        <translation>Zum Werkzeug springen</translation>
    </message>
    <message>
        <source>This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.</source>
        <translation>Dieser Browser speichert Ihre Eingaben nicht (sein Speicher ist voll oder abgeschaltet): Sie gehen verloren, wenn die Seite geschlossen wird. Die Ergebnisse sind davon nicht betroffen.</translation>
    </message>
    <message>
        <source>%1: not a length. Type digits with one decimal separator, such as 12.7.</source>
        <translation>%1: keine Länge. Geben Sie Ziffern mit einem Dezimaltrennzeichen ein, etwa 12,7.</translation>
    </message>
    <message>
        <source>%1: at most %2.</source>
        <translation>%1: höchstens %2.</translation>
    </message>
    <message>
        <source>The largest offset that holds the part: %1</source>
        <translation>Größter Versatz, bei dem das Werkstück hält: %1</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Dickste Beilage, bei der das Werkstück hält: %1</translation>
    </message>
    <message>
        <source>Offset from a packing</source>
        <translation>Versatz aus einer Beilage</translation>
    </message>
    <message>
        <source>Stacks of blades</source>
        <translation>Pakete aus Blättern</translation>
    </message>
    <message>
        <source>Thickness wanted</source>
        <translation>Gewünschte Dicke</translation>
    </message>
    <message>
        <source>Empty: the nearest stack.</source>
        <translation>Leer: das nächstliegende Paket.</translation>
    </message>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>Aus Ihrer Schublade mit %n Blatt.</numerusform>
            <numerusform>Aus Ihrer Schublade mit %n Blättern.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your drawer</source>
        <translation>Ihre Schublade</translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Ihre Schublade: %n Blatt</numerusform>
            <numerusform>Ihre Schublade: %n Blätter</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep my drawer</source>
        <translation>Meine Schublade behalten</translation>
    </message>
    <message>
        <source>Copy out, paste in</source>
        <translation>Herauskopieren, hineinkopieren</translation>
    </message>
    <message>
        <source>Your drawer as text, for Kestrova on another device</source>
        <translation>Ihre Schublade als Text, für Kestrova auf einem anderen Gerät</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>Selected: copy it with the menu or Ctrl+C.</source>
        <translation>Markiert: Kopieren Sie es über das Menü oder mit Strg+C.</translation>
    </message>
    <message>
        <source>A drawer to paste in</source>
        <translation>Eine Schublade zum Hineinkopieren</translation>
    </message>
    <message>
        <source>Use this drawer</source>
        <translation>Diese Schublade verwenden</translation>
    </message>
    <message>
        <source>The drawer pasted is yours now.</source>
        <translation>Die hineinkopierte Schublade ist jetzt Ihre.</translation>
    </message>
    <message>
        <source>Your drawer is as it was.</source>
        <translation>Ihre Schublade bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.</source>
        <translation>Das ist keine Schublade: Sie beginnt mit mm: oder inch:, wie in mm:0.050;x2;0.100.</translation>
    </message>
    <message>
        <source>%1 is listed twice.</source>
        <translation>%1 steht zweimal darin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: x and a whole number from 1 to 999, straight after a blade.</source>
        <translation>„%1“ ist keine Anzahl: x und eine ganze Zahl von 1 bis 999, direkt nach einem Blatt.</translation>
    </message>
    <message>
        <source>More blades than a drawer holds.</source>
        <translation>Mehr Blätter, als eine Schublade fasst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a thickness: digits with at most one &apos;.&apos;, more than 0.</source>
        <translation>„%1“ ist keine Dicke: Ziffern mit höchstens einem „.“, mehr als 0.</translation>
    </message>
    <message>
        <source>Install on this device</source>
        <translation>Auf diesem Gerät installieren</translation>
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
        <translation>Der Browser hat das Kopieren nicht erlaubt.</translation>
    </message>
    <message>
        <source>Jaw width: across the jaw&apos;s gripping face. Offset: from the lathe&apos;s axis to the part&apos;s centre, half the dial&apos;s total swing.</source>
        <extracomment>Under the calculator&apos;s entries: what the jaw width and the offset are</extracomment>
        <translation>Backenbreite: quer über die Spannfläche der Backe. Versatz: von der Drehachse bis zur Werkstückmitte, die Hälfte des Gesamtausschlags der Messuhr.</translation>
    </message>
    <message>
        <source>A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part&apos;s centre off the lathe&apos;s axis by the offset.</source>
        <extracomment>The set-up drawing&apos;s description, read by a screen reader</extracomment>
        <translation>Ein Dreibackenfutter von vorn: Das Werkstück liegt an zwei Backen an, die Beilage liegt zwischen dem Werkstück und der dritten Backe und setzt die Werkstückmitte um den Versatz neben die Drehachse.</translation>
    </message>
    <message>
        <source>Set-up card: packing thickness</source>
        <translation>Einrichtekarte: Beilagendicke</translation>
    </message>
    <message>
        <source>Fill in %1 first: the set-up card is printed once it is complete.</source>
        <extracomment>Under the Print button when an entry the set-up card needs is empty; %1 lists the entries&apos; labels</extracomment>
        <translation>Geben Sie zuerst %1 ein: Die Einrichtekarte wird gedruckt, sobald sie vollständig ist.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help on %1</source>
        <translation>Hilfe zu %1</translation>
    </message>
    <message>
        <source>Back to Kestrova</source>
        <translation>Zurück zu Kestrova</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Zurück zu: %1</translation>
    </message>
    <message>
        <source>Set the count</source>
        <translation>Anzahl setzen</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 now.</source>
        <translation>Der Bestand enthält jetzt %1 × %2.</translation>
    </message>
    <message>
        <source>How many: a whole number from 1 to %1.</source>
        <translation>Anzahl: eine ganze Zahl von 1 bis %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::ShimsOnAnyJawWindow</name>
    <message>
        <source>Away from jaw 1 (180°)</source>
        <translation>Weg von Backe 1 (180°)</translation>
    </message>
    <message>
        <source>Toward jaw 1 (0°)</source>
        <translation>Zu Backe 1 hin (0°)</translation>
    </message>
    <message>
        <source>Away from jaw 2 (300°)</source>
        <translation>Weg von Backe 2 (300°)</translation>
    </message>
    <message>
        <source>Toward jaw 2 (120°)</source>
        <translation>Zu Backe 2 hin (120°)</translation>
    </message>
    <message>
        <source>Away from jaw 3 (60°)</source>
        <translation>Weg von Backe 3 (60°)</translation>
    </message>
    <message>
        <source>Toward jaw 3 (240°)</source>
        <translation>Zu Backe 3 hin (240°)</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120° clockwise from jaw 1; angles run the same way from jaw 1.</source>
        <translation>Werkstückdurchmesser %1, Backenbreite %2. Mit Blick auf das Futter liegt Backe 2 um 120° im Uhrzeigersinn nach Backe 1; Winkel zählen ebenso ab Backe 1.</translation>
    </message>
    <message>
        <source>Offset (%1)</source>
        <translation>Versatz (%1)</translation>
    </message>
    <message>
        <source>Shims in use (%1)</source>
        <translation>Eingelegte Beilagen (%1)</translation>
    </message>
    <message>
        <source>Total swing (%1)</source>
        <translation>Gesamtausschlag (%1)</translation>
    </message>
    <message>
        <source>Enter the part&apos;s diameter and the jaw width in the calculator first.</source>
        <translation>Geben Sie zuerst im Rechner den Werkstückdurchmesser und die Backenbreite ein.</translation>
    </message>
    <message>
        <source>Angles are degrees from 0 to 360.</source>
        <translation>Winkel werden in Grad von 0 bis 360 angegeben.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Geben Sie den Gesamtausschlag der Messuhr ein.</translation>
    </message>
    <message>
        <source>Enter where the dial reads highest, in degrees or by clicking the part&apos;s rim on the drawing.</source>
        <translation>Geben Sie an, wo die Messuhr am höchsten anzeigt: in Grad oder per Klick auf den Werkstückrand in der Zeichnung.</translation>
    </message>
    <message>
        <source>Enter the shims in use under each jaw (0 where there is none).</source>
        <translation>Geben Sie die eingelegten Beilagen unter jeder Backe ein (0, wo keine liegt).</translation>
    </message>
    <message>
        <source>Enter the offset and its direction, or a dial reading to true the part up.</source>
        <translation>Geben Sie den Versatz und seine Richtung ein, oder eine Messuhranzeige, um das Werkstück auszurichten.</translation>
    </message>
    <message>
        <source>Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.</source>
        <translation>Geben Sie die Richtung des Versatzes ein: in Grad, per Schnellwahl oder per Klick in die Zeichnung.</translation>
    </message>
    <message>
        <source>With the dial&apos;s reading: the chuck&apos;s error taken off.</source>
        <translation>Mit der Messuhranzeige: der Fehler des Futters ist abgezogen.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws: to run where wanted, with the chuck&apos;s error taken off, it must be packed %1 toward %2°; the largest offset in that direction that still holds it: %3.</source>
        <translation>Das Werkstück würde zwischen den Backen herausfallen: Um wie gewünscht zu laufen, muss es nach Abzug des Futterfehlers um %1 in Richtung %2° versetzt werden; der größte Versatz in dieser Richtung, der es noch hält: %3.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws. The largest offset toward %1° that still holds it: %2.</source>
        <translation>Das Werkstück würde zwischen den Backen herausfallen. Der größte Versatz in Richtung %1°, der es noch hält: %2.</translation>
    </message>
    <message>
        <source>The shims in use would not hold the part: check them.</source>
        <translation>Die eingelegten Beilagen würden das Werkstück nicht halten: Bitte prüfen Sie sie.</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Beilagen unter beliebigen Backen</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Werkstückdurchmesser %1, Backenbreite %2</translation>
    </message>
    <message>
        <source>Offset %1 toward %2°</source>
        <translation>Versatz %1 in Richtung %2°</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, shims in use %3, %4, %5</source>
        <translation>Messuhranzeige %1, höchster Punkt bei %2°, eingelegte Beilagen %3, %4, %5</translation>
    </message>
    <message>
        <source>Jaw %1: %2</source>
        <translation>Backe %1: %2</translation>
    </message>
    <message>
        <source>Too many blades, too fine, to search through.</source>
        <translation>Zu viele Blätter, zu fein abgestuft, um sie zu durchsuchen.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The stacks would not hold the part.</source>
        <translation>Die Pakete würden das Werkstück nicht halten.</translation>
    </message>
    <message>
        <source>The stacks put the part&apos;s centre at an offset of %1 toward %2°, %3 from where it was wanted.</source>
        <translation>Die Pakete setzen die Werkstückmitte auf einen Versatz von %1 in Richtung %2°, %3 von der gewünschten Stelle entfernt.</translation>
    </message>
    <message>
        <source>Set-up card: shims on any jaw</source>
        <translation>Einrichtekarte: Beilagen unter beliebigen Backen</translation>
    </message>
    <message>
        <source>Offset wanted %1 toward %2° (from jaw 1, clockwise looking at the chuck face).</source>
        <translation>Gewünschter Versatz %1 in Richtung %2° (ab Backe 1, im Uhrzeigersinn mit Blick auf das Futter).</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, with %3, %4 and %5 under jaws 1, 2 and 3.</source>
        <translation>Messuhranzeige %1, höchster Punkt bei %2°, mit %3, %4 und %5 unter den Backen 1, 2 und 3.</translation>
    </message>
    <message>
        <source>Wanted: the part trued up.</source>
        <translation>Gewünscht: das Werkstück ausgerichtet.</translation>
    </message>
    <message>
        <source>Jaw %1</source>
        <translation>Backe %1</translation>
    </message>
    <message>
        <source>no shim</source>
        <translation>keine Beilage</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck&apos;s error taken off, the part must be packed %3 toward %4°; the largest offset in that direction before they meet: %5.</source>
        <extracomment>Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Die Beilagen unter den Backen %1 und %2 würden aneinanderstoßen: Um wie gewünscht zu laufen, muss das Werkstück nach Abzug des Futterfehlers um %3 in Richtung %4° versetzt werden; der größte Versatz in dieser Richtung, bevor sie aneinanderstoßen: %5.</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet. The largest offset toward %3° before they meet: %4.</source>
        <extracomment>Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Die Beilagen unter den Backen %1 und %2 würden aneinanderstoßen. Der größte Versatz in Richtung %3°, bevor sie aneinanderstoßen: %4.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::StackToleranceChoice</name>
    <message>
        <source>Stacks within</source>
        <translation>Pakete innerhalb</translation>
    </message>
    <message>
        <source>Unticked, each stack is the nearest the shim; ticked, the fewest blades within the tolerance</source>
        <translation>Nicht angehakt: jedes Paket so nah wie möglich an der Beilage; angehakt: die wenigsten Blätter innerhalb der Toleranz</translation>
    </message>
    <message>
        <source>Stacks within a tolerance</source>
        <translation>Pakete innerhalb einer Toleranz</translation>
    </message>
    <message>
        <source>Tolerance of a stack</source>
        <translation>Toleranz eines Pakets</translation>
    </message>
    <message>
        <source>Unit of the tolerance</source>
        <extracomment>Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window&apos;s unit</extracomment>
        <translation>Einheit der Toleranz</translation>
    </message>
    <message>
        <source>The unit the tolerance is in, whatever the window&apos;s unit</source>
        <extracomment>The tooltip of the unit beside the tolerance of a stack</extracomment>
        <translation>Die Einheit der Toleranz, unabhängig von der Einheit des Fensters</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TChuckDrawing</name>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>runs now</source>
        <translation>läuft jetzt</translation>
    </message>
    <message>
        <source>with the shims shown</source>
        <translation>mit den angezeigten Beilagen</translation>
    </message>
    <message>
        <source>Offset and shims drawn %1× larger</source>
        <translation>Versatz und Beilagen %1× größer gezeichnet</translation>
    </message>
    <message>
        <source>where the stacks put its centre</source>
        <translation>wohin die Pakete die Mitte setzen</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TDialCorrection</name>
    <message>
        <source>Part diameter %1, jaw width %2.
Offset wanted %3.</source>
        <translation>Werkstückdurchmesser %1, Backenbreite %2.
Gewünschter Versatz %3.</translation>
    </message>
    <message>
        <source>Shim used (%1)</source>
        <translation>Verwendete Beilage (%1)</translation>
    </message>
    <message>
        <source>Dial reading, total swing (%1)</source>
        <extracomment>The dial indicator&apos;s total swing (total indicator reading) over a turn of the chuck</extracomment>
        <translation>Messuhr, Gesamtausschlag (%1)</translation>
    </message>
    <message>
        <source>Enter the shim used and the dial&apos;s total swing.</source>
        <translation>Geben Sie die verwendete Beilage und den Gesamtausschlag der Messuhr ein.</translation>
    </message>
    <message>
        <source>Enter the shim used.</source>
        <translation>Geben Sie die verwendete Beilage ein.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Geben Sie den Gesamtausschlag der Messuhr ein.</translation>
    </message>
    <message>
        <source>That shim packs for an offset of %1; with the chuck&apos;s error the part runs at %2.</source>
        <translation>Diese Beilage ergibt rechnerisch einen Versatz von %1; mit dem Fehler des Futters läuft das Werkstück dann mit %2.</translation>
    </message>
    <message>
        <source>The reading gives the offset wanted: keep the shim.</source>
        <translation>Die Messung ergibt den gewünschten Versatz: Behalten Sie die Beilage.</translation>
    </message>
    <message>
        <source>The chuck&apos;s error alone gives the offset wanted: no shim is needed.</source>
        <translation>Der Fehler des Futters allein ergibt den gewünschten Versatz: Es ist keine Beilage nötig.</translation>
    </message>
    <message>
        <source>Take the shim out and put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Nehmen Sie die Beilage heraus und legen Sie %1 unter Backe 2 und %2 unter Backe 3.</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Die dickste Beilage, bei der das Werkstück noch hält: %1</translation>
    </message>
    <message>
        <source>With a shim that thick the part falls through: check the shim used.</source>
        <translation>Mit einer so dicken Beilage fällt das Werkstück durch: Prüfen Sie die verwendete Beilage.</translation>
    </message>
    <message>
        <source>With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.</source>
        <translation>Ohne Beilage versetzt schon das Futter allein das Werkstück um %1, weg von der zu unterlegenden Backe, weiter als die gewünschten %2: Keine Beilage unter dieser Backe ergibt den Versatz.</translation>
    </message>
    <message>
        <source>Put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Legen Sie %1 unter Backe 2 und %2 unter Backe 3.</translation>
    </message>
    <message>
        <source>The stock has too many blades, too fine, to search through.</source>
        <translation>Der Bestand hat zu viele Blätter, zu fein abgestuft, um ihn zu durchsuchen.</translation>
    </message>
    <message>
        <source>The stack is exactly the %1 wanted</source>
        <translation>Das Paket hat genau die gewünschten %1</translation>
    </message>
    <message>
        <source>The stack is %1 over the %2 wanted</source>
        <translation>Das Paket ist %1 dicker als die gewünschten %2</translation>
    </message>
    <message>
        <source>The stack is %1 under the %2 wanted</source>
        <translation>Das Paket ist %1 dünner als die gewünschten %2</translation>
    </message>
    <message>
        <source>; no stack is within %1 of it, this is the nearest</source>
        <translation>; kein Paket trifft sie auf %1 genau, dies ist das nächstliegende</translation>
    </message>
    <message>
        <source>; it gives an offset of %1, with the chuck&apos;s error %2.</source>
        <translation>; es ergibt einen Versatz von %1, mit dem Fehler des Futters %2.</translation>
    </message>
    <message>
        <source>; the part falls through with it.</source>
        <translation>; damit fällt das Werkstück durch.</translation>
    </message>
    <message>
        <source>Set-up card: correct from a dial reading</source>
        <translation>Einrichtekarte: Mit der Messuhr korrigieren</translation>
    </message>
    <message>
        <source>Offset wanted %1, packing one jaw.</source>
        <translation>Gewünschter Versatz %1, Beilage unter einer Backe.</translation>
    </message>
    <message>
        <source>Shim used %1, dial reading %2 (total swing).</source>
        <translation>Verwendete Beilage %1, Messuhranzeige %2 (Gesamtausschlag).</translation>
    </message>
    <message>
        <source>The part runs at an offset of %1; the chuck&apos;s error is %2.</source>
        <translation>Das Werkstück läuft mit einem Versatz von %1; der Fehler des Futters beträgt %2.</translation>
    </message>
    <message>
        <source>Jaw 1, the one packed</source>
        <translation>Backe 1, die unterlegte</translation>
    </message>
    <message>
        <source>Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.</source>
        <translation>Ohne Beilage versetzt schon das Futter allein das Werkstück um %1, weg von der unterlegten Backe, weiter als die gewünschten %2: Keine Beilage unter dieser Backe ergibt den Versatz.</translation>
    </message>
    <message>
        <source>The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.</source>
        <extracomment>Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the shim gives by the calculation, %2 the offset the reading says the part runs at</extracomment>
        <translation>Die verwendete Beilage allein ergibt einen Versatz von %1, und die Messung setzt das Werkstück auf %2: Das kann nicht sein. Prüfen Sie die Aufspannung (die Beilage, die Backe darüber, die Messuhr am Werkstück) und messen Sie erneut.</translation>
    </message>
    <message>
        <source>No shim under this jaw works: it would have to pack for an offset of %1</source>
        <extracomment>The shim to use when the one needed lets the part fall through; %1 the offset it would pack for</extracomment>
        <translation>Keine Beilage unter dieser Backe passt: sie müsste für einen Versatz von %1 unterlegen</translation>
    </message>
    <message>
        <source>None until the shim used holds the part</source>
        <extracomment>The shim to use when the part falls through with the shim used itself</extracomment>
        <translation>Keine, solange die verwendete Beilage das Werkstück nicht hält</translation>
    </message>
    <message>
        <source>No shim under this jaw works</source>
        <extracomment>The shim to use when the chuck alone sets the part further off than wanted</extracomment>
        <translation>Keine Beilage unter dieser Backe passt</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TForm1</name>
    <message>
        <source>Inch</source>
        <extracomment>The calculator&apos;s unit choice: inch (the other choice is mm)</extracomment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Copy result</source>
        <extracomment>The right-click menu&apos;s item that copies the packing thickness shown</extracomment>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Shim chart…</source>
        <translation>Beilagentabelle…</translation>
    </message>
    <message>
        <source>Correct from a dial reading…</source>
        <translation>Mit der Messuhr korrigieren…</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Beilagen unter beliebigen Backen…</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The right-click menu&apos;s submenu that lists the languages, each in its own name</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The last item of the calculator&apos;s menus: opens the guide&apos;s page on this window in the browser</extracomment>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message>
        <source>Give the first offset, the last and the step.</source>
        <translation>Geben Sie den ersten und den letzten Versatz und die Schrittweite an.</translation>
    </message>
    <message>
        <source>The step must be more than 0.</source>
        <translation>Die Schrittweite muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The first offset must not be above the last.</source>
        <translation>Der erste Versatz darf nicht größer als der letzte sein.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the chart as a file to print elsewhere.</source>
        <translation>Es ist kein Drucker eingerichtet. „Als PDF speichern“ legt die Tabelle als Datei ab, die Sie anderswo drucken können.</translation>
    </message>
    <message>
        <source>Shim chart.pdf</source>
        <extracomment>The file name the PDF is first offered under</extracomment>
        <translation>Beilagentabelle.pdf</translation>
    </message>
    <message>
        <source>Shim chart</source>
        <translation>Beilagentabelle</translation>
    </message>
    <message>
        <source>Replaces the stock with a common set; asks first</source>
        <translation>Ersetzt den Bestand durch einen üblichen Satz; fragt vorher nach</translation>
    </message>
    <message>
        <source>Start from a set</source>
        <translation>Mit einem Satz beginnen</translation>
    </message>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>Fühlerlehrensatz für den Anfang: %n Blatt, %1 bis %2</numerusform>
            <numerusform>Fühlerlehrensatz für den Anfang: %n Blätter, %1 bis %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Metrischer Fühlerlehrensatz: %n Blatt, %1 bis %2</numerusform>
            <numerusform>Metrischer Fühlerlehrensatz: %n Blätter, %1 bis %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Zoll-Fühlerlehrensatz: %n Blatt, %1 bis %2</numerusform>
            <numerusform>Zoll-Fühlerlehrensatz: %n Blätter, %1 bis %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Metrischer Endmaßsatz: %n Stück, %1 bis %2</numerusform>
            <numerusform>Metrischer Endmaßsatz: %n Stück, %1 bis %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>Dieser Bereich hat mehr als %1 Zeile: Wählen Sie eine größere Schrittweite.</numerusform>
            <numerusform>Dieser Bereich hat mehr als %1 Zeilen: Wählen Sie eine größere Schrittweite.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>Ihren Bestand von %n Blatt durch diesen Satz ersetzen?
%1</numerusform>
            <numerusform>Ihren Bestand von %n Blättern durch diesen Satz ersetzen?
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Working out the stack of blades for each row…</source>
        <extracomment>Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart</extracomment>
        <translation>Das Paket für jede Zeile wird berechnet…</translation>
    </message>
    <message>
        <source>Give the shim&apos;s thickness, more than 0, to add it.</source>
        <extracomment>Under the shim entry when Add is pressed with no thickness, or 0, in it</extracomment>
        <translation>Geben Sie die Dicke der Beilage an, mehr als 0, um sie hinzuzufügen.</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 already.</source>
        <extracomment>Under the shim entry when Set count asks for as many as are held already: &quot;0.050mm × 2&quot;, as the × box beside the entry counts</extracomment>
        <translation>Der Bestand enthält bereits %1 × %2.</translation>
    </message>
    <message>
        <source>The stock holds %1 different shims, as many as a chart lists: remove one first.</source>
        <extracomment>Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds</extracomment>
        <translation>Der Bestand enthält %1 verschiedene Beilagen, so viele wie eine Tabelle aufführt: Entfernen Sie zuerst eine.</translation>
    </message>
    <message>
        <source>Select the shims to remove in the table first.</source>
        <extracomment>Under the shim entry when Remove is pressed with no row of the table selected</extracomment>
        <translation>Wählen Sie zuerst die zu entfernenden Beilagen in der Tabelle aus.</translation>
    </message>
    <message>
        <source>Adds as many of the shim as given to those the stock holds</source>
        <translation>Fügt dem Bestand so viele dieser Beilage hinzu wie angegeben</translation>
    </message>
    <message>
        <source>Makes the stock hold exactly as many of the shim as given</source>
        <translation>Der Bestand enthält danach genau so viele dieser Beilage wie angegeben</translation>
    </message>
    <message>
        <source>That would make %1 × %2: a stock holds at most %3 of one shim.</source>
        <extracomment>Under the shim entry when Add would make more of one shim than a stock holds: &quot;0.050mm × 1000&quot;, then 999</extracomment>
        <translation>Das ergäbe %1 × %2: Ein Bestand enthält höchstens %3 einer Beilage.</translation>
    </message>
</context>
</TS>
