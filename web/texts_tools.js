// The texts of the dial correction, shims on any jaw and the set-up card
// that the desktop does not have, for lupdate (scripts/translations.sh):
// translated under the context "Web" and shown through tr('Web', ...) in
// web/src/tools. Every other word of these tools is the desktop's own.
QT_TRANSLATE_NOOP("Web", "Paper");
QT_TRANSLATE_NOOP("Web", "Letter");
QT_TRANSLATE_NOOP("Web", "The browser did not allow the copy.");
