// The windows' language: chosen at first by the system's languages, switched
// from the calculator's menu in every open window at once, remembered with
// the calculator's settings, and Qt's own buttons in the same language.

#include <calculator_window.h>
#include <dial_correction_window.h>
#include <languages.h>
#include <message_boxes.h>
#include <test_environment.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace kestrova;

class LanguagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ui::setLanguage(QStringLiteral("en")); }
    void chooseLanguage_data();
    void chooseLanguage();
    void everyLanguageIsBuiltIn();
    void menuSwitchesEveryOpenWindow();
    void choiceIsRememberedAndRestored();
    void qtButtonsFollow();
};

void LanguagesTest::chooseLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("chosen");
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("en-US")};
    QTest::newRow("first start, German system") << QString() << german << QStringLiteral("de");
    QTest::newRow("Austrian German") << QString() << QStringList{QStringLiteral("de-AT")} << QStringLiteral("de");
    QTest::newRow("language alone") << QString() << QStringList{QStringLiteral("de")} << QStringLiteral("de");
    QTest::newRow("English before German")
        << QString() << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")} << QStringLiteral("en");
    QTest::newRow("none of ours, then German")
        << QString() << QStringList{QStringLiteral("ja-JP"), QStringLiteral("de-CH")} << QStringLiteral("de");
    QTest::newRow("none of ours") << QString() << QStringList{QStringLiteral("ja-JP")} << QStringLiteral("en");
    QTest::newRow("no system languages") << QString() << QStringList() << QStringLiteral("en");
    QTest::newRow("stored English on a German system") << QStringLiteral("en") << german << QStringLiteral("en");
    QTest::newRow("stored German on a Japanese system")
        << QStringLiteral("de") << QStringList{QStringLiteral("ja-JP")} << QStringLiteral("de");
    QTest::newRow("stored unknown falls to the system") << QStringLiteral("xx") << german << QStringLiteral("de");
    QTest::newRow("stored in another case is not ours")
        << QStringLiteral("DE") << QStringList() << QStringLiteral("en");
}

void LanguagesTest::chooseLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, system);
    QFETCH(QString, chosen);
    QCOMPARE(ui::chooseLanguage(stored, system), chosen);
}

// Each language listed loads, English is last, and each one's name is its own.
void LanguagesTest::everyLanguageIsBuiltIn()
{
    const QList<ui::Language> languages = ui::languages();
    QVERIFY(languages.size() >= 2);
    QCOMPARE(languages.back().code, QStringLiteral("en"));
    QCOMPARE(languages.back().name, QStringLiteral("English"));
    QCOMPARE(languages.front().name, QStringLiteral("Deutsch"));
    for (const ui::Language &language : languages) {
        QVERIFY2(ui::setLanguage(language.code), qPrintable(language.code));
        QCOMPARE(ui::currentLanguage(), language.code);
    }
    QVERIFY(ui::setLanguage(QStringLiteral("xx"))); // not ours: English
    QCOMPARE(ui::currentLanguage(), QStringLiteral("en"));
}

void LanguagesTest::menuSwitchesEveryOpenWindow()
{
    test::TemporaryStores stores;
    calc::StoredLengths values;
    ui::TForm1 calculator(values, stores.locations());
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    ui::TDialCorrection dial({500000, 100000}, 20000, 1, 30000, stores.locations(), &calculator);
    dial.show();
    auto *calculate = calculator.findChild<QPushButton *>(QStringLiteral("Button3"));
    auto *reason = dial.findChild<QLabel *>(QStringLiteral("lReason"));
    QCOMPARE(calculate->text(), QStringLiteral("Calculate"));
    QCOMPARE(reason->text(), QStringLiteral("Enter the dial's total swing."));

    calculator.FormContextPopup(&calculator, calculator.mapToGlobal(QPoint(200, 100)));
    QMenu *menu = calculator.Language1;
    QVERIFY(menu != nullptr);
    QStringList names;
    for (const QAction *item : menu->actions())
        names << item->text();
    QCOMPARE(names.back(), QStringLiteral("English"));
    QVERIFY(names.contains(QStringLiteral("Deutsch")));
    calculator.PopupMenu1->hide();

    menu->findChild<QAction *>(QStringLiteral("Language_de"))->trigger();
    QTRY_COMPARE(calculate->text(), QStringLiteral("Berechnen"));
    QTRY_COMPARE(reason->text(), QStringLiteral("Geben Sie den Gesamtausschlag der Messuhr ein."));
    QCOMPARE(dial.windowTitle(), QStringLiteral("Mit der Messuhr korrigieren"));
    QCOMPARE(calculator.CopyResult1->text(), QStringLiteral("Ergebnis kopieren"));
    QCOMPARE(menu->title(), QStringLiteral("Sprache"));
    QVERIFY(calculator.findChild<QLabel *>(QStringLiteral("sWebLabel3"))
                ->text()
                .startsWith(QStringLiteral("Überreicht von ")));
    QCOMPARE(ui::fallThroughWarningText(),
        QStringLiteral("Bei diesen Einstellungen\nkann das Werkstück zwischen den Backen ohne Beilage durchfallen."));
    // The entries keep what they hold.
    QCOMPARE(calculator.findChild<QLineEdit *>(QStringLiteral("eDia"))->text(), QStringLiteral("0.000"));

    menu->findChild<QAction *>(QStringLiteral("Language_en"))->trigger();
    QTRY_COMPARE(calculate->text(), QStringLiteral("Calculate"));
    QTRY_COMPARE(reason->text(), QStringLiteral("Enter the dial's total swing."));
    QVERIFY(calculator.findChild<QLabel *>(QStringLiteral("sWebLabel3"))
                ->text()
                .startsWith(QStringLiteral("Compliments of ")));
}

void LanguagesTest::choiceIsRememberedAndRestored()
{
    test::TemporaryStores stores;
    {
        calc::StoredLengths values;
        ui::TForm1 calculator(values, stores.locations());
        calculator.FormClose(&calculator);
        // Never chosen: nothing stored, the system's language holds.
        QCOMPARE(ui::TForm1::storedLanguage(stores.locations()), QString());
        calculator.setLanguage(QStringLiteral("de"));
        calculator.FormClose(&calculator);
    }
    QCOMPARE(ui::TForm1::storedLanguage(stores.locations()), QStringLiteral("de"));
    ui::setLanguage(QStringLiteral("en"));
    {
        // A window built over the stored choice speaks it, and keeps it stored.
        calc::StoredLengths values;
        ui::TForm1 calculator(values, stores.locations());
        QCOMPARE(ui::currentLanguage(), QStringLiteral("de"));
        QCOMPARE(calculator.Language(), QStringLiteral("de"));
        calculator.FormClose(&calculator);
    }
    QCOMPARE(ui::TForm1::storedLanguage(stores.locations()), QStringLiteral("de"));
}

// Qt's standard buttons come from Qt's own translations (Debian's
// qt6-translations-l10n on Linux, the translations folder beside the
// program on Windows).
void LanguagesTest::qtButtonsFollow()
{
    QVERIFY2(QFile::exists(ui::qtTranslationsFolder() + QStringLiteral("/qtbase_de.qm")),
        qPrintable(ui::qtTranslationsFolder()));
    QVERIFY(ui::setLanguage(QStringLiteral("de")));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
