<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ChartPage</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Stack (%1)</source>
        <translation>Empilage (%1)</translation>
    </message>
    <message>
        <source>Stack&apos;s offset (%1)</source>
        <translation>Excentr. obtenue (%1)</translation>
    </message>
    <message>
        <source>Held</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>too many blades to search</source>
        <translation>trop de lames à parcourir</translation>
    </message>
</context>
<context>
    <name>DialCorrection</name>
    <message>
        <source>Correct from a dial reading</source>
        <translation>Corriger d&apos;après le comparateur</translation>
    </message>
    <message>
        <source>Part, jaws and offset wanted</source>
        <translation>Pièce, mors et excentration voulue</translation>
    </message>
    <message>
        <source>Shim used</source>
        <translation>Cale utilisée</translation>
    </message>
    <message>
        <source>Dial reading (total swing)</source>
        <translation>Comparateur (battement total)</translation>
    </message>
    <message>
        <source>Dial reading</source>
        <translation>Lecture du comparateur</translation>
    </message>
    <message>
        <source>What the reading says</source>
        <translation>Ce que donne la lecture</translation>
    </message>
    <message>
        <source>The part runs at an offset of</source>
        <translation>La pièce tourne avec une excentration de</translation>
    </message>
    <message>
        <source>Offset the part runs at</source>
        <translation>Excentration réelle de la pièce</translation>
    </message>
    <message>
        <source>The chuck&apos;s error</source>
        <translation>L&apos;erreur du mandrin</translation>
    </message>
    <message>
        <source>Chuck&apos;s error</source>
        <translation>Erreur du mandrin</translation>
    </message>
    <message>
        <source>Shim to use instead</source>
        <translation>Cale à mettre à la place</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Cales sous n&apos;importe quel mors…</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Cales sous n&apos;importe quel mors</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>How the stack is chosen</source>
        <translation>Choix de l&apos;empilage</translation>
    </message>
    <message>
        <source>Its stack from the drawer</source>
        <translation>Empilage pris dans le stock</translation>
    </message>
    <message>
        <source>Its stack of blades</source>
        <translation>Son empilage de lames</translation>
    </message>
    <message>
        <source>Where the stack puts the part</source>
        <translation>Où l&apos;empilage place la pièce</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Imprimer une fiche de montage</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Enregistrer une fiche de montage en PDF</translation>
    </message>
    <message>
        <source>Check the set-up</source>
        <translation>Vérifiez le montage</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Packing thickness</source>
        <translation>Épaisseur de cale</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <translation>Ø de la pièce</translation>
    </message>
    <message>
        <source>Offset required</source>
        <translation>Excentr. voulue</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <translation>Largeur des mors</translation>
    </message>
    <message>
        <source>Packing thickness result</source>
        <translation>Résultat&#xa0;: épaisseur de cale</translation>
    </message>
    <message>
        <source>Set-up illustration</source>
        <translation>Schéma du montage</translation>
    </message>
    <message>
        <source>Compliments of </source>
        <translation>Offert par </translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Site web de l&apos;auteur</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Part diameter</source>
        <translation>Diamètre de la pièce</translation>
    </message>
    <message>
        <source>Jaw width</source>
        <translation>Largeur des mors</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tools</source>
        <extracomment>The calculator&apos;s button that opens the menu of every tool</extracomment>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About</source>
        <translation>À propos de Kestrova</translation>
    </message>
    <message>
        <source>Maker&apos;s web site</source>
        <translation>Site web de l&apos;auteur</translation>
    </message>
    <message>
        <source>My thanks to</source>
        <translation>Merci à</translation>
    </message>
    <message>
        <source>Credited person&apos;s web page</source>
        <translation>Page web de l&apos;auteur de l&apos;équation</translation>
    </message>
    <message>
        <source>for the use of his equation</source>
        <translation>pour l&apos;usage de son équation</translation>
    </message>
    <message>
        <source>behind this software.</source>
        <translation>sur laquelle repose ce logiciel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Licence et garantie

Ce logiciel vous a été distribué
gratuitement. Il est fourni «&#xa0;tel quel&#xa0;»,
sans garantie d&apos;aucune sorte, expresse
ou implicite, y compris, sans s&apos;y
limiter, la garantie implicite
d&apos;adéquation à un usage particulier.
Vous assumez l&apos;ensemble des risques
liés à sa qualité et à ses performances.

Vous utilisez ce logiciel à votre propre
discrétion et à vos risques. Vous seul
êtes responsable de la vérification de
ses résultats avant de vous y fier pour
un travail. L&apos;auteur peut modifier ce
logiciel ou sa documentation à tout
moment et sans préavis.

L&apos;auteur ne garantit pas&#xa0;:
1. que le logiciel répondra à vos
   besoins&#xa0;;
2. que le logiciel sera sûr ou exempt
   d&apos;erreurs&#xa0;;
3. que les résultats obtenus par son
   utilisation seront efficaces, exacts
   ou fiables&#xa0;;
4. que sa qualité répondra à vos
   attentes.</translation>
    </message>
    <message>
        <source>Licence and warranty</source>
        <translation>Licence et garantie</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <extracomment>Title of the box that says the guide could not be shown (Help, F1)</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The guide is not installed with this copy of Kestrova. It was looked for in:
%1</source>
        <extracomment>Shown for Help (F1) when the guide&apos;s pages are not found; %1 lists the folders looked in, one a line</extracomment>
        <translation>Le guide n&apos;est pas installé avec cet exemplaire de Kestrova. Il a été cherché dans :
%1</translation>
    </message>
    <message>
        <source>No web browser opened the guide. Open this page in one:
%1</source>
        <extracomment>Shown for Help (F1) when no web browser opened the guide&apos;s page; %1 is the page&apos;s file, to open by hand</extracomment>
        <translation>Aucun navigateur n&apos;a ouvert le guide. Ouvrez cette page dans un navigateur :
%1</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>Offset Required</source>
        <extracomment>The illustration&apos;s caption at the arrow of the offset, above the part</extracomment>
        <translation>Excentration voulue</translation>
    </message>
    <message>
        <source>Packing</source>
        <extracomment>The illustration&apos;s caption for the packing, first of two lines</extracomment>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Thickness</source>
        <extracomment>The illustration&apos;s caption for the packing, second of two lines</extracomment>
        <translation>de cale</translation>
    </message>
    <message>
        <source>Jaw Width</source>
        <extracomment>The illustration&apos;s caption under the jaw</extracomment>
        <translation>Largeur des mors</translation>
    </message>
    <message>
        <source>Part Diameter</source>
        <extracomment>The illustration&apos;s caption under the part</extracomment>
        <translation>Diamètre de la pièce</translation>
    </message>
</context>
<context>
    <name>PaperOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Laying out the pages…</source>
        <extracomment>Shown while a long shim chart is laid out on pages, before they are printed or saved as a PDF</extracomment>
        <translation>Mise en page…</translation>
    </message>
    <message>
        <source>Page %1 of %2…</source>
        <extracomment>Shown while the pages of a long shim chart are printed or saved as a PDF</extracomment>
        <translation>Page %1 sur %2…</translation>
    </message>
</context>
<context>
    <name>SetUpCard</name>
    <message>
        <source>Jaw</source>
        <translation>Mors</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Stack of blades</source>
        <translation>Empilage de lames</translation>
    </message>
    <message>
        <source>Stack off the shim by</source>
        <translation>Écart à la cale</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2, in %3.</source>
        <translation>Diamètre de la pièce %1, largeur des mors %2, en %3.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the set-up card as a file to print elsewhere.</source>
        <translation>Aucune imprimante n&apos;est installée. «&#xa0;Enregistrer en PDF&#xa0;» garde la fiche de montage dans un fichier à imprimer ailleurs.</translation>
    </message>
    <message>
        <source>Set-up card.pdf</source>
        <translation>Fiche de montage.pdf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>Under the heading of a set-up card that takes more than one page</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ShimChart</name>
    <message>
        <source>Shim chart</source>
        <translation>Tableau des cales</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Pièce et mors</translation>
    </message>
    <message>
        <source>Packing for each offset</source>
        <translation>Cale pour chaque excentration</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>First offset</source>
        <translation>Première excentration</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Last offset</source>
        <translation>Dernière excentration</translation>
    </message>
    <message>
        <source>step</source>
        <translation>pas</translation>
    </message>
    <message>
        <source>Offset step</source>
        <translation>Pas d&apos;excentration</translation>
    </message>
    <message>
        <source>Offset for each shim of your stock</source>
        <translation>Excentration pour chacune de vos cales</translation>
    </message>
    <message>
        <source>Shim</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Shim thickness to add</source>
        <translation>Épaisseur de la cale à ajouter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add shim</source>
        <translation>Ajouter la cale</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove selected shims</source>
        <translation>Retirer les cales sélectionnées</translation>
    </message>
    <message>
        <source>Offset for each packing</source>
        <translation>Excentration pour chaque cale</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy both tables</source>
        <translation>Copier les deux tableaux</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A column title with its unit: &quot;Offset (mm)&quot;</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falls through</source>
        <extracomment>A chart cell past the fall-through limit: the part slips out between the unpacked jaws</extracomment>
        <translation>tombe</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Diamètre de la pièce %1, largeur des mors %2</translation>
    </message>
    <message>
        <source>The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).</source>
        <translation>Au-delà d&apos;une excentration de %1 (cale de %2), la pièce tombe entre les mors sans cale.</translation>
    </message>
    <message>
        <source>Offset</source>
        <extracomment>Column titles: the part&apos;s offset, the packing (shim) thickness, the swing diameter (D + 2 x offset)</extracomment>
        <translation>Excentr.</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Ø balayé</translation>
    </message>
    <message>
        <source>%1, in %2. %3</source>
        <extracomment>The printed chart&apos;s second line: the part and jaws, the unit, the date</extracomment>
        <translation>%1, en %2. %3</translation>
    </message>
    <message>
        <source>How each stack is chosen</source>
        <translation>Choix de chaque empilage</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>How many of the shim</source>
        <translation>Nombre de cales de cette épaisseur</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Partir d&apos;un jeu…</translation>
    </message>
    <message>
        <source>Start the stock from a common set</source>
        <translation>Constituer le stock à partir d&apos;un jeu courant</translation>
    </message>
    <message>
        <source>How many of this shim to add, or to hold with Set count</source>
        <translation>Nombre de cales de cette épaisseur à ajouter, ou à garder avec « Fixer le nombre »</translation>
    </message>
    <message>
        <source>Set count</source>
        <translation>Fixer le nombre</translation>
    </message>
    <message>
        <source>Set how many of the shim the stock holds</source>
        <translation>Fixer combien de cales de cette épaisseur contient le stock</translation>
    </message>
</context>
<context>
    <name>ShimsOnAnyJaw</name>
    <message>
        <source>Shims on any jaw</source>
        <translation>Cales sous n&apos;importe quel mors</translation>
    </message>
    <message>
        <source>Part and jaws</source>
        <translation>Pièce et mors</translation>
    </message>
    <message>
        <source>Offset wanted</source>
        <translation>Excentration voulue</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Excentration</translation>
    </message>
    <message>
        <source>Toward (degrees)</source>
        <translation>Direction (degrés)</translation>
    </message>
    <message>
        <source>Toward, in degrees</source>
        <translation>Direction, en degrés</translation>
    </message>
    <message>
        <source>Quick choice</source>
        <translation>Choix rapide</translation>
    </message>
    <message>
        <source>Quick choice of direction</source>
        <translation>Choix rapide de la direction</translation>
    </message>
    <message>
        <source>Dial reading (to true up or correct)</source>
        <translation>Comparateur (pour centrer ou corriger)</translation>
    </message>
    <message>
        <source>Shims in use</source>
        <translation>Cales en place</translation>
    </message>
    <message>
        <source>Shim in use under jaw 1</source>
        <translation>Cale en place sous le mors 1</translation>
    </message>
    <message>
        <source>Shim in use under jaw 2</source>
        <translation>Cale en place sous le mors 2</translation>
    </message>
    <message>
        <source>Shim in use under jaw 3</source>
        <translation>Cale en place sous le mors 3</translation>
    </message>
    <message>
        <source>Use the shims shown</source>
        <translation>Reprendre les cales affichées</translation>
    </message>
    <message>
        <source>Total swing</source>
        <translation>Battement total</translation>
    </message>
    <message>
        <source>Dial reading, total swing</source>
        <translation>Comparateur, battement total</translation>
    </message>
    <message>
        <source>Highest at (degrees)</source>
        <translation>Point haut à (degrés)</translation>
    </message>
    <message>
        <source>Where the dial reads highest, in degrees</source>
        <translation>Position du point haut au comparateur, en degrés</translation>
    </message>
    <message>
        <source>Shims to use</source>
        <translation>Cales à mettre</translation>
    </message>
    <message>
        <source>Jaw 1</source>
        <translation>Mors 1</translation>
    </message>
    <message>
        <source>Shim under jaw 1</source>
        <translation>Cale sous le mors 1</translation>
    </message>
    <message>
        <source>Jaw 2</source>
        <translation>Mors 2</translation>
    </message>
    <message>
        <source>Shim under jaw 2</source>
        <translation>Cale sous le mors 2</translation>
    </message>
    <message>
        <source>Jaw 3</source>
        <translation>Mors 3</translation>
    </message>
    <message>
        <source>Shim under jaw 3</source>
        <translation>Cale sous le mors 3</translation>
    </message>
    <message>
        <source>What is missing or wrong</source>
        <translation>Ce qui manque ou est erroné</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The chuck face, with the part and the shims</source>
        <translation>La face du mandrin, avec la pièce et les cales</translation>
    </message>
    <message>
        <source>Stack under jaw 1</source>
        <translation>Empilage sous le mors 1</translation>
    </message>
    <message>
        <source>Stack under jaw 2</source>
        <translation>Empilage sous le mors 2</translation>
    </message>
    <message>
        <source>Stack under jaw 3</source>
        <translation>Empilage sous le mors 3</translation>
    </message>
    <message>
        <source>Where the stacks put the part&apos;s centre</source>
        <translation>Où les empilages placent le centre de la pièce</translation>
    </message>
    <message>
        <source>How the stacks are chosen</source>
        <translation>Choix des empilages</translation>
    </message>
    <message>
        <source>Print a set-up card</source>
        <translation>Imprimer une fiche de montage</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Save a set-up card as PDF</source>
        <translation>Enregistrer une fiche de montage en PDF</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
</context>
<context>
    <name>SkinManager</name>
    <message>
        <source>Cannot load skin %1: %2</source>
        <translation>Impossible de charger le thème %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot use skin %1: it is not a style sheet Qt can read.</source>
        <translation>Impossible d&apos;utiliser le thème %1&#xa0;: ce n&apos;est pas une feuille de style lisible par Qt.</translation>
    </message>
</context>
<context>
    <name>StackText</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>moins de %1</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 en trop</translation>
    </message>
    <message>
        <source>%1 under</source>
        <translation>%1 en moins</translation>
    </message>
    <message>
        <source>%1, none within %2</source>
        <translation>%1, aucun à ±%2</translation>
    </message>
    <message>
        <source>Each stack is the nearest its shim the stock makes.</source>
        <translation>Chaque empilage est le plus proche de sa cale que permet le stock.</translation>
    </message>
    <message>
        <source>Each stack is the fewest blades within %1 of its shim, or the nearest where none is.</source>
        <translation>Chaque empilage compte le moins de lames possible à %1 près de sa cale, ou à défaut est le plus proche.</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A blade taken more than once in a stack, and how many times: &quot;0.050mm × 199&quot;</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>⚠ The stack misses by %1: the nearest the drawer holds</source>
        <extracomment>A stack of blades far from the shim it stands for: the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ La pile manque de %1 : la plus proche que le tiroir permet</translation>
    </message>
    <message>
        <source>⚠ misses by %1</source>
        <extracomment>After a chart&apos;s stack far from its packing; the sign is a warning sign, kept in every language</extracomment>
        <translation>⚠ manque de %1</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>inch</source>
        <extracomment>The inch&apos;s name in a column title or a label, &quot;Offset (inch)&quot;, and after an entry, &quot;Stacks within [0.002] inch&quot;: a word or an abbreviation that reads in both, as &quot;mm&quot; does</extracomment>
        <translation>pouce</translation>
    </message>
    <message>
        <source>inches</source>
        <extracomment>The inch&apos;s name after &quot;in&quot; in a sentence: &quot;Part diameter 2.000&quot;, jaw width 0.500&quot;, in inches.&quot;</extracomment>
        <translation>pouces</translation>
    </message>
</context>
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through unpacked jaws.</source>
        <extracomment>The fall-through warning, two lines: the part slips out between the two jaws that have no shim</extracomment>
        <translation>Avec ces réglages,<byte value="xd"/>la pièce risque de tomber entre les mors sans cale.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Skip to the tool</source>
        <translation>Aller à l&apos;outil</translation>
    </message>
    <message>
        <source>This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.</source>
        <translation>Ce navigateur ne garde pas ce que vous saisissez ici (son stockage est plein ou désactivé) : tout est perdu à la fermeture de la page. Les résultats n&apos;en sont pas affectés.</translation>
    </message>
    <message>
        <source>%1: not a length. Type digits with one decimal separator, such as 12.7.</source>
        <translation>%1 : pas une longueur. Tapez des chiffres avec un séparateur décimal, par exemple 12,7.</translation>
    </message>
    <message>
        <source>%1: at most %2.</source>
        <translation>%1 : au plus %2.</translation>
    </message>
    <message>
        <source>The largest offset that holds the part: %1</source>
        <translation>Plus grande excentration qui tient la pièce : %1</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>Cale la plus épaisse qui tient la pièce : %1</translation>
    </message>
    <message>
        <source>Offset from a packing</source>
        <translation>Excentration d&apos;une cale</translation>
    </message>
    <message>
        <source>Stacks of blades</source>
        <translation>Empilages de lames</translation>
    </message>
    <message>
        <source>Thickness wanted</source>
        <translation>Épaisseur voulue</translation>
    </message>
    <message>
        <source>Empty: the nearest stack.</source>
        <translation>Vide : l&apos;empilage le plus proche.</translation>
    </message>
    <message numerus="yes">
        <source>From your drawer of %n blade(s).</source>
        <translation>
            <numerusform>De votre stock de %n lame.</numerusform>
            <numerusform>De votre stock de %n lames.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your drawer</source>
        <translation>Votre stock</translation>
    </message>
    <message numerus="yes">
        <source>Your drawer: %n blade(s)</source>
        <translation>
            <numerusform>Votre stock : %n lame</numerusform>
            <numerusform>Votre stock : %n lames</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Keep my drawer</source>
        <translation>Garder mon stock</translation>
    </message>
    <message>
        <source>Copy out, paste in</source>
        <translation>Copier, coller</translation>
    </message>
    <message>
        <source>Your drawer as text, for Kestrova on another device</source>
        <translation>Votre stock en texte, pour Kestrova sur un autre appareil</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Copié.</translation>
    </message>
    <message>
        <source>Selected: copy it with the menu or Ctrl+C.</source>
        <translation>Sélectionné : copiez-le avec le menu ou Ctrl+C.</translation>
    </message>
    <message>
        <source>A drawer to paste in</source>
        <translation>Un stock à coller</translation>
    </message>
    <message>
        <source>Use this drawer</source>
        <translation>Utiliser ce stock</translation>
    </message>
    <message>
        <source>The drawer pasted is yours now.</source>
        <translation>Le stock collé est désormais le vôtre.</translation>
    </message>
    <message>
        <source>Your drawer is as it was.</source>
        <translation>Votre stock reste tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.</source>
        <translation>Ce n&apos;est pas un stock : il commence par mm: ou inch:, comme dans mm:0.050;x2;0.100.</translation>
    </message>
    <message>
        <source>%1 is listed twice.</source>
        <translation>%1 figure deux fois.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a count: x and a whole number from 1 to 999, straight after a blade.</source>
        <translation>« %1 » n&apos;est pas un nombre de lames : x et un entier de 1 à 999, juste après une lame.</translation>
    </message>
    <message>
        <source>More blades than a drawer holds.</source>
        <translation>Plus de lames que n&apos;en contient un stock.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a thickness: digits with at most one &apos;.&apos;, more than 0.</source>
        <translation>« %1 » n&apos;est pas une épaisseur : des chiffres avec au plus un « . », plus de 0.</translation>
    </message>
    <message>
        <source>Install on this device</source>
        <translation>Installer sur cet appareil</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>The browser did not allow the copy.</source>
        <translation>Le navigateur n&apos;a pas autorisé la copie.</translation>
    </message>
    <message>
        <source>Jaw width: across the jaw&apos;s gripping face. Offset: from the lathe&apos;s axis to the part&apos;s centre, half the dial&apos;s total swing.</source>
        <extracomment>Under the calculator&apos;s entries: what the jaw width and the offset are</extracomment>
        <translation>Largeur des mors&#xa0;: en travers de la face de serrage du mors. Excentration&#xa0;: de l&apos;axe du tour au centre de la pièce, la moitié du battement total lu au comparateur.</translation>
    </message>
    <message>
        <source>A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part&apos;s centre off the lathe&apos;s axis by the offset.</source>
        <extracomment>The set-up drawing&apos;s description, read by a screen reader</extracomment>
        <translation>Un mandrin trois mors vu de face&#xa0;: la pièce s&apos;appuie contre deux mors et la cale se trouve entre la pièce et le troisième mors, ce qui écarte le centre de la pièce de l&apos;axe du tour de la valeur de l&apos;excentration.</translation>
    </message>
    <message>
        <source>Set-up card: packing thickness</source>
        <translation>Fiche de montage&#xa0;: épaisseur de cale</translation>
    </message>
    <message>
        <source>Fill in %1 first: the set-up card is printed once it is complete.</source>
        <extracomment>Under the Print button when an entry the set-up card needs is empty; %1 lists the entries&apos; labels</extracomment>
        <translation>Saisissez d&apos;abord %1&#xa0;: la fiche de montage s&apos;imprime une fois complète.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help on %1</source>
        <translation>Aide : %1</translation>
    </message>
    <message>
        <source>Back to Kestrova</source>
        <translation>Retour à Kestrova</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Retour : %1</translation>
    </message>
    <message>
        <source>Set the count</source>
        <translation>Fixer le nombre</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 now.</source>
        <translation>Le stock contient maintenant %1 × %2.</translation>
    </message>
    <message>
        <source>How many: a whole number from 1 to %1.</source>
        <translation>Nombre : un nombre entier de 1 à %1.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::ShimsOnAnyJawWindow</name>
    <message>
        <source>Away from jaw 1 (180°)</source>
        <translation>À l&apos;opposé du mors 1 (180°)</translation>
    </message>
    <message>
        <source>Toward jaw 1 (0°)</source>
        <translation>Vers le mors 1 (0°)</translation>
    </message>
    <message>
        <source>Away from jaw 2 (300°)</source>
        <translation>À l&apos;opposé du mors 2 (300°)</translation>
    </message>
    <message>
        <source>Toward jaw 2 (120°)</source>
        <translation>Vers le mors 2 (120°)</translation>
    </message>
    <message>
        <source>Away from jaw 3 (60°)</source>
        <translation>À l&apos;opposé du mors 3 (60°)</translation>
    </message>
    <message>
        <source>Toward jaw 3 (240°)</source>
        <translation>Vers le mors 3 (240°)</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120° clockwise from jaw 1; angles run the same way from jaw 1.</source>
        <translation>Diamètre de la pièce %1, largeur des mors %2. Face au mandrin, le mors 2 est à 120° du mors 1 dans le sens horaire&#xa0;; les angles se comptent dans le même sens à partir du mors 1.</translation>
    </message>
    <message>
        <source>Offset (%1)</source>
        <translation>Excentration (%1)</translation>
    </message>
    <message>
        <source>Shims in use (%1)</source>
        <translation>Cales en place (%1)</translation>
    </message>
    <message>
        <source>Total swing (%1)</source>
        <translation>Battement total (%1)</translation>
    </message>
    <message>
        <source>Enter the part&apos;s diameter and the jaw width in the calculator first.</source>
        <translation>Saisissez d&apos;abord le diamètre de la pièce et la largeur des mors dans le calculateur.</translation>
    </message>
    <message>
        <source>Angles are degrees from 0 to 360.</source>
        <translation>Les angles sont en degrés, de 0 à 360.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Saisissez le battement total lu au comparateur.</translation>
    </message>
    <message>
        <source>Enter where the dial reads highest, in degrees or by clicking the part&apos;s rim on the drawing.</source>
        <translation>Indiquez le point haut du comparateur, en degrés ou en cliquant sur le bord de la pièce dans le dessin.</translation>
    </message>
    <message>
        <source>Enter the shims in use under each jaw (0 where there is none).</source>
        <translation>Saisissez les cales en place sous chaque mors (0 s&apos;il n&apos;y en a pas).</translation>
    </message>
    <message>
        <source>Enter the offset and its direction, or a dial reading to true the part up.</source>
        <translation>Saisissez l&apos;excentration et sa direction, ou une lecture du comparateur pour centrer la pièce.</translation>
    </message>
    <message>
        <source>Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.</source>
        <translation>Indiquez la direction de l&apos;excentration, en degrés, par un choix rapide ou en cliquant sur le dessin.</translation>
    </message>
    <message>
        <source>With the dial&apos;s reading: the chuck&apos;s error taken off.</source>
        <translation>D&apos;après la lecture du comparateur&#xa0;: erreur du mandrin déduite.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws: to run where wanted, with the chuck&apos;s error taken off, it must be packed %1 toward %2°; the largest offset in that direction that still holds it: %3.</source>
        <translation>La pièce tomberait entre les mors&#xa0;: pour tourner à la position voulue, erreur du mandrin déduite, il faudrait la caler pour une excentration de %1 vers %2°&#xa0;; la plus grande excentration dans cette direction qui la tient encore&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The part would fall out between the jaws. The largest offset toward %1° that still holds it: %2.</source>
        <translation>La pièce tomberait entre les mors. La plus grande excentration vers %1° qui la tient encore&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The shims in use would not hold the part: check them.</source>
        <translation>Les cales en place ne tiendraient pas la pièce&#xa0;: vérifiez-les.</translation>
    </message>
    <message>
        <source>Shims on any jaw</source>
        <translation>Cales sous n&apos;importe quel mors</translation>
    </message>
    <message>
        <source>Part diameter %1, jaw width %2</source>
        <translation>Diamètre de la pièce %1, largeur des mors %2</translation>
    </message>
    <message>
        <source>Offset %1 toward %2°</source>
        <translation>Excentration %1 vers %2°</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, shims in use %3, %4, %5</source>
        <translation>Comparateur %1, point haut à %2°, cales en place %3, %4, %5</translation>
    </message>
    <message>
        <source>Jaw %1: %2</source>
        <translation>Mors %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Too many blades, too fine, to search through.</source>
        <translation>Trop de lames, trop fines, à parcourir.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The stacks would not hold the part.</source>
        <translation>Les empilages ne tiendraient pas la pièce.</translation>
    </message>
    <message>
        <source>The stacks put the part&apos;s centre at an offset of %1 toward %2°, %3 from where it was wanted.</source>
        <translation>Les empilages placent le centre de la pièce à une excentration de %1 vers %2°, à %3 de la position voulue.</translation>
    </message>
    <message>
        <source>Set-up card: shims on any jaw</source>
        <translation>Fiche de montage&#xa0;: cales sous n&apos;importe quel mors</translation>
    </message>
    <message>
        <source>Offset wanted %1 toward %2° (from jaw 1, clockwise looking at the chuck face).</source>
        <translation>Excentration voulue %1 vers %2° (à partir du mors 1, dans le sens horaire, face au mandrin).</translation>
    </message>
    <message>
        <source>Dial reading %1, highest at %2°, with %3, %4 and %5 under jaws 1, 2 and 3.</source>
        <translation>Comparateur %1, point haut à %2°, avec %3, %4 et %5 sous les mors 1, 2 et 3.</translation>
    </message>
    <message>
        <source>Wanted: the part trued up.</source>
        <translation>Voulu&#xa0;: la pièce centrée.</translation>
    </message>
    <message>
        <source>Jaw %1</source>
        <translation>Mors %1</translation>
    </message>
    <message>
        <source>no shim</source>
        <translation>sans cale</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck&apos;s error taken off, the part must be packed %3 toward %4°; the largest offset in that direction before they meet: %5.</source>
        <extracomment>Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Les cales sous les mors %1 et %2 se toucheraient : pour tourner à la position voulue, erreur du mandrin déduite, il faudrait caler la pièce pour une excentration de %3 vers %4° ; la plus grande excentration dans cette direction avant qu&apos;elles se touchent : %5.</translation>
    </message>
    <message>
        <source>The shims under jaws %1 and %2 would meet. The largest offset toward %3° before they meet: %4.</source>
        <extracomment>Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw numbers</extracomment>
        <translation>Les cales sous les mors %1 et %2 se toucheraient. La plus grande excentration vers %3° avant qu&apos;elles se touchent : %4.</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::StackToleranceChoice</name>
    <message>
        <source>Stacks within</source>
        <translation>Empilage à ±</translation>
    </message>
    <message>
        <source>Unticked, each stack is the nearest the shim; ticked, the fewest blades within the tolerance</source>
        <translation>Décoché&#xa0;: chaque empilage est le plus proche de la cale&#xa0;; coché&#xa0;: le moins de lames possible dans la tolérance</translation>
    </message>
    <message>
        <source>Stacks within a tolerance</source>
        <translation>Empilages dans une tolérance</translation>
    </message>
    <message>
        <source>Tolerance of a stack</source>
        <translation>Tolérance d&apos;un empilage</translation>
    </message>
    <message>
        <source>Unit of the tolerance</source>
        <extracomment>Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window&apos;s unit</extracomment>
        <translation>Unité de la tolérance</translation>
    </message>
    <message>
        <source>The unit the tolerance is in, whatever the window&apos;s unit</source>
        <extracomment>The tooltip of the unit beside the tolerance of a stack</extracomment>
        <translation>L&apos;unité de la tolérance, quelle que soit celle de la fenêtre</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TChuckDrawing</name>
    <message>
        <source>high</source>
        <translation>point haut</translation>
    </message>
    <message>
        <source>runs now</source>
        <translation>tourne actuellement</translation>
    </message>
    <message>
        <source>with the shims shown</source>
        <translation>avec les cales affichées</translation>
    </message>
    <message>
        <source>Offset and shims drawn %1× larger</source>
        <translation>Excentration et cales agrandies %1×</translation>
    </message>
    <message>
        <source>where the stacks put its centre</source>
        <translation>son centre selon les empilages</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TDialCorrection</name>
    <message>
        <source>Part diameter %1, jaw width %2.
Offset wanted %3.</source>
        <translation>Diamètre de la pièce %1, largeur des mors %2.
Excentration voulue %3.</translation>
    </message>
    <message>
        <source>Shim used (%1)</source>
        <translation>Cale utilisée (%1)</translation>
    </message>
    <message>
        <source>Dial reading, total swing (%1)</source>
        <extracomment>The dial indicator&apos;s total swing (total indicator reading) over a turn of the chuck</extracomment>
        <translation>Comparateur, battement total (%1)</translation>
    </message>
    <message>
        <source>Enter the shim used and the dial&apos;s total swing.</source>
        <translation>Saisissez la cale utilisée et le battement total lu au comparateur.</translation>
    </message>
    <message>
        <source>Enter the shim used.</source>
        <translation>Saisissez la cale utilisée.</translation>
    </message>
    <message>
        <source>Enter the dial&apos;s total swing.</source>
        <translation>Saisissez le battement total lu au comparateur.</translation>
    </message>
    <message>
        <source>That shim packs for an offset of %1; with the chuck&apos;s error the part runs at %2.</source>
        <translation>Cette cale donne en théorie une excentration de %1&#xa0;; avec l&apos;erreur du mandrin, la pièce tourne à %2.</translation>
    </message>
    <message>
        <source>The reading gives the offset wanted: keep the shim.</source>
        <translation>La lecture donne l&apos;excentration voulue&#xa0;: gardez la cale.</translation>
    </message>
    <message>
        <source>The chuck&apos;s error alone gives the offset wanted: no shim is needed.</source>
        <translation>L&apos;erreur du mandrin donne à elle seule l&apos;excentration voulue&#xa0;: aucune cale n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.</source>
        <translation>Sans aucune cale, le mandrin seul décentre la pièce de %1, à l&apos;opposé du mors à caler, au-delà des %2 voulus&#xa0;: aucune cale sous ce mors ne peut donner l&apos;excentration.</translation>
    </message>
    <message>
        <source>Take the shim out and put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Retirez la cale et mettez %1 sous le mors 2 et %2 sous le mors 3.</translation>
    </message>
    <message>
        <source>Put %1 under jaw 2 and %2 under jaw 3.</source>
        <translation>Mettez %1 sous le mors 2 et %2 sous le mors 3.</translation>
    </message>
    <message>
        <source>The thickest packing that holds the part: %1</source>
        <translation>La cale la plus épaisse qui tient encore la pièce&#xa0;: %1</translation>
    </message>
    <message>
        <source>With a shim that thick the part falls through: check the shim used.</source>
        <translation>Avec une cale aussi épaisse, la pièce tombe entre les mors&#xa0;: vérifiez la cale utilisée.</translation>
    </message>
    <message>
        <source>The stock has too many blades, too fine, to search through.</source>
        <translation>Le stock compte trop de lames, trop fines, pour les parcourir.</translation>
    </message>
    <message>
        <source>The stack is exactly the %1 wanted</source>
        <translation>L&apos;empilage fait exactement les %1 voulus</translation>
    </message>
    <message>
        <source>The stack is %1 over the %2 wanted</source>
        <translation>L&apos;empilage dépasse de %1 les %2 voulus</translation>
    </message>
    <message>
        <source>The stack is %1 under the %2 wanted</source>
        <translation>L&apos;empilage est inférieur de %1 aux %2 voulus</translation>
    </message>
    <message>
        <source>; no stack is within %1 of it, this is the nearest</source>
        <translation>&#xa0;; aucun empilage n&apos;est à %1 près, voici le plus proche</translation>
    </message>
    <message>
        <source>; it gives an offset of %1, with the chuck&apos;s error %2.</source>
        <translation>&#xa0;; il donne une excentration de %1, %2 avec l&apos;erreur du mandrin.</translation>
    </message>
    <message>
        <source>; the part falls through with it.</source>
        <translation>&#xa0;; avec lui, la pièce tombe entre les mors.</translation>
    </message>
    <message>
        <source>Set-up card: correct from a dial reading</source>
        <translation>Fiche de montage&#xa0;: correction d&apos;après le comparateur</translation>
    </message>
    <message>
        <source>Offset wanted %1, packing one jaw.</source>
        <translation>Excentration voulue %1, cale sous un seul mors.</translation>
    </message>
    <message>
        <source>Shim used %1, dial reading %2 (total swing).</source>
        <translation>Cale utilisée %1, comparateur %2 (battement total).</translation>
    </message>
    <message>
        <source>The part runs at an offset of %1; the chuck&apos;s error is %2.</source>
        <translation>La pièce tourne avec une excentration de %1&#xa0;; l&apos;erreur du mandrin est de %2.</translation>
    </message>
    <message>
        <source>Jaw 1, the one packed</source>
        <translation>Mors 1, le mors calé</translation>
    </message>
    <message>
        <source>Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.</source>
        <translation>Sans cale, le mandrin seul décentre la pièce de %1, à l&apos;opposé du mors calé, au-delà des %2 voulus&#xa0;: aucune cale sous ce mors ne peut donner l&apos;excentration.</translation>
    </message>
    <message>
        <source>The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.</source>
        <extracomment>Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the shim gives by the calculation, %2 the offset the reading says the part runs at</extracomment>
        <translation>La cale utilisée donne à elle seule une excentration de %1, et la lecture place la pièce à %2&#xa0;: c&apos;est impossible. Vérifiez le montage (la cale, le mors sous lequel elle est, le comparateur sur la pièce) et relisez le comparateur.</translation>
    </message>
    <message>
        <source>No shim under this jaw works: it would have to pack for an offset of %1</source>
        <extracomment>The shim to use when the one needed lets the part fall through; %1 the offset it would pack for</extracomment>
        <translation>Aucune cale sous ce mors ne convient : il faudrait caler pour un excentrement de %1</translation>
    </message>
    <message>
        <source>None until the shim used holds the part</source>
        <extracomment>The shim to use when the part falls through with the shim used itself</extracomment>
        <translation>Aucune tant que la cale utilisée ne tient pas la pièce</translation>
    </message>
    <message>
        <source>No shim under this jaw works</source>
        <extracomment>The shim to use when the chuck alone sets the part further off than wanted</extracomment>
        <translation>Aucune cale sous ce mors ne convient</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TForm1</name>
    <message>
        <source>Inch</source>
        <extracomment>The calculator&apos;s unit choice: inch (the other choice is mm)</extracomment>
        <translation>&quot;</translation>
    </message>
    <message>
        <source>Copy result</source>
        <extracomment>The right-click menu&apos;s item that copies the packing thickness shown</extracomment>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Shim chart…</source>
        <translation>Tableau des cales…</translation>
    </message>
    <message>
        <source>Correct from a dial reading…</source>
        <translation>Corriger d&apos;après le comparateur…</translation>
    </message>
    <message>
        <source>Shims on any jaw…</source>
        <translation>Cales sous n&apos;importe quel mors…</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The right-click menu&apos;s submenu that lists the languages, each in its own name</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>The last item of the calculator&apos;s menus: opens the guide&apos;s page on this window in the browser</extracomment>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>kestrova::ui::TShimChart</name>
    <message>
        <source>Give the first offset, the last and the step.</source>
        <translation>Indiquez la première et la dernière excentration, et le pas.</translation>
    </message>
    <message>
        <source>The step must be more than 0.</source>
        <translation>Le pas doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The first offset must not be above the last.</source>
        <translation>La première excentration ne doit pas dépasser la dernière.</translation>
    </message>
    <message>
        <source>No printer is installed. Save as PDF keeps the chart as a file to print elsewhere.</source>
        <translation>Aucune imprimante n&apos;est installée. «&#xa0;Enregistrer en PDF&#xa0;» garde le tableau dans un fichier à imprimer ailleurs.</translation>
    </message>
    <message>
        <source>Shim chart.pdf</source>
        <extracomment>The file name the PDF is first offered under</extracomment>
        <translation>Tableau des cales.pdf</translation>
    </message>
    <message>
        <source>Shim chart</source>
        <translation>Tableau des cales</translation>
    </message>
    <message>
        <source>Replaces the stock with a common set; asks first</source>
        <translation>Remplace le stock par un jeu courant&#xa0;; demande confirmation</translation>
    </message>
    <message>
        <source>Start from a set</source>
        <translation>Partir d&apos;un jeu</translation>
    </message>
    <message numerus="yes">
        <source>The first feeler set: %n blade(s), %1 to %2</source>
        <extracomment>A common set in the Start from menu: how many blades, the thinnest and the thickest</extracomment>
        <translation>
            <numerusform>Jeu de cales d&apos;épaisseur de base&#xa0;: %n lame, %1 à %2</numerusform>
            <numerusform>Jeu de cales d&apos;épaisseur de base&#xa0;: %n lames, %1 à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Jeu de cales d&apos;épaisseur métrique&#xa0;: %n lame, %1 à %2</numerusform>
            <numerusform>Jeu de cales d&apos;épaisseur métrique&#xa0;: %n lames, %1 à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Inch feeler set: %n blade(s), %1 to %2</source>
        <translation>
            <numerusform>Jeu de cales d&apos;épaisseur en pouces&#xa0;: %n lame, %1 à %2</numerusform>
            <numerusform>Jeu de cales d&apos;épaisseur en pouces&#xa0;: %n lames, %1 à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Metric gauge blocks: %n piece(s), %1 to %2</source>
        <translation>
            <numerusform>Cales étalons métriques&#xa0;: %n cale, %1 à %2</numerusform>
            <numerusform>Cales étalons métriques&#xa0;: %n cales, %1 à %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>That range has more than %1 row(s): make the step larger.</source>
        <extracomment>%1 is the most rows a chart has (10,000), written with the user&apos;s thousands separator; the plural form follows it</extracomment>
        <translation>
            <numerusform>Cette plage compte plus de %1 ligne&#xa0;: augmentez le pas.</numerusform>
            <numerusform>Cette plage compte plus de %1 lignes&#xa0;: augmentez le pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Replace your stock of %n blade(s) with this set?
%1</source>
        <translation>
            <numerusform>Remplacer votre stock de %n lame par ce jeu&#xa0;?
%1</numerusform>
            <numerusform>Remplacer votre stock de %n lames par ce jeu&#xa0;?
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Working out the stack of blades for each row…</source>
        <extracomment>Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart</extracomment>
        <translation>Calcul de l&apos;empilage de chaque ligne…</translation>
    </message>
    <message>
        <source>Give the shim&apos;s thickness, more than 0, to add it.</source>
        <extracomment>Under the shim entry when Add is pressed with no thickness, or 0, in it</extracomment>
        <translation>Indiquez l&apos;épaisseur de la cale, plus de 0, pour l&apos;ajouter.</translation>
    </message>
    <message>
        <source>The stock holds %1 × %2 already.</source>
        <extracomment>Under the shim entry when Set count asks for as many as are held already: &quot;0.050mm × 2&quot;, as the × box beside the entry counts</extracomment>
        <translation>Le stock contient déjà %1 × %2.</translation>
    </message>
    <message>
        <source>The stock holds %1 different shims, as many as a chart lists: remove one first.</source>
        <extracomment>Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds</extracomment>
        <translation>Le stock contient %1 cales différentes, autant qu&apos;un tableau en liste : retirez-en d&apos;abord une.</translation>
    </message>
    <message>
        <source>Select the shims to remove in the table first.</source>
        <extracomment>Under the shim entry when Remove is pressed with no row of the table selected</extracomment>
        <translation>Sélectionnez d&apos;abord dans le tableau les cales à retirer.</translation>
    </message>
    <message>
        <source>Adds as many of the shim as given to those the stock holds</source>
        <translation>Ajoute au stock le nombre de cales indiqué</translation>
    </message>
    <message>
        <source>Makes the stock hold exactly as many of the shim as given</source>
        <translation>Le stock contient ensuite exactement le nombre de cales indiqué</translation>
    </message>
    <message>
        <source>That would make %1 × %2: a stock holds at most %3 of one shim.</source>
        <extracomment>Under the shim entry when Add would make more of one shim than a stock holds: &quot;0.050mm × 1000&quot;, then 999</extracomment>
        <translation>Cela ferait %1 × %2 : un stock contient au plus %3 cales de la même épaisseur.</translation>
    </message>
</context>
</TS>
