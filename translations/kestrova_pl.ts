<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ChartPage</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Zestaw (%1)</translation>
    </message>
    <message>
        <source>Stack&apos;s offset (%1)</source>
        <translation>Mimośród zestawu (%1)</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Szt.</translation>
    </message>
    <message>
        <source>too many blades to search</source>
        <translation>za dużo płytek do przeszukania</translation>
    </message>
</context>
<context>
    <name>DialCorrection</name>
    <message>
        <source>Correct from a dial reading</source>
        <translation>Korekta wg odczytu czujnika</translation>
    </message>
    <message>
        <source>Part, jaws and offset wanted</source>
        <translation>Przedmiot, szczęki i zadany mimośród</translation>
    </message>
    <message>
        <source>Shim used</source>
        <translation>Użyta podkładka</translation>
    </message>
    <message>
        <source>Dial reading (total swing)</source>
        <translation>Odczyt czujnika (bicie)</translation>
    </message>
    <message>
        <source>Dial reading</source>
        <translation>Odczyt czujnika</translation>
    </message>
    <message>
        <source>What the reading says</source>
        <translation>Co wynika z odczytu</translation>
    </message>
    <message>
        <source>The part runs at an offset of</source>
        <translation>Rzeczywisty mimośród przedmiotu</translation>
    </message>
    <message>
        <source>Offset the part runs at</source>
        <translation>Rzeczywisty mimośród przedmiotu</translation>
    </message>
    <message>
        <source>The chuck&apos;s error</source>
        <translation>Błąd uchwytu</translation>
    </message>
    <message>
        <source>Chuck&apos;s error</source>
        <translation>Błąd uchwytu</translation>
    </message>
    <message>
        <source>Shim to use instead</source>
        <translation>Zalecana podkładka</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Dlaczego</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Podkładki pod dowolną szczęką…</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Podkładki pod dowolną szczęką</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>How the stack is chosen</source>
        <translation>Sposób doboru zestawu</translation>
    </message>
    <message>
        <source>Its stack from the drawer</source>
        <translation>Zestaw płytek z zapasu</translation>
    </message>
    <message>
        <source>Its stack of blades</source>
        <translation>Zestaw płytek dla tej podkładki</translation>
    </message>
    <message>
        <source>Where the stack puts the part</source>
        <translation>Gdzie zestaw ustawia przedmiot</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Drukuj kartę zamocowania</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Zapisz kartę zamocowania jako PDF</translation>
    </message>
    <message>
        <source>Check the set-up</source>
        <translation>Sprawdź zamocowanie</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nie jest poprawną liczbą zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Niedozwolona operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Zmiennoprzecinkowe dzielenie przez zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Packing thickness</source>
        <translation>Grubość podkładki</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <translation>Ø przedmiotu</translation>
    </message>
    <message>
        <source>Offset required</source>
        <translation>Zadany mimośród</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <translation>Szer. szczęki</translation>
    </message>
    <message>
        <source>Packing thickness result</source>
        <translation>Wynik: grubość podkładki</translation>
    </message>
    <message>
        <source>Set-up illustration</source>
        <translation>Schemat zamocowania</translation>
    </message>
    <message>
        <source>Compliments of </source>
        <translation>Dzięki uprzejmości </translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Witryna producenta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Part diameter</source>
        <translation>Średnica przedmiotu</translation>
    </message>
    <message>
        <source>Jaw width</source>
        <translation>Szerokość szczęki</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The calculator&apos;s button that opens the menu of every tool</extracomment>
        <translation>Narzędzia</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Witryna producenta</translation>
    </message>
    <message>
        <source>My thanks to</source>
        <translation>Dziękuję</translation>
    </message>
    <message>
        <source>Credited person&apos;s web page</source>
        <translation>Strona internetowa autora równania</translation>
    </message>
    <message>
        <source>for the use of his equation</source>
        <translation>za użycie jego równania,</translation>
    </message>
    <message>
        <source>behind this software.</source>
        <translation>podstawy tego programu.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Licencja i gwarancja

To oprogramowanie zostało Ci przekazane
bezpłatnie. Jest dostarczane w stanie
„takim, w jakim jest”, bez jakiejkolwiek
gwarancji, wyraźnej ani dorozumianej,
w tym między innymi dorozumianej
gwarancji przydatności do określonego
celu. Całe ryzyko związane z jego
jakością i działaniem ponosisz Ty.

Używasz tego oprogramowania według
własnego uznania i na własne ryzyko.
Tylko Ty odpowiadasz za sprawdzenie
jego wyników, zanim oprzesz się na nich
w jakiejkolwiek pracy. Autor może
zmienić to oprogramowanie lub jego
dokumentację w dowolnym czasie i bez
powiadamiania Cię o tym.

Autor nie gwarantuje, że:
1. oprogramowanie spełni Twoje
   wymagania;
2. oprogramowanie będzie bezpieczne
   lub wolne od błędów;
3. wyniki jego użycia będą skuteczne,
   dokładne lub wiarygodne;
4. jego jakość spełni Twoje
   oczekiwania.</translation>
    </message>
    <message>
        <source>Licence and warranty</source>
        <translation>Licencja i gwarancja</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the box that says the guide could not be shown (Help, F1)</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>The guide is not installed with this copy of Kestrova. It was looked for in:
%1</source>
        <extracomment>Shown for Help (F1) when the guide&apos;s pages are not found; %1 lists the folders looked in, one a line</extracomment>
        <translation>Przewodnik nie jest zainstalowany z tą kopią programu Kestrova. Szukano go w:
%1</translation>
    </message>
    <message>
        <source>No web browser opened the guide. Open this page in one:
%1</source>
        <extracomment>Shown for Help (F1) when no web browser opened the guide&apos;s page; %1 is the page&apos;s file, to open by hand</extracomment>
        <translation>Żadna przeglądarka nie otworzyła przewodnika. Otwórz tę stronę w przeglądarce:
%1</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>Offset Required</source>
        <extracomment>The illustration&apos;s caption at the arrow of the offset, above the part</extracomment>
        <translation>Zadany mimośród</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>The illustration&apos;s caption for the packing, first of two lines</extracomment>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The illustration&apos;s caption for the packing, second of two lines</extracomment>
        <translation>podkładki</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <extracomment>The illustration&apos;s caption under the jaw</extracomment>
        <translation>Szer. szczęki</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <extracomment>The illustration&apos;s caption under the part</extracomment>
        <translation>Ø przedmiotu</translation>
    </message>
</context>
<context>
    <name>PaperOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <extracomment>Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF</extracomment>
        <translation>Układanie stron…</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <extracomment>Shown while the pages of a long shim chart are printed or saved as a PDF</extracomment>
        <translation>Strona %1 z %2…</translation>
    </message>
</context>
<context>
    <name>SetUpCard</name>
    <message>
        <source>Jaw</source>
        <translation>Szczęka</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Podkładka</translation>
    </message>
    <message>
        <source>Stack of blades</source>
        <translation>Zestaw płytek</translation>
    </message>
    <message>
        <source>Stack off the shim by</source>
        <translation>Odchyłka zestawu</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2, in %3.</source>
        <translation>Średnica przedmiotu %1, szerokość szczęki %2, w %3.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere.</source>
        <translation>Nie zainstalowano drukarki. „Zapisz jako PDF” zapisuje kartę zamocowania w pliku, który można wydrukować gdzie indziej.</translation>
    </message>
    <message>
        <source>Set-up card.pdf</source>
        <translation>Karta zamocowania.pdf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under the heading of a set-up card that takes more than one page</extracomment>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>ShimChart</name>
    <message>
        <source>Shim chart</source>
        <translation>Tabela podkładek</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Przedmiot i szczęki</translation>
    </message>
    <message>
        <source>Packing for each offset</source>
        <translation>Podkładka dla każdego mimośrodu</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>First offset</source>
        <translation>Pierwszy mimośród</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Last offset</source>
        <translation>Ostatni mimośród</translation>
    </message>
    <message>
        <source>step</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>Offset step</source>
        <translation>Krok mimośrodu</translation>
    </message>
    <message>
        <source>Offset for each shim of your stock</source>
        <translation>Mimośród dla każdej posiadanej podkładki</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Podkładka</translation>
    </message>
    <message>
        <source>Shim thickness to add</source>
        <translation>Grubość dodawanej podkładki</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add shim</source>
        <translation>Dodaj podkładkę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove selected shims</source>
        <translation>Usuń zaznaczone podkładki</translation>
    </message>
    <message>
        <source>Offset for each packing</source>
        <translation>Mimośród dla każdej podkładki</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy both tables</source>
        <translation>Kopiuj obie tabele</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Zapisz jako PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column title with its unit: &quot;Offset (mm)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falls through</source>
        <extracomment>A chart cell past the fall-through limit: the part slips out between the unpacked jaws</extracomment>
        <translation>wypada</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Średnica przedmiotu %1, szerokość szczęki %2</translation>
    </message>
    <message>
        <source>The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).</source>
        <translation>Przy mimośrodzie większym niż %1 (podkładka %2) przedmiot wypada między szczękami bez podkładek.</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column titles: the part&apos;s offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)</extracomment>
        <translation>Mimośród</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Podkładka</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Ø obrotu</translation>
    </message>
    <message>
        <source>%1, in %2. %3</source>
        <extracomment>The printed chart&apos;s second line: the part and jaws, the unit, the date</extracomment>
        <translation>%1, w %2. %3</translation>
    </message>
    <message>
        <source>How each stack is chosen</source>
        <translation>Sposób doboru zestawów</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>How many of the shim</source>
        <translation>Liczba sztuk podkładki</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Zacznij od…</translation>
    </message>
    <message>
        <source>Start the stock from a common set</source>
        <translation>Utwórz zapas z typowego kompletu</translation>
    </message>
    <message>
        <source>How many of this shim to add, or to hold with Set count</source>
        <translation>Ile sztuk tej podkładki dodać albo ustawić przyciskiem „Ustaw liczbę”</translation>
    </message>
    <message>
        <source>Set count</source>
        <translation>Ustaw liczbę</translation>
    </message>
    <message>
        <source>Set how many of the shim the stock holds</source>
        <translation>Ustaw, ile sztuk tej podkładki zawiera zapas</translation>
    </message>
</context>
<context>
    <name>ShimsOnAnyJaw</name>
    <message>
        <source>Shims on any jaw</source>
        <translation>Podkładki pod dowolną szczęką</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Przedmiot i szczęki</translation>
    </message>
    <message>
        <source>Offset wanted</source>
        <translation>Zadany mimośród</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Mimośród</translation>
    </message>
    <message>
        <source>Toward (degrees)</source>
        <translation>Kierunek (°)</translation>
    </message>
    <message>
        <source>Toward, in degrees</source>
        <translation>Kierunek w stopniach</translation>
    </message>
    <message>
        <source>Quick choice</source>
        <translation>Szybki wybór</translation>
    </message>
    <message>
        <source>Quick choice of direction</source>
        <translation>Szybki wybór kierunku</translation>
    </message>
    <message>
        <source>Dial reading (to true up or correct)</source>
        <translation>Odczyt czujnika (centrowanie lub korekta)</translation>
    </message>
    <message>
        <source>Shims in use</source>
        <translation>Włożone podkładki</translation>
    </message>
    <message>
        <source>Shim in use under jaw 1</source>
        <translation>Włożona podkładka pod szczęką 1</translation>
    </message>
    <message>
        <source>Shim in use under jaw 2</source>
        <translation>Włożona podkładka pod szczęką 2</translation>
    </message>
    <message>
        <source>Shim in use under jaw 3</source>
        <translation>Włożona podkładka pod szczęką 3</translation>
    </message>
    <message>
        <source>Use the shims shown</source>
        <translation>Użyj tych podkładek</translation>
    </message>
    <message>
        <source>Total swing</source>
        <translation>Bicie</translation>
    </message>
    <message>
        <source>Dial reading, total swing</source>
        <translation>Odczyt czujnika, bicie</translation>
    </message>
    <message>
        <source>Highest at (degrees)</source>
        <translation>Maksimum przy (°)</translation>
    </message>
    <message>
        <source>Where the dial reads highest, in degrees</source>
        <translation>Gdzie czujnik wskazuje najwięcej, w stopniach</translation>
    </message>
    <message>
        <source>Shims to use</source>
        <translation>Zalecane podkładki</translation>
    </message>
    <message>
        <source>Jaw 1</source>
        <translation>Szczęka 1</translation>
    </message>
    <message>
        <source>Shim under jaw 1</source>
        <translation>Podkładka pod szczęką 1</translation>
    </message>
    <message>
        <source>Jaw 2</source>
        <translation>Szczęka 2</translation>
    </message>
    <message>
        <source>Shim under jaw 2</source>
        <translation>Podkładka pod szczęką 2</translation>
    </message>
    <message>
        <source>Jaw 3</source>
        <translation>Szczęka 3</translation>
    </message>
    <message>
        <source>Shim under jaw 3</source>
        <translation>Podkładka pod szczęką 3</translation>
    </message>
    <message>
        <source>What is missing or wrong</source>
        <translation>Czego brakuje lub co jest błędne</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The chuck face, with the part and the shims</source>
        <translation>Czoło uchwytu z przedmiotem i podkładkami</translation>
    </message>
    <message>
        <source>Stack under jaw 1</source>
        <translation>Zestaw pod szczęką 1</translation>
    </message>
    <message>
        <source>Stack under jaw 2</source>
        <translation>Zestaw pod szczęką 2</translation>
    </message>
    <message>
        <source>Stack under jaw 3</source>
        <translation>Zestaw pod szczęką 3</translation>
    </message>
    <message>
        <source>Where the stacks put the part&apos;s centre</source>
        <translation>Gdzie zestawy ustawiają środek przedmiotu</translation>
    </message>
    <message>
        <source>How the stacks are chosen</source>
        <translation>Sposób doboru zestawów</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Drukuj kartę zamocowania</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Zapisz kartę zamocowania jako PDF</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Zapisz jako PDF…</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Cannot load skin %1: %2</source>
        <translation>Nie można wczytać skórki %1: %2</translation>
    </message>
    <message>
        <source>Cannot use skin %1: it is not a style sheet Qt can read.</source>
        <translation>Nie można użyć skórki %1: nie jest to arkusz stylów, który Qt potrafi odczytać.</translation>
    </message>
</context>
<context>
    <name>StackText</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>mniej niż %1</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>dokładnie</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 za dużo</translation>
    </message>
    <message>
        <source>%1 under</source>
        <translation>%1 za mało</translation>
    </message>
    <message>
        <source>%1, none within %2</source>
        <translation>%1, żaden w granicach %2</translation>
    </message>
    <message>
        <source>Each stack is the nearest its shim the stock makes.</source>
        <translation>Każdy zestaw to najbliższy swojej podkładce zestaw, jaki da się złożyć z zapasu.</translation>
    </message>
    <message>
        <source>Each stack is the fewest blades within %1 of its shim, or the nearest where none is.</source>
        <translation>Każdy zestaw ma jak najmniej płytek w granicach %1 od swojej podkładki, a gdy takiego nie ma, jest jej najbliższy.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A blade taken more than once in a stack, and how many times: &quot;0.050mm × 199&quot;</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>⚠ The stack misses by %1: the nearest the drawer holds</source>
        <extracomment>A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ Stos odbiega o %1: najbliższy, jaki daje szuflada</translation>
    </message>
    <message>
        <source>⚠ misses by %1</source>
        <extracomment>After a chart&apos;s stack far from its packing; the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ odbiega o %1</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>inch</source>
        <extracomment>The inch&apos;s name in a column title or a label, &quot;Offset (inch)&quot;, and after an entry, &quot;Stacks within [0.002] inch&quot;: a word or an abbreviation that reads in both, as &quot;mm&quot; does</extracomment>
        <translation>cal</translation>
    </message>
    <message>
        <source>inches</source>
        <extracomment>The inch&apos;s name after &quot;in&quot; in a sentence: &quot;Part diameter 2.000&quot;, jaw width 0.500&quot;, in inches.&quot;</extracomment>
        <translation>calach</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through unpacked jaws.</source>
        <extracomment>The fall-through warning, two lines: the part slips out between the two jaws that have no shim</extracomment>
        <translation>Przy tych ustawieniach<byte value="xd"/>przedmiot może wypaść między szczękami bez podkładek.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Skip to the tool</source>
        <translation>Przejdź do narzędzia</translation>
    </message>
    <message>
        <source>This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.</source>
        <translation>Ta przeglądarka nie zachowuje tego, co tu wpisujesz (jej pamięć jest pełna lub wyłączona): wszystko zniknie po zamknięciu strony. Nie ma to wpływu na wyniki.</translation>
    </message>
    <message>
        <source>%1: not a length. Type digits with one decimal separator, such as 12.7.</source>
        <translation>%1: to nie jest długość. Wpisz cyfry z jednym separatorem dziesiętnym, np. 12,7.</translation>
    </message>
    <message>
        <source>%1: at most %2.</source>
        <translation>%1: co najwyżej %2.</translation>
    </message>
    <message>
        <source>The largest offset that holds the part: %1</source>
        <translation>Największy mimośród, przy którym przedmiot jest trzymany: %1</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Najgrubsza podkładka, przy której przedmiot jest trzymany: %1</translation>
    </message>
    <message>
        <source>Offset from a packing</source>
        <translation>Mimośród z podkładki</translation>
    </message>
    <message>
        <source>Stacks of blades</source>
        <translation>Zestawy listków</translation>
    </message>
    <message>
        <source>Thickness wanted</source>
        <translation>Zadana grubość</translation>
    </message>
    <message>
        <source>Empty: the nearest stack.</source>
        <translation>Puste: najbliższy zestaw.</translation>
    </message>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>Z Twojego zapasu: %n listek.</numerusform>
            <numerusform>Z Twojego zapasu: %n listki.</numerusform>
            <numerusform>Z Twojego zapasu: %n listków.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your drawer</source>
        <translation>Twój zapas</translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Twój zapas: %n listek</numerusform>
            <numerusform>Twój zapas: %n listki</numerusform>
            <numerusform>Twój zapas: %n listków</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Keep my drawer</source>
        <translation>Zachowaj mój zapas</translation>
    </message>
    <message>
        <source>Copy out, paste in</source>
        <translation>Kopiuj i wklej</translation>
    </message>
    <message>
        <source>Your drawer as text, for Kestrova on another device</source>
        <translation>Twój zapas jako tekst, dla Kestrovy na innym urządzeniu</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Skopiowano.</translation>
    </message>
    <message>
        <source>Selected: copy it with the menu or Ctrl+C.</source>
        <translation>Zaznaczono: skopiuj to z menu lub klawiszami Ctrl+C.</translation>
    </message>
    <message>
        <source>A drawer to paste in</source>
        <translation>Zapas do wklejenia</translation>
    </message>
    <message>
        <source>Use this drawer</source>
        <translation>Użyj tego zapasu</translation>
    </message>
    <message>
        <source>The drawer pasted is yours now.</source>
        <translation>Wklejony zapas jest teraz Twój.</translation>
    </message>
    <message>
        <source>Your drawer is as it was.</source>
        <translation>Twój zapas pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.</source>
        <translation>To nie jest zapas: zaczyna się od mm: lub inch:, jak w mm:0.050;x2;0.100.</translation>
    </message>
    <message>
        <source>%1 is listed twice.</source>
        <translation>%1 występuje dwa razy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: x and a whole number from 1 to 999, straight after a blade.</source>
        <translation>„%1” to nie liczba sztuk: x i liczba całkowita od 1 do 999, zaraz po listku.</translation>
    </message>
    <message>
        <source>More blades than a drawer holds.</source>
        <translation>Więcej listków, niż mieści zapas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a thickness: digits with at most one &apos;.&apos;, more than 0.</source>
        <translation>„%1” to nie grubość: cyfry z co najwyżej jedną „.”, więcej niż 0.</translation>
    </message>
    <message>
        <source>Install on this device</source>
        <translation>Zainstaluj na tym urządzeniu</translation>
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
        <translation>Przeglądarka nie pozwoliła na skopiowanie.</translation>
    </message>
    <message>
        <source>Jaw width: across the jaw&apos;s gripping face. Offset: from the lathe&apos;s axis to the part&apos;s centre, half the dial&apos;s total swing.</source>
        <extracomment>Under the calculator&apos;s entries: what the jaw width and the offset are</extracomment>
        <translation>Szerokość szczęki: w poprzek powierzchni chwytowej szczęki. Mimośród: od osi tokarki do środka przedmiotu, połowa bicia odczytanego z czujnika.</translation>
    </message>
    <message>
        <source>A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part&apos;s centre off the lathe&apos;s axis by the offset.</source>
        <extracomment>The set-up drawing&apos;s description, read by a screen reader</extracomment>
        <translation>Uchwyt trójszczękowy widziany z przodu: przedmiot opiera się o dwie szczęki, a podkładka leży między przedmiotem a trzecią szczęką i przesuwa środek przedmiotu od osi tokarki o mimośród.</translation>
    </message>
    <message>
        <source>Set-up card: packing thickness</source>
        <translation>Karta zamocowania: grubość podkładki</translation>
    </message>
    <message>
        <source>Fill in %1 first: the set-up card is printed once it is complete.</source>
        <extracomment>Under the Print button when an entry the set-up card needs is empty; %1 lists the entries&apos; labels</extracomment>
        <translation>Najpierw podaj: %1. Karta zamocowania drukuje się dopiero, gdy jest kompletna.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help on %1</source>
        <translation>Pomoc: %1</translation>
    </message>
    <message>
        <source>Back to Kestrova</source>
        <translation>Powrót do Kestrovy</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Powrót: %1</translation>
    </message>
    <message>
        <source>Set the count</source>
        <translation>Ustaw liczbę</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 now.</source>
        <translation>Zapas zawiera teraz %1 × %2.</translation>
    </message>
    <message>
        <source>How many: a whole number from 1 to %1.</source>
        <translation>Liczba: liczba całkowita od 1 do %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::ShimsOnAnyJawWindow</name>
    <message>
        <source>Away from jaw 1 (180°)</source>
        <translation>Przeciwnie do szczęki 1 (180°)</translation>
    </message>
    <message>
        <source>Toward jaw 1 (0°)</source>
        <translation>W stronę szczęki 1 (0°)</translation>
    </message>
    <message>
        <source>Away from jaw 2 (300°)</source>
        <translation>Przeciwnie do szczęki 2 (300°)</translation>
    </message>
    <message>
        <source>Toward jaw 2 (120°)</source>
        <translation>W stronę szczęki 2 (120°)</translation>
    </message>
    <message>
        <source>Away from jaw 3 (60°)</source>
        <translation>Przeciwnie do szczęki 3 (60°)</translation>
    </message>
    <message>
        <source>Toward jaw 3 (240°)</source>
        <translation>W stronę szczęki 3 (240°)</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120° clockwise from jaw 1; angles run the same way from jaw 1.</source>
        <translation>Średnica przedmiotu %1, szerokość szczęki %2. Patrząc na czoło uchwytu, szczęka 2 leży 120° od szczęki 1 zgodnie z ruchem wskazówek zegara; kąty liczy się od szczęki 1 w tym samym kierunku.</translation>
    </message>
    <message>
        <source>Offset (%1)</source>
        <translation>Mimośród (%1)</translation>
    </message>
    <message>
        <source>Shims in use (%1)</source>
        <translation>Włożone podkładki (%1)</translation>
    </message>
    <message>
        <source>Total swing (%1)</source>
        <translation>Bicie (%1)</translation>
    </message>
    <message>
        <source>Enter the part&apos;s diameter and the jaw width in the calculator first.</source>
        <translation>Najpierw podaj w kalkulatorze średnicę przedmiotu i szerokość szczęki.</translation>
    </message>
    <message>
        <source>Angles are degrees from 0 to 360.</source>
        <translation>Kąty podaje się w stopniach od 0 do 360.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Podaj bicie odczytane z czujnika.</translation>
    </message>
    <message>
        <source>Enter where the dial reads highest, in degrees or by clicking the part&apos;s rim on the drawing.</source>
        <translation>Podaj, gdzie czujnik wskazuje najwięcej: w stopniach albo klikając obwód przedmiotu na rysunku.</translation>
    </message>
    <message>
        <source>Enter the shims in use under each jaw (0 where there is none).</source>
        <translation>Podaj podkładki włożone pod każdą szczękę (0, gdzie jej nie ma).</translation>
    </message>
    <message>
        <source>Enter the offset and its direction, or a dial reading to true the part up.</source>
        <translation>Podaj mimośród i jego kierunek albo odczyt czujnika, aby wycentrować przedmiot.</translation>
    </message>
    <message>
        <source>Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.</source>
        <translation>Podaj kierunek mimośrodu: w stopniach, szybkim wyborem albo klikając rysunek.</translation>
    </message>
    <message>
        <source>With the dial&apos;s reading: the chuck&apos;s error taken off.</source>
        <translation>Według odczytu czujnika, z odjętym błędem uchwytu.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws: to run where wanted, with the chuck&apos;s error taken off, it must be packed %1 toward %2°; the largest offset in that direction that still holds it: %3.</source>
        <translation>Przedmiot wypadłby między szczękami: aby po odjęciu błędu uchwytu obracał się tam, gdzie trzeba, należy go przesunąć podkładkami o %1 w kierunku %2°; największy mimośród w tym kierunku, przy którym jest jeszcze trzymany: %3.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws. The largest offset toward %1° that still holds it: %2.</source>
        <translation>Przedmiot wypadłby między szczękami. Największy mimośród w kierunku %1°, przy którym jest jeszcze trzymany: %2.</translation>
    </message>
    <message>
        <source>The shims in use would not hold the part: check them.</source>
        <translation>Przy włożonych podkładkach przedmiot nie byłby trzymany: sprawdź je.</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Podkładki pod dowolną szczęką</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Średnica przedmiotu %1, szerokość szczęki %2</translation>
    </message>
    <message>
        <source>Offset %1 toward %2°</source>
        <translation>Mimośród %1 w kierunku %2°</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, shims in use %3, %4, %5</source>
        <translation>Odczyt czujnika %1, maksimum przy %2°, włożone podkładki %3, %4, %5</translation>
    </message>
    <message>
        <source>Jaw %1: %2</source>
        <translation>Szczęka %1: %2</translation>
    </message>
    <message>
        <source>Too many blades, too fine, to search through.</source>
        <translation>Zbyt wiele zbyt cienkich płytek do przeszukania.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The stacks would not hold the part.</source>
        <translation>Przy tych zestawach przedmiot nie byłby trzymany.</translation>
    </message>
    <message>
        <source>The stacks put the part&apos;s centre at an offset of %1 toward %2°, %3 from where it was wanted.</source>
        <translation>Zestawy ustawiają środek przedmiotu z mimośrodem %1 w kierunku %2°, %3 od zadanego położenia.</translation>
    </message>
    <message>
        <source>Set-up card: shims on any jaw</source>
        <translation>Karta zamocowania: podkładki pod dowolną szczęką</translation>
    </message>
    <message>
        <source>Offset wanted %1 toward %2° (from jaw 1, clockwise looking at the chuck face).</source>
        <translation>Zadany mimośród %1 w kierunku %2° (od szczęki 1, zgodnie z ruchem wskazówek zegara, patrząc na czoło uchwytu).</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, with %3, %4 and %5 under jaws 1, 2 and 3.</source>
        <translation>Odczyt czujnika %1, maksimum przy %2°, podkładki %3, %4 i %5 pod szczękami 1, 2 i 3.</translation>
    </message>
    <message>
        <source>Wanted: the part trued up.</source>
        <translation>Cel: wycentrowanie przedmiotu.</translation>
    </message>
    <message>
        <source>Jaw %1</source>
        <translation>Szczęka %1</translation>
    </message>
    <message>
        <source>no shim</source>
        <translation>bez podkładki</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck&apos;s error taken off, the part must be packed %3 toward %4°; the largest offset in that direction before they meet: %5.</source>
        <extracomment>Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Podkładki pod szczękami %1 i %2 zetknęłyby się: aby po odjęciu błędu uchwytu przedmiot obracał się tam, gdzie trzeba, należy go przesunąć podkładkami o %3 w kierunku %4°; największy mimośród w tym kierunku, zanim się zetkną: %5.</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet. The largest offset toward %3° before they meet: %4.</source>
        <extracomment>Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Podkładki pod szczękami %1 i %2 zetknęłyby się. Największy mimośród w kierunku %3°, zanim się zetkną: %4.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::StackToleranceChoice</name>
    <message>
        <source>Stacks within</source>
        <translation>Zestawy w granicach</translation>
    </message>
    <message>
        <source>Unticked, each stack is the nearest the shim; ticked, the fewest blades within the tolerance</source>
        <translation>Niezaznaczone: każdy zestaw jak najbliższy podkładce; zaznaczone: jak najmniej płytek w granicach tolerancji</translation>
    </message>
    <message>
        <source>Stacks within a tolerance</source>
        <translation>Zestawy w granicach tolerancji</translation>
    </message>
    <message>
        <source>Tolerance of a stack</source>
        <translation>Tolerancja zestawu</translation>
    </message>
    <message>
        <source>Unit of the tolerance</source>
        <extracomment>Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window&apos;s unit</extracomment>
        <translation>Jednostka tolerancji</translation>
    </message>
    <message>
        <source>The unit the tolerance is in, whatever the window&apos;s unit</source>
        <extracomment>The tooltip of the unit beside the tolerance of a stack</extracomment>
        <translation>Jednostka tolerancji, niezależnie od jednostki okna</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TChuckDrawing</name>
    <message>
        <source>high</source>
        <translation>maks.</translation>
    </message>
    <message>
        <source>runs now</source>
        <translation>obecnie</translation>
    </message>
    <message>
        <source>with the shims shown</source>
        <translation>z pokazanymi podkładkami</translation>
    </message>
    <message>
        <source>Offset and shims drawn %1× larger</source>
        <translation>Mimośród i podkładki powiększone %1×</translation>
    </message>
    <message>
        <source>where the stacks put its centre</source>
        <translation>środek wg zestawów</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TDialCorrection</name>
    <message>
        <source>Part diameter %1, jaw width %2.
Offset wanted %3.</source>
        <translation>Średnica przedmiotu %1, szerokość szczęki %2.
Zadany mimośród %3.</translation>
    </message>
    <message>
        <source>Shim used (%1)</source>
        <translation>Użyta podkładka (%1)</translation>
    </message>
    <message>
        <source>Dial reading, total swing (%1)</source>
        <extracomment>The dial indicator&apos;s total swing (total indicator reading) over a turn of the chuck</extracomment>
        <translation>Odczyt czujnika, bicie (%1)</translation>
    </message>
    <message>
        <source>Enter the shim used and the dial&apos;s total swing.</source>
        <translation>Podaj użytą podkładkę i bicie odczytane z czujnika.</translation>
    </message>
    <message>
        <source>Enter the shim used.</source>
        <translation>Podaj użytą podkładkę.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Podaj bicie odczytane z czujnika.</translation>
    </message>
    <message>
        <source>That shim packs for an offset of %1; with the chuck&apos;s error the part runs at %2.</source>
        <translation>Ta podkładka daje w obliczeniach mimośród %1; z błędem uchwytu przedmiot obraca się z mimośrodem %2.</translation>
    </message>
    <message>
        <source>The reading gives the offset wanted: keep the shim.</source>
        <translation>Odczyt daje zadany mimośród: zostaw podkładkę.</translation>
    </message>
    <message>
        <source>The chuck&apos;s error alone gives the offset wanted: no shim is needed.</source>
        <translation>Sam błąd uchwytu daje zadany mimośród: podkładka nie jest potrzebna.</translation>
    </message>
    <message>
        <source>With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.</source>
        <translation>Bez żadnej podkładki sam uchwyt przesuwa przedmiot o %1 od osi, w stronę przeciwną do szczęki, pod którą ma być podkładka, dalej niż zadane %2: żadna podkładka pod tą szczęką nie da tego mimośrodu.</translation>
    </message>
    <message>
        <source>Take the shim out and put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Wyjmij podkładkę i włóż %1 pod szczękę 2 oraz %2 pod szczękę 3.</translation>
    </message>
    <message>
        <source>Put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Włóż %1 pod szczękę 2 oraz %2 pod szczękę 3.</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Najgrubsza podkładka, przy której przedmiot jest trzymany: %1</translation>
    </message>
    <message>
        <source>With a shim that thick the part falls through: check the shim used.</source>
        <translation>Z tak grubą podkładką przedmiot wypada: sprawdź użytą podkładkę.</translation>
    </message>
    <message>
        <source>The stock has too many blades, too fine, to search through.</source>
        <translation>Zapas ma zbyt wiele zbyt cienkich płytek do przeszukania.</translation>
    </message>
    <message>
        <source>The stack is exactly the %1 wanted</source>
        <translation>Zestaw ma dokładnie zadaną grubość %1</translation>
    </message>
    <message>
        <source>The stack is %1 over the %2 wanted</source>
        <translation>Zestaw jest o %1 grubszy niż zadana grubość %2</translation>
    </message>
    <message>
        <source>The stack is %1 under the %2 wanted</source>
        <translation>Zestaw jest o %1 cieńszy niż zadana grubość %2</translation>
    </message>
    <message>
        <source>; no stack is within %1 of it, this is the nearest</source>
        <translation>; żaden zestaw nie mieści się w granicach %1 od niej, ten jest najbliższy</translation>
    </message>
    <message>
        <source>; it gives an offset of %1, with the chuck&apos;s error %2.</source>
        <translation>; daje mimośród %1, z błędem uchwytu %2.</translation>
    </message>
    <message>
        <source>; the part falls through with it.</source>
        <translation>; przy nim przedmiot wypada.</translation>
    </message>
    <message>
        <source>Set-up card: correct from a dial reading</source>
        <translation>Karta zamocowania: korekta wg odczytu czujnika</translation>
    </message>
    <message>
        <source>Offset wanted %1, packing one jaw.</source>
        <translation>Zadany mimośród %1, podkładka pod jedną szczęką.</translation>
    </message>
    <message>
        <source>Shim used %1, dial reading %2 (total swing).</source>
        <translation>Użyta podkładka %1, odczyt czujnika %2 (bicie).</translation>
    </message>
    <message>
        <source>The part runs at an offset of %1; the chuck&apos;s error is %2.</source>
        <translation>Rzeczywisty mimośród przedmiotu: %1; błąd uchwytu: %2.</translation>
    </message>
    <message>
        <source>Jaw 1, the one packed</source>
        <translation>Szczęka 1, z podkładką</translation>
    </message>
    <message>
        <source>Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.</source>
        <translation>Bez podkładki sam uchwyt przesuwa przedmiot o %1 od osi, w stronę przeciwną do szczęki z podkładką, dalej niż zadane %2: żadna podkładka pod tą szczęką nie da tego mimośrodu.</translation>
    </message>
    <message>
        <source>The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.</source>
        <extracomment>Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the shim gives by the calculation, %2 the offset the reading says the part runs at</extracomment>
        <translation>Użyta podkładka sama daje mimośród %1, a odczyt stawia przedmiot na %2: to niemożliwe. Sprawdź zamocowanie (podkładkę, szczękę, pod którą leży, czujnik na przedmiocie) i odczytaj czujnik ponownie.</translation>
    </message>
    <message>
        <source>No shim under this jaw works: it would have to pack for an offset of %1</source>
        <extracomment>The shim to use when the one needed lets the part fall through; %1 the offset it would pack for</extracomment>
        <translation>Żadna podkładka pod tą szczęką nie pomoże: musiałaby podkładać pod mimośród %1</translation>
    </message>
    <message>
        <source>None until the shim used holds the part</source>
        <extracomment>The shim to use when the part falls through with the shim used itself</extracomment>
        <translation>Żadna, dopóki użyta podkładka nie trzyma przedmiotu</translation>
    </message>
    <message>
        <source>No shim under this jaw works</source>
        <extracomment>The shim to use when the chuck alone sets the part further off than wanted</extracomment>
        <translation>Żadna podkładka pod tą szczęką nie pomoże</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TForm1</name>
    <message>
        <source>Inch</source>
        <extracomment>The calculator&apos;s unit choice: inch (the other choice is mm)</extracomment>
        <translation>Cal</translation>
    </message>
    <message>
        <source>Copy result</source>
        <extracomment>The right-click menu&apos;s item that copies the packing thickness shown</extracomment>
        <translation>Kopiuj wynik</translation>
    </message>
    <message>
        <source>Shim chart…</source>
        <translation>Tabela podkładek…</translation>
    </message>
    <message>
        <source>Correct from a dial reading…</source>
        <translation>Korekta wg odczytu czujnika…</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Podkładki pod dowolną szczęką…</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The right-click menu&apos;s submenu that lists the languages, each in its own name</extracomment>
        <translation>Język</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The last item of the calculator&apos;s menus: opens the guide&apos;s page on this window in the browser</extracomment>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message>
        <source>Give the first offset, the last and the step.</source>
        <translation>Podaj pierwszy i ostatni mimośród oraz krok.</translation>
    </message>
    <message>
        <source>The step must be more than 0.</source>
        <translation>Krok musi być większy od 0.</translation>
    </message>
    <message>
        <source>The first offset must not be above the last.</source>
        <translation>Pierwszy mimośród nie może być większy od ostatniego.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the chart as a file to print elsewhere.</source>
        <translation>Nie zainstalowano drukarki. „Zapisz jako PDF” zapisuje tabelę w pliku, który można wydrukować gdzie indziej.</translation>
    </message>
    <message>
        <source>Shim chart.pdf</source>
        <extracomment>The file name the PDF is first offered under</extracomment>
        <translation>Tabela podkładek.pdf</translation>
    </message>
    <message>
        <source>Shim chart</source>
        <translation>Tabela podkładek</translation>
    </message>
    <message>
        <source>Replaces the stock with a common set; asks first</source>
        <translation>Zastępuje zapas typowym kompletem; najpierw pyta</translation>
    </message>
    <message>
        <source>Start from a set</source>
        <translation>Zacznij od kompletu</translation>
    </message>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>Szczelinomierz podstawowy: %n listek, od %1 do %2</numerusform>
            <numerusform>Szczelinomierz podstawowy: %n listki, od %1 do %2</numerusform>
            <numerusform>Szczelinomierz podstawowy: %n listków, od %1 do %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Szczelinomierz metryczny: %n listek, od %1 do %2</numerusform>
            <numerusform>Szczelinomierz metryczny: %n listki, od %1 do %2</numerusform>
            <numerusform>Szczelinomierz metryczny: %n listków, od %1 do %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Szczelinomierz calowy: %n listek, od %1 do %2</numerusform>
            <numerusform>Szczelinomierz calowy: %n listki, od %1 do %2</numerusform>
            <numerusform>Szczelinomierz calowy: %n listków, od %1 do %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Płytki wzorcowe metryczne: %n płytka, od %1 do %2</numerusform>
            <numerusform>Płytki wzorcowe metryczne: %n płytki, od %1 do %2</numerusform>
            <numerusform>Płytki wzorcowe metryczne: %n płytek, od %1 do %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>Ten zakres ma więcej niż %1 wiersz: zwiększ krok.</numerusform>
            <numerusform>Ten zakres ma więcej niż %1 wiersze: zwiększ krok.</numerusform>
            <numerusform>Ten zakres ma więcej niż %1 wierszy: zwiększ krok.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>Zastąpić obecny zapas (%n płytka) tym kompletem?
%1</numerusform>
            <numerusform>Zastąpić obecny zapas (%n płytki) tym kompletem?
%1</numerusform>
            <numerusform>Zastąpić obecny zapas (%n płytek) tym kompletem?
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Working out the stack of blades for each row…</source>
        <extracomment>Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart</extracomment>
        <translation>Obliczanie zestawu dla każdego wiersza…</translation>
    </message>
    <message>
        <source>Give the shim&apos;s thickness, more than 0, to add it.</source>
        <extracomment>Under the shim entry when Add is pressed with no thickness, or 0, in it</extracomment>
        <translation>Podaj grubość podkładki, większą od 0, aby ją dodać.</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 already.</source>
        <extracomment>Under the shim entry when Set count asks for as many as are held already: &quot;0.050mm × 2&quot;, as the × box beside the entry counts</extracomment>
        <translation>Zapas zawiera już %1 × %2.</translation>
    </message>
    <message>
        <source>The stock holds %1 different shims, as many as a chart lists: remove one first.</source>
        <extracomment>Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds</extracomment>
        <translation>Zapas zawiera %1 różnych podkładek, tyle, ile mieści tabela: najpierw usuń jedną.</translation>
    </message>
    <message>
        <source>Select the shims to remove in the table first.</source>
        <extracomment>Under the shim entry when Remove is pressed with no row of the table selected</extracomment>
        <translation>Najpierw zaznacz w tabeli podkładki do usunięcia.</translation>
    </message>
    <message>
        <source>Adds as many of the shim as given to those the stock holds</source>
        <translation>Dodaje do zapasu podaną liczbę sztuk podkładki</translation>
    </message>
    <message>
        <source>Makes the stock hold exactly as many of the shim as given</source>
        <translation>Zapas będzie zawierał dokładnie podaną liczbę sztuk podkładki</translation>
    </message>
    <message>
        <source>That would make %1 × %2: a stock holds at most %3 of one shim.</source>
        <extracomment>Under the shim entry when Add would make more of one shim than a stock holds: &quot;0.050mm × 1000&quot;, then 999</extracomment>
        <translation>Byłoby to %1 × %2: zapas mieści najwyżej %3 sztuk jednej podkładki.</translation>
    </message>
</context>
</TS>
