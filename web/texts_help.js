// The texts of the way into the guide and back, for lupdate
// (scripts/translations.sh): translated under the context "Web", shown
// through tr('Web', ...) in web/src/help.ts and written into the guide's
// pages by build_guide.mjs.
QT_TRANSLATE_NOOP("Web", "Help");
QT_TRANSLATE_NOOP("Web", "Help on %1");
QT_TRANSLATE_NOOP("Web", "Back to Kestrova");
QT_TRANSLATE_NOOP("Web", "Back to %1");
