// The page's own texts for a first visit, for lupdate
// (scripts/translations.sh): the labels' units, the line that says what is
// typed, the set-up drawing's description and the set-up card of the
// packing (a label's unit is the shim chart's "%1 (%2)"). Translated under the context "Web", shown through tr('Web', ...).
//: Under the calculator's entries: what the jaw width and the offset are
QT_TRANSLATE_NOOP("Web", "Jaw width: across the jaw's gripping face. Offset: from the lathe's axis to the part's centre, half the dial's total swing.");
//: The set-up drawing's description, read by a screen reader
QT_TRANSLATE_NOOP("Web", "A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part's centre off the lathe's axis by the offset.");
QT_TRANSLATE_NOOP("Web", "Set-up card: packing thickness");
//: Under the Print button when an entry the set-up card needs is empty; %1 lists the entries' labels
QT_TRANSLATE_NOOP("Web", "Fill in %1 first: the set-up card is printed once it is complete.");
