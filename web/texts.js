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
