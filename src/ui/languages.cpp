#include "languages.h"

#include "language_list.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace kestrova::ui {

namespace {

const QString kEnglish = QStringLiteral("en");

// The translators installed now; none while the windows speak English.
struct Installed {
    QString code = kEnglish;
    std::unique_ptr<QTranslator> kestrova;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed state;
    return state;
}

void removeTranslators()
{
    Installed &state = installed();
    for (std::unique_ptr<QTranslator> *translator : {&state.kestrova, &state.qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
    state.code = kEnglish;
}

bool isOurs(const QString &code)
{
    for (const Language &language : languages()) {
        if (language.code == code)
            return true;
    }
    return false;
}

// "de" from "de_DE", "pt" from "pt_BR".
QString languagePart(const QString &code) { return code.section(QLatin1Char('_'), 0, 0); }

// English's own plural forms, "1 blade" and "2 blades" for the source's
// "%n blade(s)": the one translation the windows always have, installed as
// the application starts and asked last, after the language spoken.
void installEnglishPlurals()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/kestrova/i18n/kestrova_en")))
        QCoreApplication::installTranslator(english);
}
Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)

} // namespace

QList<Language> languages()
{
    QList<Language> list;
    for (const generated::LanguageEntry &entry : generated::kLanguages)
        list.append({QString::fromUtf16(entry.code), QString::fromUtf16(entry.name)});
    return list;
}

QString chooseLanguage(const QString &stored, const QStringList &uiLanguages)
{
    if (isOurs(stored))
        return stored;
    const QList<Language> ours = languages();
    for (const QString &wanted : uiLanguages) {
        const QString code = QString(wanted).replace(QLatin1Char('-'), QLatin1Char('_'));
        for (const Language &language : ours) {
            if (language.code.compare(code, Qt::CaseInsensitive) == 0)
                return language.code;
        }
        // By language alone: "de_AT" is German, "pt_PT" takes the Brazilian
        // Portuguese before the English.
        for (const Language &language : ours) {
            if (languagePart(language.code).compare(languagePart(code), Qt::CaseInsensitive) == 0)
                return language.code;
        }
    }
    return kEnglish;
}

QString currentLanguage() { return installed().code; }

QLocale languageLocale()
{
    const QLocale system = QLocale::system();
    const QLocale spoken(currentLanguage());
    const QLocale::Language systemLanguage = system.language() == QLocale::C ? QLocale::English : system.language();
    return systemLanguage == spoken.language() ? system : spoken;
}

QString qtTranslationsFolder()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

bool setLanguage(const QString &code)
{
    const QString wanted = isOurs(code) ? code : kEnglish;
    if (wanted == installed().code)
        return true;
    removeTranslators();
    if (wanted == kEnglish)
        return true;

    auto kestrova = std::make_unique<QTranslator>();
    if (!kestrova->load(QStringLiteral(":/kestrova/i18n/kestrova_") + wanted))
        return false;
    Installed &state = installed();
    // Qt's standard buttons and dialogs; without the file they stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + wanted, qtTranslationsFolder())) {
        QCoreApplication::installTranslator(qt.get());
        state.qt = std::move(qt);
    }
    // Installed last, so it is asked first.
    QCoreApplication::installTranslator(kestrova.get());
    state.kestrova = std::move(kestrova);
    state.code = wanted;
    return true;
}

} // namespace kestrova::ui
