// The web page's own texts, for lupdate (scripts/translations.sh): each
// is translated in translations/kestrova_<code>.ts under the context "Web"
// and shown through tr('Web', ...) in web/src. Texts the desktop has
// already are taken from its own contexts instead.
QT_TRANSLATE_NOOP("Web", "Skip to the tool");
QT_TRANSLATE_NOOP("Web", "This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.");
QT_TRANSLATE_NOOP("Web", "%1: not a length. Type digits with one decimal separator, such as 12.7.");
QT_TRANSLATE_NOOP("Web", "%1: at most %2.");
QT_TRANSLATE_NOOP("Web", "The largest offset that holds the part: %1");
QT_TRANSLATE_NOOP("Web", "The thickest packing that holds the part: %1");
QT_TRANSLATE_NOOP("Web", "Offset from a packing");
QT_TRANSLATE_NOOP("Web", "Stacks of blades");
QT_TRANSLATE_NOOP("Web", "Thickness wanted");
QT_TRANSLATE_NOOP("Web", "Empty: the nearest stack.");
qsTranslate("Web", "From your drawer of %n blade(s).", "", 0);
QT_TRANSLATE_NOOP("Web", "Your drawer");
qsTranslate("Web", "Your drawer: %n blade(s)", "", 0);
QT_TRANSLATE_NOOP("Web", "Remove %1");
QT_TRANSLATE_NOOP("Web", "Replace");
QT_TRANSLATE_NOOP("Web", "Keep my drawer");
QT_TRANSLATE_NOOP("Web", "Copy out, paste in");
QT_TRANSLATE_NOOP("Web", "Your drawer as text, for Kestrova on another device");
QT_TRANSLATE_NOOP("Web", "Copied.");
QT_TRANSLATE_NOOP("Web", "Selected: copy it with the menu or Ctrl+C.");
QT_TRANSLATE_NOOP("Web", "A drawer to paste in");
QT_TRANSLATE_NOOP("Web", "Use this drawer");
QT_TRANSLATE_NOOP("Web", "The drawer pasted is yours now.");
QT_TRANSLATE_NOOP("Web", "Your drawer is as it was.");
QT_TRANSLATE_NOOP("Web", "This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.");
QT_TRANSLATE_NOOP("Web", "%1 is listed twice.");
QT_TRANSLATE_NOOP("Web", "\"%1\" is not a count: x and a whole number from 1 to 999, straight after a blade.");
QT_TRANSLATE_NOOP("Web", "More blades than a drawer holds.");
QT_TRANSLATE_NOOP("Web", "\"%1\" is not a thickness: digits with at most one '.', more than 0.");
QT_TRANSLATE_NOOP("Web", "Install on this device");
