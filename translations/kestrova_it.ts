<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ChartPage</name>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Pacchetto (%1)</translation>
    </message>
    <message>
        <source>Stack&apos;s offset (%1)</source>
        <translation>Eccentr. pacchetto (%1)</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Q.tà</translation>
    </message>
    <message>
        <source>too many blades to search</source>
        <translation>troppe lamine da esaminare</translation>
    </message>
</context>
<context>
    <name>DialCorrection</name>
    <message>
        <source>Correct from a dial reading</source>
        <translation>Correggi con il comparatore</translation>
    </message>
    <message>
        <source>Part, jaws and offset wanted</source>
        <translation>Pezzo, griffe ed eccentricità voluta</translation>
    </message>
    <message>
        <source>Shim used</source>
        <translation>Spessore usato</translation>
    </message>
    <message>
        <source>Dial reading (total swing)</source>
        <translation>Comparatore (escursione totale)</translation>
    </message>
    <message>
        <source>Dial reading</source>
        <translation>Lettura del comparatore</translation>
    </message>
    <message>
        <source>What the reading says</source>
        <translation>Cosa indica la lettura</translation>
    </message>
    <message>
        <source>The part runs at an offset of</source>
        <translation>Il pezzo gira con un&apos;eccentricità di</translation>
    </message>
    <message>
        <source>Offset the part runs at</source>
        <translation>Eccentricità con cui gira il pezzo</translation>
    </message>
    <message>
        <source>The chuck&apos;s error</source>
        <translation>Errore del mandrino</translation>
    </message>
    <message>
        <source>Chuck&apos;s error</source>
        <translation>Errore del mandrino</translation>
    </message>
    <message>
        <source>Shim to use instead</source>
        <translation>Spessore corretto</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Spessori sotto qualsiasi griffa…</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Spessori sotto qualsiasi griffa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>How the stack is chosen</source>
        <translation>Come si sceglie il pacchetto</translation>
    </message>
    <message>
        <source>Its stack from the drawer</source>
        <translation>Pacchetto dal cassetto</translation>
    </message>
    <message>
        <source>Its stack of blades</source>
        <translation>Il suo pacchetto di lamine</translation>
    </message>
    <message>
        <source>Where the stack puts the part</source>
        <translation>Dove il pacchetto porta il pezzo</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Stampa una scheda di piazzamento</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Salva una scheda di piazzamento come PDF</translation>
    </message>
    <message>
        <source>Check the set-up</source>
        <translation>Controlla il montaggio</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>“%1” non è un valore in virgola mobile valido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Packing thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <translation>Diametro pezzo</translation>
    </message>
    <message>
        <source>Offset required</source>
        <translation>Eccentricità</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <translation>Larghezza griffa</translation>
    </message>
    <message>
        <source>Packing thickness result</source>
        <translation>Spessore calcolato</translation>
    </message>
    <message>
        <source>Set-up illustration</source>
        <translation>Schema del piazzamento</translation>
    </message>
    <message>
        <source>Compliments of </source>
        <translation>Offerto da </translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Sito web del produttore</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Part diameter</source>
        <translation>Diametro del pezzo</translation>
    </message>
    <message>
        <source>Jaw width</source>
        <translation>Larghezza della griffa</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The calculator&apos;s button that opens the menu of every tool</extracomment>
        <translation>Strumenti</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About</source>
        <translation>Informazioni su Kestrova</translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Sito web del produttore</translation>
    </message>
    <message>
        <source>My thanks to</source>
        <translation>Grazie a</translation>
    </message>
    <message>
        <source>Credited person&apos;s web page</source>
        <translation>Pagina web dell&apos;autore dell&apos;equazione</translation>
    </message>
    <message>
        <source>for the use of his equation</source>
        <translation>per l&apos;uso della sua equazione</translation>
    </message>
    <message>
        <source>behind this software.</source>
        <translation>alla base di questo software.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Licenza e garanzia

Questo software ti è stato distribuito
gratuitamente. È fornito “così com&apos;è”,
senza garanzie di alcun tipo, esplicite
o implicite, incluse, senza limitazione,
le garanzie implicite di idoneità a uno
scopo particolare. L&apos;intero rischio
relativo alla sua qualità e alle sue
prestazioni è a tuo carico.

Usi questo software a tua discrezione
e a tuo rischio. Sei l&apos;unico
responsabile della verifica dei suoi
risultati prima di farvi affidamento
per qualsiasi lavoro. L&apos;autore può
modificare questo software o la sua
documentazione in qualsiasi momento e
senza preavviso.

L&apos;autore non garantisce che:
1. il software soddisfi le tue
   esigenze;
2. il software sia sicuro o privo
   di errori;
3. i risultati ottenuti dal suo uso
   siano efficaci, precisi o affidabili;
4. la sua qualità soddisfi le tue
   aspettative.</translation>
    </message>
    <message>
        <source>Licence and warranty</source>
        <translation>Licenza e garanzia</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the box that says the guide could not be shown (Help, F1)</extracomment>
        <translation>Guida</translation>
    </message>
    <message>
        <source>The guide is not installed with this copy of Kestrova. It was looked for in:
%1</source>
        <extracomment>Shown for Help (F1) when the guide&apos;s pages are not found; %1 lists the folders looked in, one a line</extracomment>
        <translation>La guida non è installata con questa copia di Kestrova. È stata cercata in:
%1</translation>
    </message>
    <message>
        <source>No web browser opened the guide. Open this page in one:
%1</source>
        <extracomment>Shown for Help (F1) when no web browser opened the guide&apos;s page; %1 is the page&apos;s file, to open by hand</extracomment>
        <translation>Nessun browser ha aperto la guida. Apri questa pagina in un browser:
%1</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>Offset Required</source>
        <extracomment>The illustration&apos;s caption at the arrow of the offset, above the part</extracomment>
        <translation>Eccentricità richiesta</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>The illustration&apos;s caption for the packing, first of two lines</extracomment>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The illustration&apos;s caption for the packing, second of two lines</extracomment>
        <translation>necessario</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <extracomment>The illustration&apos;s caption under the jaw</extracomment>
        <translation>Largh. griffa</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <extracomment>The illustration&apos;s caption under the part</extracomment>
        <translation>Diametro pezzo</translation>
    </message>
</context>
<context>
    <name>PaperOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossibile salvare %1: %2</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <extracomment>Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF</extracomment>
        <translation>Impaginazione…</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <extracomment>Shown while the pages of a long shim chart are printed or saved as a PDF</extracomment>
        <translation>Pagina %1 di %2…</translation>
    </message>
</context>
<context>
    <name>SetUpCard</name>
    <message>
        <source>Jaw</source>
        <translation>Griffa</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Stack of blades</source>
        <translation>Pacchetto di lamine</translation>
    </message>
    <message>
        <source>Stack off the shim by</source>
        <translation>Scarto dallo spessore</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2, in %3.</source>
        <translation>Diametro pezzo %1, larghezza griffa %2, in %3.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere.</source>
        <translation>Nessuna stampante installata. “Salva come PDF” salva la scheda di piazzamento in un file da stampare altrove.</translation>
    </message>
    <message>
        <source>Set-up card.pdf</source>
        <translation>Scheda di piazzamento.pdf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under the heading of a set-up card that takes more than one page</extracomment>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>ShimChart</name>
    <message>
        <source>Shim chart</source>
        <translation>Tabella spessori</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Pezzo e griffe</translation>
    </message>
    <message>
        <source>Packing for each offset</source>
        <translation>Spessore per ogni eccentricità</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>First offset</source>
        <translation>Eccentricità iniziale</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Last offset</source>
        <translation>Eccentricità finale</translation>
    </message>
    <message>
        <source>step</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>Offset step</source>
        <translation>Passo dell&apos;eccentricità</translation>
    </message>
    <message>
        <source>Offset for each shim of your stock</source>
        <translation>Eccentricità per i tuoi spessori</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Shim thickness to add</source>
        <translation>Spessore da aggiungere</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add shim</source>
        <translation>Aggiungi spessore</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove selected shims</source>
        <translation>Rimuovi gli spessori selezionati</translation>
    </message>
    <message>
        <source>Offset for each packing</source>
        <translation>Eccentricità per ogni spessore</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy both tables</source>
        <translation>Copia entrambe le tabelle</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column title with its unit: &quot;Offset (mm)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falls through</source>
        <extracomment>A chart cell past the fall-through limit: the part slips out between the unpacked jaws</extracomment>
        <translation>cade</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Diametro pezzo %1, larghezza griffa %2</translation>
    </message>
    <message>
        <source>The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).</source>
        <translation>Oltre un&apos;eccentricità di %1 (spessore %2) il pezzo cade tra le griffe senza spessore.</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column titles: the part&apos;s offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)</extracomment>
        <translation>Eccentricità</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Ø di rotazione</translation>
    </message>
    <message>
        <source>%1, in %2. %3</source>
        <extracomment>The printed chart&apos;s second line: the part and jaws, the unit, the date</extracomment>
        <translation>%1, in %2. %3</translation>
    </message>
    <message>
        <source>How each stack is chosen</source>
        <translation>Come si sceglie ogni pacchetto</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>How many of the shim</source>
        <translation>Quantità dello spessore</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Inizia da…</translation>
    </message>
    <message>
        <source>Start the stock from a common set</source>
        <translation>Riempi il cassetto con un set standard</translation>
    </message>
    <message>
        <source>How many of this shim to add, or to hold with Set count</source>
        <translation>Quanti di questo spessore aggiungere, o tenere con «Imposta quantità»</translation>
    </message>
    <message>
        <source>Set count</source>
        <translation>Imposta quantità</translation>
    </message>
    <message>
        <source>Set how many of the shim the stock holds</source>
        <translation>Imposta quanti di questo spessore contiene il cassetto</translation>
    </message>
</context>
<context>
    <name>ShimsOnAnyJaw</name>
    <message>
        <source>Shims on any jaw</source>
        <translation>Spessori sotto qualsiasi griffa</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Pezzo e griffe</translation>
    </message>
    <message>
        <source>Offset wanted</source>
        <translation>Eccentricità voluta</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Eccentricità</translation>
    </message>
    <message>
        <source>Toward (degrees)</source>
        <translation>Direzione (gradi)</translation>
    </message>
    <message>
        <source>Toward, in degrees</source>
        <translation>Direzione, in gradi</translation>
    </message>
    <message>
        <source>Quick choice</source>
        <translation>Scelta rapida</translation>
    </message>
    <message>
        <source>Quick choice of direction</source>
        <translation>Scelta rapida della direzione</translation>
    </message>
    <message>
        <source>Dial reading (to true up or correct)</source>
        <translation>Comparatore (per centrare o correggere)</translation>
    </message>
    <message>
        <source>Shims in use</source>
        <translation>Spessori in uso</translation>
    </message>
    <message>
        <source>Shim in use under jaw 1</source>
        <translation>Spessore in uso sotto la griffa 1</translation>
    </message>
    <message>
        <source>Shim in use under jaw 2</source>
        <translation>Spessore in uso sotto la griffa 2</translation>
    </message>
    <message>
        <source>Shim in use under jaw 3</source>
        <translation>Spessore in uso sotto la griffa 3</translation>
    </message>
    <message>
        <source>Use the shims shown</source>
        <translation>Usa gli spessori indicati</translation>
    </message>
    <message>
        <source>Total swing</source>
        <translation>Escursione totale</translation>
    </message>
    <message>
        <source>Dial reading, total swing</source>
        <translation>Comparatore, escursione totale</translation>
    </message>
    <message>
        <source>Highest at (degrees)</source>
        <translation>Massimo a (gradi)</translation>
    </message>
    <message>
        <source>Where the dial reads highest, in degrees</source>
        <translation>Dove il comparatore segna il massimo, in gradi</translation>
    </message>
    <message>
        <source>Shims to use</source>
        <translation>Spessori da usare</translation>
    </message>
    <message>
        <source>Jaw 1</source>
        <translation>Griffa 1</translation>
    </message>
    <message>
        <source>Shim under jaw 1</source>
        <translation>Spessore sotto la griffa 1</translation>
    </message>
    <message>
        <source>Jaw 2</source>
        <translation>Griffa 2</translation>
    </message>
    <message>
        <source>Shim under jaw 2</source>
        <translation>Spessore sotto la griffa 2</translation>
    </message>
    <message>
        <source>Jaw 3</source>
        <translation>Griffa 3</translation>
    </message>
    <message>
        <source>Shim under jaw 3</source>
        <translation>Spessore sotto la griffa 3</translation>
    </message>
    <message>
        <source>What is missing or wrong</source>
        <translation>Cosa manca o è errato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The chuck face, with the part and the shims</source>
        <translation>Il frontale del mandrino, con il pezzo e gli spessori</translation>
    </message>
    <message>
        <source>Stack under jaw 1</source>
        <translation>Pacchetto sotto la griffa 1</translation>
    </message>
    <message>
        <source>Stack under jaw 2</source>
        <translation>Pacchetto sotto la griffa 2</translation>
    </message>
    <message>
        <source>Stack under jaw 3</source>
        <translation>Pacchetto sotto la griffa 3</translation>
    </message>
    <message>
        <source>Where the stacks put the part&apos;s centre</source>
        <translation>Dove i pacchetti portano il centro del pezzo</translation>
    </message>
    <message>
        <source>How the stacks are chosen</source>
        <translation>Come si scelgono i pacchetti</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Stampa una scheda di piazzamento</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Salva una scheda di piazzamento come PDF</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Salva come PDF…</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Cannot load skin %1: %2</source>
        <translation>Impossibile caricare il tema %1: %2</translation>
    </message>
    <message>
        <source>Cannot use skin %1: it is not a style sheet Qt can read.</source>
        <translation>Impossibile usare il tema %1: non è un foglio di stile che Qt sappia leggere.</translation>
    </message>
</context>
<context>
    <name>StackText</name>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>meno di %1</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>esatto</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 in più</translation>
    </message>
    <message>
        <source>%1 under</source>
        <translation>%1 in meno</translation>
    </message>
    <message>
        <source>%1, none within %2</source>
        <translation>%1, nessuno entro %2</translation>
    </message>
    <message>
        <source>Each stack is the nearest its shim the stock makes.</source>
        <translation>Ogni pacchetto è il più vicino al suo spessore che il cassetto permette.</translation>
    </message>
    <message>
        <source>Each stack is the fewest blades within %1 of its shim, or the nearest where none is.</source>
        <translation>Ogni pacchetto ha il minor numero di lamine entro %1 dal suo spessore, o è il più vicino se nessuno vi rientra.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A blade taken more than once in a stack, and how many times: &quot;0.050mm × 199&quot;</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>⚠ The stack misses by %1: the nearest the drawer holds</source>
        <extracomment>A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ La pila manca di %1: la più vicina che il cassetto consente</translation>
    </message>
    <message>
        <source>⚠ misses by %1</source>
        <extracomment>After a chart&apos;s stack far from its packing; the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ manca di %1</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>inch</source>
        <extracomment>The inch&apos;s name in a column title or a label, &quot;Offset (inch)&quot;, and after an entry, &quot;Stacks within [0.002] inch&quot;: a word or an abbreviation that reads in both, as &quot;mm&quot; does</extracomment>
        <translation>pollici</translation>
    </message>
    <message>
        <source>inches</source>
        <extracomment>The inch&apos;s name after &quot;in&quot; in a sentence: &quot;Part diameter 2.000&quot;, jaw width 0.500&quot;, in inches.&quot;</extracomment>
        <translation>pollici</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through unpacked jaws.</source>
        <extracomment>The fall-through warning, two lines: the part slips out between the two jaws that have no shim</extracomment>
        <translation>Con queste impostazioni<byte value="xd"/>il pezzo può cadere tra le griffe senza spessore.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Skip to the tool</source>
        <translation>Vai allo strumento</translation>
    </message>
    <message>
        <source>This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.</source>
        <translation>Questo browser non conserva ciò che inserisci qui (la sua memoria è piena o disattivata): va perso alla chiusura della pagina. I risultati non ne risentono.</translation>
    </message>
    <message>
        <source>%1: not a length. Type digits with one decimal separator, such as 12.7.</source>
        <translation>%1: non è una lunghezza. Digita cifre con un separatore decimale, per esempio 12,7.</translation>
    </message>
    <message>
        <source>%1: at most %2.</source>
        <translation>%1: al massimo %2.</translation>
    </message>
    <message>
        <source>The largest offset that holds the part: %1</source>
        <translation>Massima eccentricità che tiene il pezzo: %1</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Spessore massimo che tiene il pezzo: %1</translation>
    </message>
    <message>
        <source>Offset from a packing</source>
        <translation>Eccentricità da uno spessore</translation>
    </message>
    <message>
        <source>Stacks of blades</source>
        <translation>Pacchetti di lamine</translation>
    </message>
    <message>
        <source>Thickness wanted</source>
        <translation>Spessore voluto</translation>
    </message>
    <message>
        <source>Empty: the nearest stack.</source>
        <translation>Vuoto: il pacchetto più vicino.</translation>
    </message>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>Dal tuo cassetto di %n lamina.</numerusform>
            <numerusform>Dal tuo cassetto di %n lamine.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your drawer</source>
        <translation>Il tuo cassetto</translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Il tuo cassetto: %n lamina</numerusform>
            <numerusform>Il tuo cassetto: %n lamine</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Keep my drawer</source>
        <translation>Tieni il mio cassetto</translation>
    </message>
    <message>
        <source>Copy out, paste in</source>
        <translation>Copia e incolla</translation>
    </message>
    <message>
        <source>Your drawer as text, for Kestrova on another device</source>
        <translation>Il tuo cassetto come testo, per Kestrova su un altro dispositivo</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiato.</translation>
    </message>
    <message>
        <source>Selected: copy it with the menu or Ctrl+C.</source>
        <translation>Selezionato: copialo dal menu o con Ctrl+C.</translation>
    </message>
    <message>
        <source>A drawer to paste in</source>
        <translation>Un cassetto da incollare</translation>
    </message>
    <message>
        <source>Use this drawer</source>
        <translation>Usa questo cassetto</translation>
    </message>
    <message>
        <source>The drawer pasted is yours now.</source>
        <translation>Il cassetto incollato ora è il tuo.</translation>
    </message>
    <message>
        <source>Your drawer is as it was.</source>
        <translation>Il tuo cassetto resta com&apos;era.</translation>
    </message>
    <message>
        <source>This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.</source>
        <translation>Questo non è un cassetto: inizia con mm: o inch:, come in mm:0.050;x2;0.100.</translation>
    </message>
    <message>
        <source>%1 is listed twice.</source>
        <translation>%1 compare due volte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: x and a whole number from 1 to 999, straight after a blade.</source>
        <translation>«%1» non è un numero di pezzi: x e un intero da 1 a 999, subito dopo una lamina.</translation>
    </message>
    <message>
        <source>More blades than a drawer holds.</source>
        <translation>Più lamine di quante ne contenga un cassetto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a thickness: digits with at most one &apos;.&apos;, more than 0.</source>
        <translation>«%1» non è uno spessore: cifre con al massimo un «.», maggiore di 0.</translation>
    </message>
    <message>
        <source>Install on this device</source>
        <translation>Installa su questo dispositivo</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettera</translation>
    </message>
    <message>
        <source>The browser did not allow the copy.</source>
        <translation>Il browser non ha permesso la copia.</translation>
    </message>
    <message>
        <source>Jaw width: across the jaw&apos;s gripping face. Offset: from the lathe&apos;s axis to the part&apos;s centre, half the dial&apos;s total swing.</source>
        <extracomment>Under the calculator&apos;s entries: what the jaw width and the offset are</extracomment>
        <translation>Larghezza della griffa: attraverso la faccia di presa della griffa. Eccentricità: dall&apos;asse del tornio al centro del pezzo, metà dell&apos;escursione totale del comparatore.</translation>
    </message>
    <message>
        <source>A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part&apos;s centre off the lathe&apos;s axis by the offset.</source>
        <extracomment>The set-up drawing&apos;s description, read by a screen reader</extracomment>
        <translation>Un mandrino a tre griffe visto di fronte: il pezzo poggia su due griffe e lo spessore sta tra il pezzo e la terza griffa, spostando il centro del pezzo dall&apos;asse del tornio dell&apos;eccentricità.</translation>
    </message>
    <message>
        <source>Set-up card: packing thickness</source>
        <translation>Scheda di piazzamento: spessore</translation>
    </message>
    <message>
        <source>Fill in %1 first: the set-up card is printed once it is complete.</source>
        <extracomment>Under the Print button when an entry the set-up card needs is empty; %1 lists the entries&apos; labels</extracomment>
        <translation>Inserisci prima %1: la scheda di piazzamento si stampa quando è completa.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help on %1</source>
        <translation>Aiuto su %1</translation>
    </message>
    <message>
        <source>Back to Kestrova</source>
        <translation>Torna a Kestrova</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Torna a: %1</translation>
    </message>
    <message>
        <source>Set the count</source>
        <translation>Imposta quantità</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 now.</source>
        <translation>Il cassetto contiene ora %1 × %2.</translation>
    </message>
    <message>
        <source>How many: a whole number from 1 to %1.</source>
        <translation>Quantità: un numero intero da 1 a %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::ShimsOnAnyJawWindow</name>
    <message>
        <source>Away from jaw 1 (180°)</source>
        <translation>Opposto alla griffa 1 (180°)</translation>
    </message>
    <message>
        <source>Toward jaw 1 (0°)</source>
        <translation>Verso la griffa 1 (0°)</translation>
    </message>
    <message>
        <source>Away from jaw 2 (300°)</source>
        <translation>Opposto alla griffa 2 (300°)</translation>
    </message>
    <message>
        <source>Toward jaw 2 (120°)</source>
        <translation>Verso la griffa 2 (120°)</translation>
    </message>
    <message>
        <source>Away from jaw 3 (60°)</source>
        <translation>Opposto alla griffa 3 (60°)</translation>
    </message>
    <message>
        <source>Toward jaw 3 (240°)</source>
        <translation>Verso la griffa 3 (240°)</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120° clockwise from jaw 1; angles run the same way from jaw 1.</source>
        <translation>Diametro pezzo %1, larghezza griffa %2. Guardando il frontale del mandrino, la griffa 2 è a 120° in senso orario dalla griffa 1; gli angoli si contano nello stesso verso a partire dalla griffa 1.</translation>
    </message>
    <message>
        <source>Offset (%1)</source>
        <translation>Eccentricità (%1)</translation>
    </message>
    <message>
        <source>Shims in use (%1)</source>
        <translation>Spessori in uso (%1)</translation>
    </message>
    <message>
        <source>Total swing (%1)</source>
        <translation>Escursione totale (%1)</translation>
    </message>
    <message>
        <source>Enter the part&apos;s diameter and the jaw width in the calculator first.</source>
        <translation>Inserisci prima nel calcolatore il diametro del pezzo e la larghezza della griffa.</translation>
    </message>
    <message>
        <source>Angles are degrees from 0 to 360.</source>
        <translation>Gli angoli sono in gradi, da 0 a 360.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Inserisci l&apos;escursione totale del comparatore.</translation>
    </message>
    <message>
        <source>Enter where the dial reads highest, in degrees or by clicking the part&apos;s rim on the drawing.</source>
        <translation>Indica dove il comparatore segna il massimo, in gradi o facendo clic sul bordo del pezzo nel disegno.</translation>
    </message>
    <message>
        <source>Enter the shims in use under each jaw (0 where there is none).</source>
        <translation>Inserisci gli spessori in uso sotto ogni griffa (0 dove non c&apos;è spessore).</translation>
    </message>
    <message>
        <source>Enter the offset and its direction, or a dial reading to true the part up.</source>
        <translation>Inserisci l&apos;eccentricità e la sua direzione, oppure una lettura del comparatore per centrare il pezzo.</translation>
    </message>
    <message>
        <source>Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.</source>
        <translation>Indica la direzione dell&apos;eccentricità, in gradi, con la scelta rapida o facendo clic sul disegno.</translation>
    </message>
    <message>
        <source>With the dial&apos;s reading: the chuck&apos;s error taken off.</source>
        <translation>Con la lettura del comparatore: l&apos;errore del mandrino è compensato.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws: to run where wanted, with the chuck&apos;s error taken off, it must be packed %1 toward %2°; the largest offset in that direction that still holds it: %3.</source>
        <translation>Il pezzo cadrebbe tra le griffe: per girare dove voluto, compensato l&apos;errore del mandrino, andrebbe spessorato di %1 verso %2°; l&apos;eccentricità massima in quella direzione che lo tiene ancora: %3.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws. The largest offset toward %1° that still holds it: %2.</source>
        <translation>Il pezzo cadrebbe tra le griffe. L&apos;eccentricità massima verso %1° che lo tiene ancora: %2.</translation>
    </message>
    <message>
        <source>The shims in use would not hold the part: check them.</source>
        <translation>Gli spessori in uso non terrebbero il pezzo: controllali.</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Spessori sotto qualsiasi griffa</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Diametro pezzo %1, larghezza griffa %2</translation>
    </message>
    <message>
        <source>Offset %1 toward %2°</source>
        <translation>Eccentricità %1 verso %2°</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, shims in use %3, %4, %5</source>
        <translation>Lettura comparatore %1, massimo a %2°, spessori in uso %3, %4, %5</translation>
    </message>
    <message>
        <source>Jaw %1: %2</source>
        <translation>Griffa %1: %2</translation>
    </message>
    <message>
        <source>Too many blades, too fine, to search through.</source>
        <translation>Troppe lamine, troppo sottili, per la ricerca.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The stacks would not hold the part.</source>
        <translation>I pacchetti non terrebbero il pezzo.</translation>
    </message>
    <message>
        <source>The stacks put the part&apos;s centre at an offset of %1 toward %2°, %3 from where it was wanted.</source>
        <translation>I pacchetti portano il centro del pezzo a un&apos;eccentricità di %1 verso %2°, a %3 da dove era voluto.</translation>
    </message>
    <message>
        <source>Set-up card: shims on any jaw</source>
        <translation>Scheda di piazzamento: spessori sotto qualsiasi griffa</translation>
    </message>
    <message>
        <source>Offset wanted %1 toward %2° (from jaw 1, clockwise looking at the chuck face).</source>
        <translation>Eccentricità voluta %1 verso %2° (dalla griffa 1, in senso orario guardando il frontale del mandrino).</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, with %3, %4 and %5 under jaws 1, 2 and 3.</source>
        <translation>Lettura comparatore %1, massimo a %2°, con %3, %4 e %5 sotto le griffe 1, 2 e 3.</translation>
    </message>
    <message>
        <source>Wanted: the part trued up.</source>
        <translation>Voluto: il pezzo centrato.</translation>
    </message>
    <message>
        <source>Jaw %1</source>
        <translation>Griffa %1</translation>
    </message>
    <message>
        <source>no shim</source>
        <translation>nessuno spessore</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck&apos;s error taken off, the part must be packed %3 toward %4°; the largest offset in that direction before they meet: %5.</source>
        <extracomment>Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Gli spessori sotto le griffe %1 e %2 si toccherebbero: per girare dove voluto, compensato l&apos;errore del mandrino, il pezzo andrebbe spessorato di %3 verso %4°; l&apos;eccentricità massima in quella direzione prima che si tocchino: %5.</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet. The largest offset toward %3° before they meet: %4.</source>
        <extracomment>Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Gli spessori sotto le griffe %1 e %2 si toccherebbero. L&apos;eccentricità massima verso %3° prima che si tocchino: %4.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::StackToleranceChoice</name>
    <message>
        <source>Stacks within</source>
        <translation>Pacchetti entro</translation>
    </message>
    <message>
        <source>Unticked, each stack is the nearest the shim; ticked, the fewest blades within the tolerance</source>
        <translation>Non spuntato: ogni pacchetto è il più vicino allo spessore; spuntato: il minor numero di lamine entro la tolleranza</translation>
    </message>
    <message>
        <source>Stacks within a tolerance</source>
        <translation>Pacchetti entro una tolleranza</translation>
    </message>
    <message>
        <source>Tolerance of a stack</source>
        <translation>Tolleranza di un pacchetto</translation>
    </message>
    <message>
        <source>Unit of the tolerance</source>
        <extracomment>Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window&apos;s unit</extracomment>
        <translation>Unità della tolleranza</translation>
    </message>
    <message>
        <source>The unit the tolerance is in, whatever the window&apos;s unit</source>
        <extracomment>The tooltip of the unit beside the tolerance of a stack</extracomment>
        <translation>L&apos;unità della tolleranza, qualunque sia quella della finestra</translation>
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
        <translation>gira ora</translation>
    </message>
    <message>
        <source>with the shims shown</source>
        <translation>con gli spessori indicati</translation>
    </message>
    <message>
        <source>Offset and shims drawn %1× larger</source>
        <translation>Eccentricità e spessori disegnati %1× più grandi</translation>
    </message>
    <message>
        <source>where the stacks put its centre</source>
        <translation>dove i pacchetti portano il centro</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TDialCorrection</name>
    <message>
        <source>Part diameter %1, jaw width %2.
Offset wanted %3.</source>
        <translation>Diametro pezzo %1, larghezza griffa %2.
Eccentricità voluta %3.</translation>
    </message>
    <message>
        <source>Shim used (%1)</source>
        <translation>Spessore usato (%1)</translation>
    </message>
    <message>
        <source>Dial reading, total swing (%1)</source>
        <extracomment>The dial indicator&apos;s total swing (total indicator reading) over a turn of the chuck</extracomment>
        <translation>Comparatore, escursione totale (%1)</translation>
    </message>
    <message>
        <source>Enter the shim used and the dial&apos;s total swing.</source>
        <translation>Inserisci lo spessore usato e l&apos;escursione totale del comparatore.</translation>
    </message>
    <message>
        <source>Enter the shim used.</source>
        <translation>Inserisci lo spessore usato.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Inserisci l&apos;escursione totale del comparatore.</translation>
    </message>
    <message>
        <source>That shim packs for an offset of %1; with the chuck&apos;s error the part runs at %2.</source>
        <translation>Quello spessore corrisponde a un&apos;eccentricità di %1; con l&apos;errore del mandrino il pezzo gira con %2.</translation>
    </message>
    <message>
        <source>The reading gives the offset wanted: keep the shim.</source>
        <translation>La lettura dà l&apos;eccentricità voluta: tieni lo spessore.</translation>
    </message>
    <message>
        <source>The chuck&apos;s error alone gives the offset wanted: no shim is needed.</source>
        <translation>L&apos;errore del mandrino da solo dà l&apos;eccentricità voluta: non serve alcuno spessore.</translation>
    </message>
    <message>
        <source>With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.</source>
        <translation>Senza spessori, il mandrino da solo porta il pezzo %1 fuori centro, dalla parte opposta alla griffa da spessorare, oltre i %2 voluti: nessuno spessore sotto quella griffa può dare l&apos;eccentricità.</translation>
    </message>
    <message>
        <source>Take the shim out and put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Togli lo spessore e metti %1 sotto la griffa 2 e %2 sotto la griffa 3.</translation>
    </message>
    <message>
        <source>Put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Metti %1 sotto la griffa 2 e %2 sotto la griffa 3.</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Lo spessore massimo che tiene ancora il pezzo: %1</translation>
    </message>
    <message>
        <source>With a shim that thick the part falls through: check the shim used.</source>
        <translation>Con uno spessore così il pezzo cade tra le griffe: controlla lo spessore usato.</translation>
    </message>
    <message>
        <source>The stock has too many blades, too fine, to search through.</source>
        <translation>Il cassetto ha troppe lamine, troppo sottili, per la ricerca.</translation>
    </message>
    <message>
        <source>The stack is exactly the %1 wanted</source>
        <translation>Il pacchetto misura esattamente i %1 voluti</translation>
    </message>
    <message>
        <source>The stack is %1 over the %2 wanted</source>
        <translation>Il pacchetto supera di %1 i %2 voluti</translation>
    </message>
    <message>
        <source>The stack is %1 under the %2 wanted</source>
        <translation>Il pacchetto è inferiore di %1 ai %2 voluti</translation>
    </message>
    <message>
        <source>; no stack is within %1 of it, this is the nearest</source>
        <translation>; nessun pacchetto rientra in %1, questo è il più vicino</translation>
    </message>
    <message>
        <source>; it gives an offset of %1, with the chuck&apos;s error %2.</source>
        <translation>; dà un&apos;eccentricità di %1, con l&apos;errore del mandrino %2.</translation>
    </message>
    <message>
        <source>; the part falls through with it.</source>
        <translation>; con esso il pezzo cade tra le griffe.</translation>
    </message>
    <message>
        <source>Set-up card: correct from a dial reading</source>
        <translation>Scheda di piazzamento: correzione con il comparatore</translation>
    </message>
    <message>
        <source>Offset wanted %1, packing one jaw.</source>
        <translation>Eccentricità voluta %1, spessorando una griffa.</translation>
    </message>
    <message>
        <source>Shim used %1, dial reading %2 (total swing).</source>
        <translation>Spessore usato %1, lettura comparatore %2 (escursione totale).</translation>
    </message>
    <message>
        <source>The part runs at an offset of %1; the chuck&apos;s error is %2.</source>
        <translation>Il pezzo gira con un&apos;eccentricità di %1; l&apos;errore del mandrino è %2.</translation>
    </message>
    <message>
        <source>Jaw 1, the one packed</source>
        <translation>Griffa 1, quella spessorata</translation>
    </message>
    <message>
        <source>Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.</source>
        <translation>Senza spessore il mandrino da solo porta il pezzo %1 fuori centro, dalla parte opposta alla griffa spessorata, oltre i %2 voluti: nessuno spessore sotto questa griffa può dare l&apos;eccentricità.</translation>
    </message>
    <message>
        <source>The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.</source>
        <extracomment>Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the shim gives by the calculation, %2 the offset the reading says the part runs at</extracomment>
        <translation>Lo spessore usato dà da solo un&apos;eccentricità di %1, e la lettura pone il pezzo a %2: non può essere. Controlla il montaggio (lo spessore, la griffa sotto cui sta, il comparatore sul pezzo) e rileggi il comparatore.</translation>
    </message>
    <message>
        <source>No shim under this jaw works: it would have to pack for an offset of %1</source>
        <extracomment>The shim to use when the one needed lets the part fall through; %1 the offset it would pack for</extracomment>
        <translation>Nessuno spessore sotto questa griffa va bene: dovrebbe spessorare per un&apos;eccentricità di %1</translation>
    </message>
    <message>
        <source>None until the shim used holds the part</source>
        <extracomment>The shim to use when the part falls through with the shim used itself</extracomment>
        <translation>Nessuno finché lo spessore usato non tiene il pezzo</translation>
    </message>
    <message>
        <source>No shim under this jaw works</source>
        <extracomment>The shim to use when the chuck alone sets the part further off than wanted</extracomment>
        <translation>Nessuno spessore sotto questa griffa va bene</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TForm1</name>
    <message>
        <source>Inch</source>
        <extracomment>The calculator&apos;s unit choice: inch (the other choice is mm)</extracomment>
        <translation>Poll.</translation>
    </message>
    <message>
        <source>Copy result</source>
        <extracomment>The right-click menu&apos;s item that copies the packing thickness shown</extracomment>
        <translation>Copia risultato</translation>
    </message>
    <message>
        <source>Shim chart…</source>
        <translation>Tabella spessori…</translation>
    </message>
    <message>
        <source>Correct from a dial reading…</source>
        <translation>Correggi con il comparatore…</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Spessori sotto qualsiasi griffa…</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The right-click menu&apos;s submenu that lists the languages, each in its own name</extracomment>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The last item of the calculator&apos;s menus: opens the guide&apos;s page on this window in the browser</extracomment>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message>
        <source>Give the first offset, the last and the step.</source>
        <translation>Indica l&apos;eccentricità iniziale, quella finale e il passo.</translation>
    </message>
    <message>
        <source>The step must be more than 0.</source>
        <translation>Il passo deve essere maggiore di 0.</translation>
    </message>
    <message>
        <source>The first offset must not be above the last.</source>
        <translation>L&apos;eccentricità iniziale non può superare quella finale.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the chart as a file to print elsewhere.</source>
        <translation>Nessuna stampante installata. “Salva come PDF” salva la tabella in un file da stampare altrove.</translation>
    </message>
    <message>
        <source>Shim chart.pdf</source>
        <extracomment>The file name the PDF is first offered under</extracomment>
        <translation>Tabella spessori.pdf</translation>
    </message>
    <message>
        <source>Shim chart</source>
        <translation>Tabella spessori</translation>
    </message>
    <message>
        <source>Replaces the stock with a common set; asks first</source>
        <translation>Sostituisce il contenuto del cassetto con un set standard; chiede conferma</translation>
    </message>
    <message>
        <source>Start from a set</source>
        <translation>Inizia da un set</translation>
    </message>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>Spessimetro di base: %n lamina, da %1 a %2</numerusform>
            <numerusform>Spessimetro di base: %n lamine, da %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Spessimetro metrico: %n lamina, da %1 a %2</numerusform>
            <numerusform>Spessimetro metrico: %n lamine, da %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Spessimetro in pollici: %n lamina, da %1 a %2</numerusform>
            <numerusform>Spessimetro in pollici: %n lamine, da %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Blocchetti di riscontro metrici: %n pezzo, da %1 a %2</numerusform>
            <numerusform>Blocchetti di riscontro metrici: %n pezzi, da %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>Questo intervallo ha più di %1 riga: aumenta il passo.</numerusform>
            <numerusform>Questo intervallo ha più di %1 righe: aumenta il passo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>Sostituire il contenuto del cassetto (%n lamina) con questo set?
%1</numerusform>
            <numerusform>Sostituire il contenuto del cassetto (%n lamine) con questo set?
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Working out the stack of blades for each row…</source>
        <extracomment>Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart</extracomment>
        <translation>Calcolo del pacchetto di ogni riga…</translation>
    </message>
    <message>
        <source>Give the shim&apos;s thickness, more than 0, to add it.</source>
        <extracomment>Under the shim entry when Add is pressed with no thickness, or 0, in it</extracomment>
        <translation>Indica lo spessore, maggiore di 0, per aggiungerlo.</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 already.</source>
        <extracomment>Under the shim entry when Set count asks for as many as are held already: &quot;0.050mm × 2&quot;, as the × box beside the entry counts</extracomment>
        <translation>Il cassetto contiene già %1 × %2.</translation>
    </message>
    <message>
        <source>The stock holds %1 different shims, as many as a chart lists: remove one first.</source>
        <extracomment>Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds</extracomment>
        <translation>Il cassetto contiene %1 spessori diversi, quanti ne elenca una tabella: rimuovine prima uno.</translation>
    </message>
    <message>
        <source>Select the shims to remove in the table first.</source>
        <extracomment>Under the shim entry when Remove is pressed with no row of the table selected</extracomment>
        <translation>Seleziona prima nella tabella gli spessori da rimuovere.</translation>
    </message>
    <message>
        <source>Adds as many of the shim as given to those the stock holds</source>
        <translation>Aggiunge al cassetto tanti spessori quanti indicati</translation>
    </message>
    <message>
        <source>Makes the stock hold exactly as many of the shim as given</source>
        <translation>Il cassetto conterrà esattamente tanti spessori quanti indicati</translation>
    </message>
    <message>
        <source>That would make %1 × %2: a stock holds at most %3 of one shim.</source>
        <extracomment>Under the shim entry when Add would make more of one shim than a stock holds: &quot;0.050mm × 1000&quot;, then 999</extracomment>
        <translation>Sarebbero %1 × %2: un cassetto contiene al massimo %3 di uno stesso spessore.</translation>
    </message>
</context>
</TS>
