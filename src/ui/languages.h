#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace kestrova::ui {

// The languages the windows speak. English is the program's own text and
// the fallback (with its plural forms from translations/kestrova_en.ts,
// always installed); every other language is a translation built into the
// program, listed in translations/languages.cmake.
struct Language {
    QString code; // as Qt names it: "de", "pt_BR", "en"
    QString name; // in the language itself: "Deutsch"
};

// Every language, in the order the Language menu lists them, English last.
QList<Language> languages();

// The language the windows start in: the one stored when it is one of
// ours, else the first of the user-interface languages (as
// QLocale::uiLanguages() gives them, "de-DE", "pt-BR") that Kestrova has,
// by language and territory or by language alone, else English.
QString chooseLanguage(const QString &stored, const QStringList &uiLanguages);

// The language the windows speak now ("en" until another is set).
QString currentLanguage();

// The locale that writes dates on paper in the language the windows speak:
// the system's where it is of that language, keeping its country's way
// ("de_AT" writes "Jänner"), else the language's own. The C locale counts
// as English. Numbers keep the user's own format whatever the language.
QLocale languageLocale();

// Speaks `code` from now on: installs its translation of Kestrova and Qt's
// own translation for the standard dialogs and buttons, which sends every
// window a QEvent::LanguageChange. An unknown code means English. Returns
// false when the code is ours but its translation could not be loaded.
bool setLanguage(const QString &code);

// Where Qt's own translations (qtbase_<code>.qm) are read from: a
// "translations" folder beside the program on Windows, Qt's translations
// folder elsewhere (Debian's qt6-translations-l10n).
QString qtTranslationsFolder();

} // namespace kestrova::ui
