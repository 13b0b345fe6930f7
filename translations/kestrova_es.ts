<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ChartPage</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Paquete (%1)</translation>
    </message>
    <message>
        <source>Stack&apos;s offset (%1)</source>
        <translation>Excentr. paquete (%1)</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>too many blades to search</source>
        <translation>demasiadas láminas para buscar</translation>
    </message>
</context>
<context>
    <name>DialCorrection</name>
    <message>
        <source>Correct from a dial reading</source>
        <translation>Corregir con el reloj comparador</translation>
    </message>
    <message>
        <source>Part, jaws and offset wanted</source>
        <translation>Pieza, garras y excentricidad deseada</translation>
    </message>
    <message>
        <source>Shim used</source>
        <translation>Calza usada</translation>
    </message>
    <message>
        <source>Dial reading (total swing)</source>
        <translation>Comparador (oscilación total)</translation>
    </message>
    <message>
        <source>Dial reading</source>
        <translation>Lectura del comparador</translation>
    </message>
    <message>
        <source>What the reading says</source>
        <translation>Lo que indica la lectura</translation>
    </message>
    <message>
        <source>The part runs at an offset of</source>
        <translation>La pieza gira con una excentricidad de</translation>
    </message>
    <message>
        <source>Offset the part runs at</source>
        <translation>Excentricidad con la que gira la pieza</translation>
    </message>
    <message>
        <source>The chuck&apos;s error</source>
        <translation>El error del plato</translation>
    </message>
    <message>
        <source>Chuck&apos;s error</source>
        <translation>Error del plato</translation>
    </message>
    <message>
        <source>Shim to use instead</source>
        <translation>Calza a usar en su lugar</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Calzas en cualquier garra…</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Calzas en cualquier garra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>How the stack is chosen</source>
        <translation>Cómo se elige el paquete</translation>
    </message>
    <message>
        <source>Its stack from the drawer</source>
        <translation>Paquete de su surtido</translation>
    </message>
    <message>
        <source>Its stack of blades</source>
        <translation>Paquete de láminas de la calza</translation>
    </message>
    <message>
        <source>Where the stack puts the part</source>
        <translation>Dónde sitúa la pieza el paquete</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Imprimir una ficha de montaje</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Guardar una ficha de montaje como PDF</translation>
    </message>
    <message>
        <source>Check the set-up</source>
        <translation>Compruebe el montaje</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División de coma flotante por cero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Packing thickness</source>
        <translation>Espesor de calza</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <translation>Diámetro de pieza</translation>
    </message>
    <message>
        <source>Offset required</source>
        <translation>Excentricidad</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <translation>Ancho de garra</translation>
    </message>
    <message>
        <source>Packing thickness result</source>
        <translation>Resultado: espesor de calza</translation>
    </message>
    <message>
        <source>Set-up illustration</source>
        <translation>Esquema del montaje</translation>
    </message>
    <message>
        <source>Compliments of </source>
        <translation>Cortesía de </translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Sitio web del fabricante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Part diameter</source>
        <translation>Diámetro de la pieza</translation>
    </message>
    <message>
        <source>Jaw width</source>
        <translation>Ancho de garra</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The calculator&apos;s button that opens the menu of every tool</extracomment>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About</source>
        <translation>Acerca de Kestrova</translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Sitio web del fabricante</translation>
    </message>
    <message>
        <source>My thanks to</source>
        <translation>Gracias a</translation>
    </message>
    <message>
        <source>Credited person&apos;s web page</source>
        <translation>Página web del autor de la ecuación</translation>
    </message>
    <message>
        <source>for the use of his equation</source>
        <translation>por su ecuación,</translation>
    </message>
    <message>
        <source>behind this software.</source>
        <translation>en la que se basa este programa.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Licencia y garantía

Este programa se le ha distribuido
gratuitamente. Se proporciona «tal cual»,
sin garantía de ningún tipo, expresa o
implícita, incluida, entre otras, la
garantía implícita de idoneidad para un
fin determinado. Usted asume todo el
riesgo en cuanto a su calidad y
funcionamiento.

Usted utiliza este programa según su
propio criterio y bajo su propio riesgo.
Solo usted es responsable de comprobar
sus resultados antes de confiar en ellos
para cualquier trabajo. El autor puede
modificar este programa o su
documentación en cualquier momento y sin
previo aviso.

El autor no garantiza que:
1. el programa cumpla sus
   requisitos;
2. el programa sea seguro o esté libre
   de errores;
3. los resultados obtenidos con su uso
   sean eficaces, exactos o fiables;
4. su calidad satisfaga sus
   expectativas.</translation>
    </message>
    <message>
        <source>Licence and warranty</source>
        <translation>Licencia y garantía</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the box that says the guide could not be shown (Help, F1)</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The guide is not installed with this copy of Kestrova. It was looked for in:
%1</source>
        <extracomment>Shown for Help (F1) when the guide&apos;s pages are not found; %1 lists the folders looked in, one a line</extracomment>
        <translation>La guía no está instalada con esta copia de Kestrova. Se buscó en:
%1</translation>
    </message>
    <message>
        <source>No web browser opened the guide. Open this page in one:
%1</source>
        <extracomment>Shown for Help (F1) when no web browser opened the guide&apos;s page; %1 is the page&apos;s file, to open by hand</extracomment>
        <translation>Ningún navegador abrió la guía. Abra esta página en uno:
%1</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>Offset Required</source>
        <extracomment>The illustration&apos;s caption at the arrow of the offset, above the part</extracomment>
        <translation>Excentricidad</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>The illustration&apos;s caption for the packing, first of two lines</extracomment>
        <translation>Espesor</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The illustration&apos;s caption for the packing, second of two lines</extracomment>
        <translation>de calza</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <extracomment>The illustration&apos;s caption under the jaw</extracomment>
        <translation>Ancho de garra</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <extracomment>The illustration&apos;s caption under the part</extracomment>
        <translation>Diámetro de pieza</translation>
    </message>
</context>
<context>
    <name>PaperOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <extracomment>Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF</extracomment>
        <translation>Componiendo las páginas…</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <extracomment>Shown while the pages of a long shim chart are printed or saved as a PDF</extracomment>
        <translation>Página %1 de %2…</translation>
    </message>
</context>
<context>
    <name>SetUpCard</name>
    <message>
        <source>Jaw</source>
        <translation>Garra</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Calza</translation>
    </message>
    <message>
        <source>Stack of blades</source>
        <translation>Paquete de láminas</translation>
    </message>
    <message>
        <source>Stack off the shim by</source>
        <translation>Diferencia con la calza</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2, in %3.</source>
        <translation>Diámetro de pieza %1, ancho de garra %2, en %3.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere.</source>
        <translation>No hay ninguna impresora instalada. «Guardar como PDF» guarda la ficha de montaje en un archivo para imprimirla en otro lugar.</translation>
    </message>
    <message>
        <source>Set-up card.pdf</source>
        <translation>Ficha de montaje.pdf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under the heading of a set-up card that takes more than one page</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ShimChart</name>
    <message>
        <source>Shim chart</source>
        <translation>Tabla de calzas</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Pieza y garras</translation>
    </message>
    <message>
        <source>Packing for each offset</source>
        <translation>Calza para cada excentricidad</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>First offset</source>
        <translation>Primera excentricidad</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Last offset</source>
        <translation>Última excentricidad</translation>
    </message>
    <message>
        <source>step</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>Offset step</source>
        <translation>Paso de la excentricidad</translation>
    </message>
    <message>
        <source>Offset for each shim of your stock</source>
        <translation>Excentricidad para cada una de sus calzas</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Calza</translation>
    </message>
    <message>
        <source>Shim thickness to add</source>
        <translation>Espesor de la calza a añadir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add shim</source>
        <translation>Añadir calza</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove selected shims</source>
        <translation>Quitar las calzas seleccionadas</translation>
    </message>
    <message>
        <source>Offset for each packing</source>
        <translation>Excentricidad para cada calza</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy both tables</source>
        <translation>Copiar ambas tablas</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column title with its unit: &quot;Offset (mm)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falls through</source>
        <extracomment>A chart cell past the fall-through limit: the part slips out between the unpacked jaws</extracomment>
        <translation>se cae</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Diámetro de pieza %1, ancho de garra %2</translation>
    </message>
    <message>
        <source>The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).</source>
        <translation>Por encima de una excentricidad de %1 (calza %2), la pieza se cae entre las garras sin calza.</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column titles: the part&apos;s offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)</extracomment>
        <translation>Excentr.</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Calza</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Ø de giro</translation>
    </message>
    <message>
        <source>%1, in %2. %3</source>
        <extracomment>The printed chart&apos;s second line: the part and jaws, the unit, the date</extracomment>
        <translation>%1, en %2. %3</translation>
    </message>
    <message>
        <source>How each stack is chosen</source>
        <translation>Cómo se elige cada paquete</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>How many of the shim</source>
        <translation>Cantidad de la calza</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Partir de…</translation>
    </message>
    <message>
        <source>Start the stock from a common set</source>
        <translation>Iniciar el surtido con un juego habitual</translation>
    </message>
    <message>
        <source>How many of this shim to add, or to hold with Set count</source>
        <translation>Cuántas calzas de este espesor añadir, o tener con «Fijar cantidad»</translation>
    </message>
    <message>
        <source>Set count</source>
        <translation>Fijar cantidad</translation>
    </message>
    <message>
        <source>Set how many of the shim the stock holds</source>
        <translation>Fijar cuántas calzas de este espesor tiene el surtido</translation>
    </message>
</context>
<context>
    <name>ShimsOnAnyJaw</name>
    <message>
        <source>Shims on any jaw</source>
        <translation>Calzas en cualquier garra</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Pieza y garras</translation>
    </message>
    <message>
        <source>Offset wanted</source>
        <translation>Excentricidad deseada</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Excentricidad</translation>
    </message>
    <message>
        <source>Toward (degrees)</source>
        <translation>Dirección (grados)</translation>
    </message>
    <message>
        <source>Toward, in degrees</source>
        <translation>Dirección, en grados</translation>
    </message>
    <message>
        <source>Quick choice</source>
        <translation>Elección rápida</translation>
    </message>
    <message>
        <source>Quick choice of direction</source>
        <translation>Elección rápida de la dirección</translation>
    </message>
    <message>
        <source>Dial reading (to true up or correct)</source>
        <translation>Comparador (para centrar o corregir)</translation>
    </message>
    <message>
        <source>Shims in use</source>
        <translation>Calzas puestas</translation>
    </message>
    <message>
        <source>Shim in use under jaw 1</source>
        <translation>Calza puesta en la garra 1</translation>
    </message>
    <message>
        <source>Shim in use under jaw 2</source>
        <translation>Calza puesta en la garra 2</translation>
    </message>
    <message>
        <source>Shim in use under jaw 3</source>
        <translation>Calza puesta en la garra 3</translation>
    </message>
    <message>
        <source>Use the shims shown</source>
        <translation>Usar las calzas mostradas</translation>
    </message>
    <message>
        <source>Total swing</source>
        <translation>Oscilación total</translation>
    </message>
    <message>
        <source>Dial reading, total swing</source>
        <translation>Lectura del comparador, oscilación total</translation>
    </message>
    <message>
        <source>Highest at (degrees)</source>
        <translation>Punto alto en (grados)</translation>
    </message>
    <message>
        <source>Where the dial reads highest, in degrees</source>
        <translation>Dónde marca más el comparador, en grados</translation>
    </message>
    <message>
        <source>Shims to use</source>
        <translation>Calzas a usar</translation>
    </message>
    <message>
        <source>Jaw 1</source>
        <translation>Garra 1</translation>
    </message>
    <message>
        <source>Shim under jaw 1</source>
        <translation>Calza en la garra 1</translation>
    </message>
    <message>
        <source>Jaw 2</source>
        <translation>Garra 2</translation>
    </message>
    <message>
        <source>Shim under jaw 2</source>
        <translation>Calza en la garra 2</translation>
    </message>
    <message>
        <source>Jaw 3</source>
        <translation>Garra 3</translation>
    </message>
    <message>
        <source>Shim under jaw 3</source>
        <translation>Calza en la garra 3</translation>
    </message>
    <message>
        <source>What is missing or wrong</source>
        <translation>Qué falta o es incorrecto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The chuck face, with the part and the shims</source>
        <translation>La cara del plato, con la pieza y las calzas</translation>
    </message>
    <message>
        <source>Stack under jaw 1</source>
        <translation>Paquete en la garra 1</translation>
    </message>
    <message>
        <source>Stack under jaw 2</source>
        <translation>Paquete en la garra 2</translation>
    </message>
    <message>
        <source>Stack under jaw 3</source>
        <translation>Paquete en la garra 3</translation>
    </message>
    <message>
        <source>Where the stacks put the part&apos;s centre</source>
        <translation>Dónde sitúan los paquetes el centro de la pieza</translation>
    </message>
    <message>
        <source>How the stacks are chosen</source>
        <translation>Cómo se eligen los paquetes</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Imprimir una ficha de montaje</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Guardar una ficha de montaje como PDF</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Guardar como PDF…</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Cannot load skin %1: %2</source>
        <translation>No se puede cargar el tema %1: %2</translation>
    </message>
    <message>
        <source>Cannot use skin %1: it is not a style sheet Qt can read.</source>
        <translation>No se puede usar el tema %1: no es una hoja de estilo que Qt pueda leer.</translation>
    </message>
</context>
<context>
    <name>StackText</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menos de %1</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exacto</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>%1 under</source>
        <translation>%1 de menos</translation>
    </message>
    <message>
        <source>%1, none within %2</source>
        <translation>%1, ninguno dentro de %2</translation>
    </message>
    <message>
        <source>Each stack is the nearest its shim the stock makes.</source>
        <translation>Cada paquete es el más próximo a su calza que permite el surtido.</translation>
    </message>
    <message>
        <source>Each stack is the fewest blades within %1 of its shim, or the nearest where none is.</source>
        <translation>Cada paquete es el de menos láminas dentro de %1 de su calza, o el más próximo si no hay ninguno.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A blade taken more than once in a stack, and how many times: &quot;0.050mm × 199&quot;</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>⚠ The stack misses by %1: the nearest the drawer holds</source>
        <extracomment>A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ El paquete se desvía %1: el más cercano que permite el cajón</translation>
    </message>
    <message>
        <source>⚠ misses by %1</source>
        <extracomment>After a chart&apos;s stack far from its packing; the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ se desvía %1</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>inch</source>
        <extracomment>The inch&apos;s name in a column title or a label, &quot;Offset (inch)&quot;, and after an entry, &quot;Stacks within [0.002] inch&quot;: a word or an abbreviation that reads in both, as &quot;mm&quot; does</extracomment>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>inches</source>
        <extracomment>The inch&apos;s name after &quot;in&quot; in a sentence: &quot;Part diameter 2.000&quot;, jaw width 0.500&quot;, in inches.&quot;</extracomment>
        <translation>pulgadas</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through unpacked jaws.</source>
        <extracomment>The fall-through warning, two lines: the part slips out between the two jaws that have no shim</extracomment>
        <translation>Con estos ajustes,<byte value="xd"/>la pieza puede caerse entre las garras sin calza.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Skip to the tool</source>
        <translation>Ir a la herramienta</translation>
    </message>
    <message>
        <source>This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.</source>
        <translation>Este navegador no guarda lo que introduce aquí (su almacenamiento está lleno o desactivado): se pierde al cerrar la página. Los resultados no se ven afectados.</translation>
    </message>
    <message>
        <source>%1: not a length. Type digits with one decimal separator, such as 12.7.</source>
        <translation>%1: no es una longitud. Escriba cifras con un separador decimal, por ejemplo 12,7.</translation>
    </message>
    <message>
        <source>%1: at most %2.</source>
        <translation>%1: como máximo %2.</translation>
    </message>
    <message>
        <source>The largest offset that holds the part: %1</source>
        <translation>Mayor excentricidad que sujeta la pieza: %1</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Calza más gruesa que sujeta la pieza: %1</translation>
    </message>
    <message>
        <source>Offset from a packing</source>
        <translation>Excentricidad de una calza</translation>
    </message>
    <message>
        <source>Stacks of blades</source>
        <translation>Paquetes de láminas</translation>
    </message>
    <message>
        <source>Thickness wanted</source>
        <translation>Espesor deseado</translation>
    </message>
    <message>
        <source>Empty: the nearest stack.</source>
        <translation>Vacío: el paquete más próximo.</translation>
    </message>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>De su surtido de %n lámina.</numerusform>
            <numerusform>De su surtido de %n láminas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your drawer</source>
        <translation>Su surtido</translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Su surtido: %n lámina</numerusform>
            <numerusform>Su surtido: %n láminas</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sustituir</translation>
    </message>
    <message>
        <source>Keep my drawer</source>
        <translation>Conservar mi surtido</translation>
    </message>
    <message>
        <source>Copy out, paste in</source>
        <translation>Copiar y pegar</translation>
    </message>
    <message>
        <source>Your drawer as text, for Kestrova on another device</source>
        <translation>Su surtido como texto, para Kestrova en otro dispositivo</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copiado.</translation>
    </message>
    <message>
        <source>Selected: copy it with the menu or Ctrl+C.</source>
        <translation>Seleccionado: cópielo con el menú o Ctrl+C.</translation>
    </message>
    <message>
        <source>A drawer to paste in</source>
        <translation>Un surtido para pegar</translation>
    </message>
    <message>
        <source>Use this drawer</source>
        <translation>Usar este surtido</translation>
    </message>
    <message>
        <source>The drawer pasted is yours now.</source>
        <translation>El surtido pegado es ahora el suyo.</translation>
    </message>
    <message>
        <source>Your drawer is as it was.</source>
        <translation>Su surtido sigue como estaba.</translation>
    </message>
    <message>
        <source>This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.</source>
        <translation>Esto no es un surtido: empieza por mm: o inch:, como en mm:0.050;x2;0.100.</translation>
    </message>
    <message>
        <source>%1 is listed twice.</source>
        <translation>%1 aparece dos veces.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: x and a whole number from 1 to 999, straight after a blade.</source>
        <translation>«%1» no es una cantidad: x y un número entero de 1 a 999, justo después de una lámina.</translation>
    </message>
    <message>
        <source>More blades than a drawer holds.</source>
        <translation>Más láminas de las que caben en un surtido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a thickness: digits with at most one &apos;.&apos;, more than 0.</source>
        <translation>«%1» no es un espesor: cifras con un «.» como máximo, mayor que 0.</translation>
    </message>
    <message>
        <source>Install on this device</source>
        <translation>Instalar en este dispositivo</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>The browser did not allow the copy.</source>
        <translation>El navegador no ha permitido copiar.</translation>
    </message>
    <message>
        <source>Jaw width: across the jaw&apos;s gripping face. Offset: from the lathe&apos;s axis to the part&apos;s centre, half the dial&apos;s total swing.</source>
        <extracomment>Under the calculator&apos;s entries: what the jaw width and the offset are</extracomment>
        <translation>Ancho de garra: a lo ancho de la cara de amarre de la garra. Excentricidad: del eje del torno al centro de la pieza, la mitad de la oscilación total del comparador.</translation>
    </message>
    <message>
        <source>A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part&apos;s centre off the lathe&apos;s axis by the offset.</source>
        <extracomment>The set-up drawing&apos;s description, read by a screen reader</extracomment>
        <translation>Un plato de tres garras visto de frente: la pieza se apoya en dos garras y la calza queda entre la pieza y la tercera garra, lo que desplaza el centro de la pieza respecto al eje del torno en la excentricidad.</translation>
    </message>
    <message>
        <source>Set-up card: packing thickness</source>
        <translation>Ficha de montaje: espesor de calza</translation>
    </message>
    <message>
        <source>Fill in %1 first: the set-up card is printed once it is complete.</source>
        <extracomment>Under the Print button when an entry the set-up card needs is empty; %1 lists the entries&apos; labels</extracomment>
        <translation>Introduzca primero %1: la ficha de montaje se imprime cuando está completa.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help on %1</source>
        <translation>Ayuda sobre %1</translation>
    </message>
    <message>
        <source>Back to Kestrova</source>
        <translation>Volver a Kestrova</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Volver a: %1</translation>
    </message>
    <message>
        <source>Set the count</source>
        <translation>Fijar cantidad</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 now.</source>
        <translation>El surtido tiene ahora %1 × %2.</translation>
    </message>
    <message>
        <source>How many: a whole number from 1 to %1.</source>
        <translation>Cantidad: un número entero de 1 a %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::ShimsOnAnyJawWindow</name>
    <message>
        <source>Away from jaw 1 (180°)</source>
        <translation>Opuesto a la garra 1 (180°)</translation>
    </message>
    <message>
        <source>Toward jaw 1 (0°)</source>
        <translation>Hacia la garra 1 (0°)</translation>
    </message>
    <message>
        <source>Away from jaw 2 (300°)</source>
        <translation>Opuesto a la garra 2 (300°)</translation>
    </message>
    <message>
        <source>Toward jaw 2 (120°)</source>
        <translation>Hacia la garra 2 (120°)</translation>
    </message>
    <message>
        <source>Away from jaw 3 (60°)</source>
        <translation>Opuesto a la garra 3 (60°)</translation>
    </message>
    <message>
        <source>Toward jaw 3 (240°)</source>
        <translation>Hacia la garra 3 (240°)</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120° clockwise from jaw 1; angles run the same way from jaw 1.</source>
        <translation>Diámetro de pieza %1, ancho de garra %2. Mirando la cara del plato, la garra 2 está a 120° de la garra 1 en sentido horario; los ángulos se cuentan en el mismo sentido a partir de la garra 1.</translation>
    </message>
    <message>
        <source>Offset (%1)</source>
        <translation>Excentricidad (%1)</translation>
    </message>
    <message>
        <source>Shims in use (%1)</source>
        <translation>Calzas puestas (%1)</translation>
    </message>
    <message>
        <source>Total swing (%1)</source>
        <translation>Oscilación total (%1)</translation>
    </message>
    <message>
        <source>Enter the part&apos;s diameter and the jaw width in the calculator first.</source>
        <translation>Introduzca primero en la calculadora el diámetro de la pieza y el ancho de garra.</translation>
    </message>
    <message>
        <source>Angles are degrees from 0 to 360.</source>
        <translation>Los ángulos van de 0 a 360 grados.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Introduzca la oscilación total del comparador.</translation>
    </message>
    <message>
        <source>Enter where the dial reads highest, in degrees or by clicking the part&apos;s rim on the drawing.</source>
        <translation>Indique dónde marca más el comparador, en grados o haciendo clic en el borde de la pieza en el dibujo.</translation>
    </message>
    <message>
        <source>Enter the shims in use under each jaw (0 where there is none).</source>
        <translation>Introduzca las calzas puestas en cada garra (0 donde no haya ninguna).</translation>
    </message>
    <message>
        <source>Enter the offset and its direction, or a dial reading to true the part up.</source>
        <translation>Introduzca la excentricidad y su dirección, o una lectura del comparador para centrar la pieza.</translation>
    </message>
    <message>
        <source>Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.</source>
        <translation>Indique la dirección de la excentricidad, en grados, con la elección rápida o haciendo clic en el dibujo.</translation>
    </message>
    <message>
        <source>With the dial&apos;s reading: the chuck&apos;s error taken off.</source>
        <translation>Con la lectura del comparador: descontado el error del plato.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws: to run where wanted, with the chuck&apos;s error taken off, it must be packed %1 toward %2°; the largest offset in that direction that still holds it: %3.</source>
        <translation>La pieza se caería entre las garras: para que gire donde se desea, descontado el error del plato, habría que calzarla %1 hacia %2°; la mayor excentricidad en esa dirección que aún la sujeta: %3.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws. The largest offset toward %1° that still holds it: %2.</source>
        <translation>La pieza se caería entre las garras. La mayor excentricidad hacia %1° que aún la sujeta: %2.</translation>
    </message>
    <message>
        <source>The shims in use would not hold the part: check them.</source>
        <translation>Las calzas puestas no sujetarían la pieza: compruébelas.</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Calzas en cualquier garra</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Diámetro de pieza %1, ancho de garra %2</translation>
    </message>
    <message>
        <source>Offset %1 toward %2°</source>
        <translation>Excentricidad %1 hacia %2°</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, shims in use %3, %4, %5</source>
        <translation>Lectura del comparador %1, punto alto en %2°, calzas puestas %3, %4, %5</translation>
    </message>
    <message>
        <source>Jaw %1: %2</source>
        <translation>Garra %1: %2</translation>
    </message>
    <message>
        <source>Too many blades, too fine, to search through.</source>
        <translation>Demasiadas láminas, y demasiado finas, para buscar entre ellas.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The stacks would not hold the part.</source>
        <translation>Los paquetes no sujetarían la pieza.</translation>
    </message>
    <message>
        <source>The stacks put the part&apos;s centre at an offset of %1 toward %2°, %3 from where it was wanted.</source>
        <translation>Los paquetes sitúan el centro de la pieza a una excentricidad de %1 hacia %2°, a %3 de donde se deseaba.</translation>
    </message>
    <message>
        <source>Set-up card: shims on any jaw</source>
        <translation>Ficha de montaje: calzas en cualquier garra</translation>
    </message>
    <message>
        <source>Offset wanted %1 toward %2° (from jaw 1, clockwise looking at the chuck face).</source>
        <translation>Excentricidad deseada %1 hacia %2° (desde la garra 1, en sentido horario mirando la cara del plato).</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, with %3, %4 and %5 under jaws 1, 2 and 3.</source>
        <translation>Lectura del comparador %1, punto alto en %2°, con %3, %4 y %5 en las garras 1, 2 y 3.</translation>
    </message>
    <message>
        <source>Wanted: the part trued up.</source>
        <translation>Deseado: la pieza centrada.</translation>
    </message>
    <message>
        <source>Jaw %1</source>
        <translation>Garra %1</translation>
    </message>
    <message>
        <source>no shim</source>
        <translation>sin calza</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck&apos;s error taken off, the part must be packed %3 toward %4°; the largest offset in that direction before they meet: %5.</source>
        <extracomment>Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Las calzas de las garras %1 y %2 se tocarían: para que gire donde se desea, descontado el error del plato, habría que calzar la pieza %3 hacia %4°; la mayor excentricidad en esa dirección antes de que se toquen: %5.</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet. The largest offset toward %3° before they meet: %4.</source>
        <extracomment>Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Las calzas de las garras %1 y %2 se tocarían. La mayor excentricidad hacia %3° antes de que se toquen: %4.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::StackToleranceChoice</name>
    <message>
        <source>Stacks within</source>
        <translation>Paquetes dentro de</translation>
    </message>
    <message>
        <source>Unticked, each stack is the nearest the shim; ticked, the fewest blades within the tolerance</source>
        <translation>Sin marcar, cada paquete es el más próximo a la calza; marcado, el de menos láminas dentro de la tolerancia</translation>
    </message>
    <message>
        <source>Stacks within a tolerance</source>
        <translation>Paquetes dentro de una tolerancia</translation>
    </message>
    <message>
        <source>Tolerance of a stack</source>
        <translation>Tolerancia de un paquete</translation>
    </message>
    <message>
        <source>Unit of the tolerance</source>
        <extracomment>Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window&apos;s unit</extracomment>
        <translation>Unidad de la tolerancia</translation>
    </message>
    <message>
        <source>The unit the tolerance is in, whatever the window&apos;s unit</source>
        <extracomment>The tooltip of the unit beside the tolerance of a stack</extracomment>
        <translation>La unidad de la tolerancia, sea cual sea la de la ventana</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TChuckDrawing</name>
    <message>
        <source>high</source>
        <translation>punto alto</translation>
    </message>
    <message>
        <source>runs now</source>
        <translation>gira ahora</translation>
    </message>
    <message>
        <source>with the shims shown</source>
        <translation>con las calzas mostradas</translation>
    </message>
    <message>
        <source>Offset and shims drawn %1× larger</source>
        <translation>Excentricidad y calzas ampliadas %1×</translation>
    </message>
    <message>
        <source>where the stacks put its centre</source>
        <translation>su centro con los paquetes</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TDialCorrection</name>
    <message>
        <source>Part diameter %1, jaw width %2.
Offset wanted %3.</source>
        <translation>Diámetro de pieza %1, ancho de garra %2.
Excentricidad deseada %3.</translation>
    </message>
    <message>
        <source>Shim used (%1)</source>
        <translation>Calza usada (%1)</translation>
    </message>
    <message>
        <source>Dial reading, total swing (%1)</source>
        <extracomment>The dial indicator&apos;s total swing (total indicator reading) over a turn of the chuck</extracomment>
        <translation>Comparador, oscilación total (%1)</translation>
    </message>
    <message>
        <source>Enter the shim used and the dial&apos;s total swing.</source>
        <translation>Introduzca la calza usada y la oscilación total del comparador.</translation>
    </message>
    <message>
        <source>Enter the shim used.</source>
        <translation>Introduzca la calza usada.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Introduzca la oscilación total del comparador.</translation>
    </message>
    <message>
        <source>That shim packs for an offset of %1; with the chuck&apos;s error the part runs at %2.</source>
        <translation>Esa calza corresponde a una excentricidad de %1; con el error del plato, la pieza gira a %2.</translation>
    </message>
    <message>
        <source>The reading gives the offset wanted: keep the shim.</source>
        <translation>La lectura da la excentricidad deseada: mantenga la calza.</translation>
    </message>
    <message>
        <source>The chuck&apos;s error alone gives the offset wanted: no shim is needed.</source>
        <translation>El error del plato por sí solo da la excentricidad deseada: no hace falta calza.</translation>
    </message>
    <message>
        <source>With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.</source>
        <translation>Sin ninguna calza puesta, el plato por sí solo descentra la pieza %1, alejándola de la garra que se va a calzar, más que los %2 deseados: ninguna calza en esa garra puede dar la excentricidad.</translation>
    </message>
    <message>
        <source>Take the shim out and put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Quite la calza y ponga %1 en la garra 2 y %2 en la garra 3.</translation>
    </message>
    <message>
        <source>Put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Ponga %1 en la garra 2 y %2 en la garra 3.</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>La calza más gruesa que aún sujeta la pieza: %1</translation>
    </message>
    <message>
        <source>With a shim that thick the part falls through: check the shim used.</source>
        <translation>Con una calza tan gruesa la pieza se cae: compruebe la calza usada.</translation>
    </message>
    <message>
        <source>The stock has too many blades, too fine, to search through.</source>
        <translation>El surtido tiene demasiadas láminas, y demasiado finas, para buscar entre ellas.</translation>
    </message>
    <message>
        <source>The stack is exactly the %1 wanted</source>
        <translation>El paquete da exactamente los %1 deseados</translation>
    </message>
    <message>
        <source>The stack is %1 over the %2 wanted</source>
        <translation>El paquete queda %1 por encima de los %2 deseados</translation>
    </message>
    <message>
        <source>The stack is %1 under the %2 wanted</source>
        <translation>El paquete queda %1 por debajo de los %2 deseados</translation>
    </message>
    <message>
        <source>; no stack is within %1 of it, this is the nearest</source>
        <translation>; ningún paquete queda dentro de %1, este es el más próximo</translation>
    </message>
    <message>
        <source>; it gives an offset of %1, with the chuck&apos;s error %2.</source>
        <translation>; da una excentricidad de %1, con el error del plato %2.</translation>
    </message>
    <message>
        <source>; the part falls through with it.</source>
        <translation>; con él la pieza se cae.</translation>
    </message>
    <message>
        <source>Set-up card: correct from a dial reading</source>
        <translation>Ficha de montaje: corregir con el reloj comparador</translation>
    </message>
    <message>
        <source>Offset wanted %1, packing one jaw.</source>
        <translation>Excentricidad deseada %1, calzando una garra.</translation>
    </message>
    <message>
        <source>Shim used %1, dial reading %2 (total swing).</source>
        <translation>Calza usada %1, lectura del comparador %2 (oscilación total).</translation>
    </message>
    <message>
        <source>The part runs at an offset of %1; the chuck&apos;s error is %2.</source>
        <translation>La pieza gira con una excentricidad de %1; el error del plato es %2.</translation>
    </message>
    <message>
        <source>Jaw 1, the one packed</source>
        <translation>Garra 1, la calzada</translation>
    </message>
    <message>
        <source>Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.</source>
        <translation>Sin calza, el plato por sí solo descentra la pieza %1, alejándola de la garra calzada, más que los %2 deseados: ninguna calza en esta garra puede dar la excentricidad.</translation>
    </message>
    <message>
        <source>The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.</source>
        <extracomment>Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the shim gives by the calculation, %2 the offset the reading says the part runs at</extracomment>
        <translation>La calza usada da por sí sola una excentricidad de %1, y la lectura pone la pieza en %2: eso no puede ser. Compruebe el montaje (la calza, la garra sobre ella, el comparador en la pieza) y vuelva a leer el comparador.</translation>
    </message>
    <message>
        <source>No shim under this jaw works: it would have to pack for an offset of %1</source>
        <extracomment>The shim to use when the one needed lets the part fall through; %1 the offset it would pack for</extracomment>
        <translation>Ninguna calza bajo esta garra sirve: tendría que calzar para una excentricidad de %1</translation>
    </message>
    <message>
        <source>None until the shim used holds the part</source>
        <extracomment>The shim to use when the part falls through with the shim used itself</extracomment>
        <translation>Ninguna mientras la calza usada no sujete la pieza</translation>
    </message>
    <message>
        <source>No shim under this jaw works</source>
        <extracomment>The shim to use when the chuck alone sets the part further off than wanted</extracomment>
        <translation>Ninguna calza bajo esta garra sirve</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TForm1</name>
    <message>
        <source>Inch</source>
        <extracomment>The calculator&apos;s unit choice: inch (the other choice is mm)</extracomment>
        <translation>pulg</translation>
    </message>
    <message>
        <source>Copy result</source>
        <extracomment>The right-click menu&apos;s item that copies the packing thickness shown</extracomment>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Shim chart…</source>
        <translation>Tabla de calzas…</translation>
    </message>
    <message>
        <source>Correct from a dial reading…</source>
        <translation>Corregir con el reloj comparador…</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Calzas en cualquier garra…</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The right-click menu&apos;s submenu that lists the languages, each in its own name</extracomment>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The last item of the calculator&apos;s menus: opens the guide&apos;s page on this window in the browser</extracomment>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message>
        <source>Give the first offset, the last and the step.</source>
        <translation>Indique la primera excentricidad, la última y el paso.</translation>
    </message>
    <message>
        <source>The step must be more than 0.</source>
        <translation>El paso debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The first offset must not be above the last.</source>
        <translation>La primera excentricidad no debe ser mayor que la última.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the chart as a file to print elsewhere.</source>
        <translation>No hay ninguna impresora instalada. «Guardar como PDF» guarda la tabla en un archivo para imprimirla en otro lugar.</translation>
    </message>
    <message>
        <source>Shim chart.pdf</source>
        <extracomment>The file name the PDF is first offered under</extracomment>
        <translation>Tabla de calzas.pdf</translation>
    </message>
    <message>
        <source>Shim chart</source>
        <translation>Tabla de calzas</translation>
    </message>
    <message>
        <source>Replaces the stock with a common set; asks first</source>
        <translation>Sustituye el surtido por un juego habitual; pregunta antes</translation>
    </message>
    <message>
        <source>Start from a set</source>
        <translation>Partir de un juego</translation>
    </message>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>Juego de galgas básico: %n lámina, %1 a %2</numerusform>
            <numerusform>Juego de galgas básico: %n láminas, %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Juego de galgas métrico: %n lámina, %1 a %2</numerusform>
            <numerusform>Juego de galgas métrico: %n láminas, %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Juego de galgas en pulgadas: %n lámina, %1 a %2</numerusform>
            <numerusform>Juego de galgas en pulgadas: %n láminas, %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Bloques patrón métricos: %n bloque, %1 a %2</numerusform>
            <numerusform>Bloques patrón métricos: %n bloques, %1 a %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>Ese intervalo tiene más de %1 fila: aumente el paso.</numerusform>
            <numerusform>Ese intervalo tiene más de %1 filas: aumente el paso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>¿Sustituir su surtido de %n lámina por este juego?
%1</numerusform>
            <numerusform>¿Sustituir su surtido de %n láminas por este juego?
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Working out the stack of blades for each row…</source>
        <extracomment>Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart</extracomment>
        <translation>Calculando el paquete de cada fila…</translation>
    </message>
    <message>
        <source>Give the shim&apos;s thickness, more than 0, to add it.</source>
        <extracomment>Under the shim entry when Add is pressed with no thickness, or 0, in it</extracomment>
        <translation>Indique el espesor de la calza, mayor que 0, para añadirla.</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 already.</source>
        <extracomment>Under the shim entry when Set count asks for as many as are held already: &quot;0.050mm × 2&quot;, as the × box beside the entry counts</extracomment>
        <translation>El surtido ya tiene %1 × %2.</translation>
    </message>
    <message>
        <source>The stock holds %1 different shims, as many as a chart lists: remove one first.</source>
        <extracomment>Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds</extracomment>
        <translation>El surtido tiene %1 calzas distintas, tantas como lista una tabla: quite primero una.</translation>
    </message>
    <message>
        <source>Select the shims to remove in the table first.</source>
        <extracomment>Under the shim entry when Remove is pressed with no row of the table selected</extracomment>
        <translation>Seleccione primero en la tabla las calzas que quiere quitar.</translation>
    </message>
    <message>
        <source>Adds as many of the shim as given to those the stock holds</source>
        <translation>Añade al surtido tantas calzas como se indica</translation>
    </message>
    <message>
        <source>Makes the stock hold exactly as many of the shim as given</source>
        <translation>El surtido tendrá exactamente tantas calzas como se indica</translation>
    </message>
    <message>
        <source>That would make %1 × %2: a stock holds at most %3 of one shim.</source>
        <extracomment>Under the shim entry when Add would make more of one shim than a stock holds: &quot;0.050mm × 1000&quot;, then 999</extracomment>
        <translation>Serían %1 × %2: un surtido tiene como máximo %3 de una misma calza.</translation>
    </message>
</context>
</TS>
