# The languages Kestrova speaks besides English (its own texts, the source
# of every translation, and the fallback), in the order the Language menu
# lists them: the language code as Qt names it (the translation file is
# translations/kestrova_<code>.ts) and the language's name in itself.
#
# Adding a language: copy kestrova_de.ts to kestrova_<code>.ts, set its
# language attribute, translate every entry (Qt Linguist), and add its line
# here. Qt's own dialogs use qtbase_<code>.qm from Debian's
# qt6-translations-l10n, which has each of the languages below.
set(KESTROVA_LANGUAGES
    "de|Deutsch"
    "fr|Français"
    "es|Español"
    "it|Italiano"
    "nl|Nederlands"
    "pl|Polski"
    "cs|Čeština"
    "pt_BR|Português (Brasil)"
)

set(KESTROVA_LANGUAGE_CODES "")
# English's plural forms ("%n blade(s)" as "1 blade", "2 blades"), built in
# with the translations but no language of the menu's.
set(KESTROVA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/kestrova_en.ts)
foreach(language ${KESTROVA_LANGUAGES})
    string(REPLACE "|" ";" fields "${language}")
    list(GET fields 0 code)
    list(APPEND KESTROVA_LANGUAGE_CODES ${code})
    list(APPEND KESTROVA_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/kestrova_${code}.ts)
endforeach()
