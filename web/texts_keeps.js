// The drawer's texts the desktop does not have, for lupdate
// (scripts/translations.sh): translated under the context "Web" and shown
// through tr('Web', ...) in web/src/tools/drawer.ts.
QT_TRANSLATE_NOOP("Web", "Set the count");
QT_TRANSLATE_NOOP("Web", "The stock holds %1 × %2 now.");
QT_TRANSLATE_NOOP("Web", "How many: a whole number from 1 to %1.");
