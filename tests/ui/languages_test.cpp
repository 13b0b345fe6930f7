// The windows' language: chosen at first by the system's languages, switched
// from the calculator's menu in every open window at once, remembered with
// the calculator's settings, and Qt's own buttons in the same language. In
// it too: the unit's name, a count's plural form, and the date on paper.

#include <calculator_window.h>
#include <chart_page.h>
#include <dial_correction_window.h>
#include <languages.h>
#include <message_boxes.h>
#include <modal_boxes.h>
#include <set_up_card.h>
#include <shim_chart_window.h>
#include <shims_on_any_jaw_window.h>
#include <store_locations.h>
#include <test_environment.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace kestrova;

namespace {

// Checks the language of the windows from the choice at start to the words on paper, with real
// windows over temporary settings stores. The language is one state for the whole process, set by
// ui::setLanguage: windows already open take it up through the event loop, while text made on
// demand, such as the card's and the chart's, takes it when it is made. So the tests either set
// the language before building a window, or switch it and let events run before they read. After
// each test and each row the language goes back to English. Lengths here count 10000 to the unit,
// so 20000 is 2 inches.
constexpr calc::PartInJaws kInchPart{20000, 5000}; // 2" in 0.5" jaws

// Every text a window shows: labels, buttons, options, frames and column titles.
QStringList shownTexts(const QWidget *window)
{
    QStringList texts;
    // findChildren goes down through the whole tree, so nested frames are covered. Window titles
    // and what is typed into entries are not collected.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            texts << frame->title();
        else if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
            // Each option counts, not only the one chosen, so a word left in English inside a
            // closed list is found too.
            for (int item = 0; item < box->count(); ++item)
                texts << box->itemText(item);
        } else if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
            // horizontalHeaderItem is null for a column that was never given a title, so a table
            // read here needs an item over each of its columns.
            for (int column = 0; column < table->columnCount(); ++column)
                texts << table->horizontalHeaderItem(column)->text();
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Puts a stock where the shim chart looks for it. It has to run before the chart is built, as
// nothing here tells an open chart to read again.
void storeShimStock(const test::TemporaryStores &stores, const QString &stock)
{
    const auto store = settings::openRegistryStore(stores.locations(), u"Software\\Kestrova\\ShimChart");
    store->write(u"ShimStock", stock.toStdU16String());
    store->close();
}

// The text of a PDF as pdftotext reads it, its lines run together.
QString pdfText(const QString &pdf)
{
    QProcess process;
    // The "-" sends the text to standard output instead of a file. Where the program is missing
    // the result is simply empty, so the caller looks for it first.
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished();
    // simplified() turns line breaks and runs of spaces into single spaces, so a date broken over
    // two lines is still found as one phrase.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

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
    void unitIsNamedInTheLanguage_data();
    void unitIsNamedInTheLanguage();
    void countsTakeTheirPluralForms_data();
    void countsTakeTheirPluralForms();
    void paperIsDatedInTheLanguage_data();
    void paperIsDatedInTheLanguage();
};

// A stored choice that is one of the program's languages wins. Otherwise the system's languages
// are tried in their order, by language without the territory, and English is the last resort.
void LanguagesTest::chooseLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("chosen");
    const QStringList german{QStringLiteral("de-DE"), QStringLiteral("en-US")};
    QTest::newRow("first start, German system") << QString() << german << QStringLiteral("de");
    QTest::newRow("Austrian German") << QString() << QStringList{QStringLiteral("de-AT")} << QStringLiteral("de");
    QTest::newRow("language alone") << QString() << QStringList{QStringLiteral("de")} << QStringLiteral("de");
    // The order of the system's list decides: German is also on offer, but English comes first.
    QTest::newRow("English before German")
        << QString() << QStringList{QStringLiteral("en-GB"), QStringLiteral("de-DE")} << QStringLiteral("en");
    // A language the program lacks is passed over and does not end the search: ja-JP gives
    // nothing, then de-CH gives "de".
    QTest::newRow("none of ours, then German")
        << QString() << QStringList{QStringLiteral("ja-JP"), QStringLiteral("de-CH")} << QStringLiteral("de");
    QTest::newRow("none of ours") << QString() << QStringList{QStringLiteral("ja-JP")} << QStringLiteral("en");
    QTest::newRow("no system languages") << QString() << QStringList() << QStringLiteral("en");
    QTest::newRow("stored English on a German system") << QStringLiteral("en") << german << QStringLiteral("en");
    QTest::newRow("stored German on a Japanese system")
        << QStringLiteral("de") << QStringList{QStringLiteral("ja-JP")} << QStringLiteral("de");
    // An unknown code counts as no choice at all. It does not force English, or this German system
    // would get "en".
    QTest::newRow("stored unknown falls to the system") << QStringLiteral("xx") << german << QStringLiteral("de");
    // Codes are compared with their case. The system list is empty on purpose: had "DE" been
    // accepted the answer would be "de", so "en" shows that it was refused.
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
    // With two or more, the first and the last checked below are different languages.
    QVERIFY(languages.size() >= 2);
    QCOMPARE(languages.back().code, QStringLiteral("en"));
    QCOMPARE(languages.back().name, QStringLiteral("English"));
    QCOMPARE(languages.front().name, QStringLiteral("Deutsch"));
    for (const ui::Language &language : languages) {
        // A language that is listed but cannot be loaded fails here, and its code is printed.
        QVERIFY2(ui::setLanguage(language.code), qPrintable(language.code));
        QCOMPARE(ui::currentLanguage(), language.code);
    }
    // An unknown code is not an error to the caller: setLanguage still returns true.
    QVERIFY(ui::setLanguage(QStringLiteral("xx"))); // not ours: English
    QCOMPARE(ui::currentLanguage(), QStringLiteral("en"));
}

// Opens a calculator and a dial window over it, then switches to German and back through the
// menu's own actions, reading both windows after each switch.
void LanguagesTest::menuSwitchesEveryOpenWindow()
{
    test::TemporaryStores stores;
    calc::StoredLengths values;
    ui::TForm1 calculator(values, stores.locations());
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    // A child of the calculator that lives on the stack, so it must be declared after it: it is
    // then destroyed first and leaves its parent. The other way round the parent would delete it.
    ui::TDialCorrection dial({500000, 100000}, 20000, 1, 30000, stores.locations(), &calculator);
    dial.show();
    auto *calculate = calculator.findChild<QPushButton *>(QStringLiteral("Button3"));
    auto *reason = dial.findChild<QLabel *>(QStringLiteral("lReason"));
    QCOMPARE(calculate->text(), QStringLiteral("Calculate"));
    QCOMPARE(reason->text(), QStringLiteral("Enter the dial's total swing."));

    // Called directly in place of a right click. The menu is read only after this call.
    calculator.FormContextPopup(&calculator, calculator.mapToGlobal(QPoint(200, 100)));
    QMenu *menu = calculator.Language1;
    QVERIFY(menu != nullptr);
    QStringList names;
    for (const QAction *item : menu->actions())
        names << item->text();
    QCOMPARE(names.back(), QStringLiteral("English"));
    QVERIFY(names.contains(QStringLiteral("Deutsch")));
    // Closed again before the switch, so no popup is left holding the mouse and keyboard while the
    // windows change.
    calculator.PopupMenu1->hide();

    // The items are found by object name, "Language_" and the code, so the lookup does not depend
    // on the words shown.
    menu->findChild<QAction *>(QStringLiteral("Language_de"))->trigger();
    // The windows take the new language from events, so the first text read in each is waited for.
    // Once it has changed, the window's other texts are compared at once.
    QTRY_COMPARE(calculate->text(), QStringLiteral("Berechnen"));
    QTRY_COMPARE(reason->text(), QStringLiteral("Geben Sie den Gesamtausschlag der Messuhr ein."));
    QCOMPARE(dial.windowTitle(), QStringLiteral("Mit der Messuhr korrigieren"));
    QCOMPARE(calculator.CopyResult1->text(), QStringLiteral("Ergebnis kopieren"));
    QCOMPARE(menu->title(), QStringLiteral("Sprache"));
    // Only the start is compared, because the name that follows is not translated text.
    QVERIFY(calculator.findChild<QLabel *>(QStringLiteral("sWebLabel3"))
                ->text()
                .startsWith(QStringLiteral("Überreicht von ")));
    // This text belongs to no open window; it is put together when asked for, so it must be German
    // without any event.
    QCOMPARE(ui::fallThroughWarningText(),
        QStringLiteral("Bei diesen Einstellungen\nkann das Werkstück zwischen den Backen ohne Beilage durchfallen."));
    // The entries keep what they hold.
    QCOMPARE(calculator.findChild<QLineEdit *>(QStringLiteral("eDia"))->text(), QStringLiteral("0.000"));

    // The way back matters too: a window that only replaced its English words once would stay
    // German here.
    menu->findChild<QAction *>(QStringLiteral("Language_en"))->trigger();
    QTRY_COMPARE(calculate->text(), QStringLiteral("Calculate"));
    QTRY_COMPARE(reason->text(), QStringLiteral("Enter the dial's total swing."));
    QVERIFY(calculator.findChild<QLabel *>(QStringLiteral("sWebLabel3"))
                ->text()
                .startsWith(QStringLiteral("Compliments of ")));
}

// Saves, reads and restores the choice over one set of stores. Each calculator lives in its own
// block, so the first is gone before the second is built.
void LanguagesTest::choiceIsRememberedAndRestored()
{
    test::TemporaryStores stores;
    {
        calc::StoredLengths values;
        ui::TForm1 calculator(values, stores.locations());
        // The close handler is what writes the settings. It is called directly, as the window was
        // never shown.
        calculator.FormClose(&calculator);
        // Never chosen: nothing stored, the system's language holds.
        QCOMPARE(ui::TForm1::storedLanguage(stores.locations()), QString());
        calculator.setLanguage(QStringLiteral("de"));
        calculator.FormClose(&calculator);
    }
    QCOMPARE(ui::TForm1::storedLanguage(stores.locations()), QStringLiteral("de"));
    // Without this the language would still be German from the first window, and the check below
    // would pass even if the stored choice were never read.
    ui::setLanguage(QStringLiteral("en"));
    {
        // A window built over the stored choice speaks it, and keeps it stored.
        calc::StoredLengths values;
        // Building the window is enough to switch the whole program: no setLanguage call stands
        // between here and the check.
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
    // Looked for first, so that a missing translation file is reported as that, with the folder
    // searched, and not as a wrong word on a button.
    QVERIFY2(QFile::exists(ui::qtTranslationsFolder() + QStringLiteral("/qtbase_de.qm")),
        qPrintable(ui::qtTranslationsFolder()));
    QVERIFY(ui::setLanguage(QStringLiteral("de")));
    // Built after the switch, so the button has its text from the translation in force at that
    // moment.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // The "&" marks the shortcut letter, and where it stands is up to the translation, so it is
    // taken out.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Abbrechen"));
}

// The inch is named in the windows' language wherever a window or its
// paper names the unit: labels, column titles, the word after an entry, the
// card's and the chart's "in inches"; the English name nowhere.
void LanguagesTest::unitIsNamedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shimUsed");    // the dial window's label
    QTest::addColumn<QString>("packing");     // the shim chart's stock table, first column
    QTest::addColumn<QString>("unitAfter");   // beside "Stacks within"
    QTest::addColumn<QString>("paperEnding"); // the card's line about the part, and the chart's
    QTest::newRow("English") << "en"
                             << "Shim used (inch)"
                             << "Packing (inch)"
                             << "inch"
                             << "in inches.";
    QTest::newRow("German") << "de"
                            << "Verwendete Beilage (Zoll)"
                            << "Beilage (Zoll)"
                            << "Zoll"
                            << "in Zoll.";
    QTest::newRow("French") << "fr"
                            << "Cale utilisée (pouce)"
                            << "Cale (pouce)"
                            << "pouce"
                            << "en pouces.";
    QTest::newRow("Polish") << "pl"
                            << "Użyta podkładka (cal)"
                            << "Podkładka (cal)"
                            << "cal"
                            << "w calach.";
}

void LanguagesTest::unitIsNamedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, shimUsed);
    QFETCH(QString, packing);
    QFETCH(QString, unitAfter);
    QFETCH(QString, paperEnding);
    test::TemporaryStores stores;

    // Open in English, then switched: each window names the unit anew.
    ui::TDialCorrection dial(kInchPart, 500, 0, 1000, stores.locations());
    // The 0 picks inches, as unitIndex does for the chart below; the rows elsewhere that work in
    // millimetres pass 1.
    ui::ShimsOnAnyJawWindow anyJaw(kInchPart, 0, stores.locations());
    ui::TShimChart chart(kInchPart.diameter, kInchPart.width, 0, stores.locations());
    QVERIFY(ui::setLanguage(language));
    // The change reaches open windows as events, and no event loop runs in a test, so they are
    // delivered here before a text is read.
    QCoreApplication::processEvents();
    QCOMPARE(dial.findChild<QLabel *>(QStringLiteral("lShimUsed"))->text(), shimUsed);
    QCOMPARE(chart.findChild<QTableWidget *>(QStringLiteral("tPackings"))->horizontalHeaderItem(0)->text(), packing);
    // A match of a whole text, not of a part: "Shim used (inch)" would not count as the word
    // standing alone after an entry.
    QVERIFY2(shownTexts(&dial).contains(unitAfter), qPrintable(shownTexts(&dial).join(QStringLiteral(" | "))));
    if (language != QLatin1String("en")) {
        // The three windows are of different classes, so the list names their common base for the
        // loop.
        for (const QWidget *window : std::initializer_list<const QWidget *>{&dial, &anyJaw, &chart}) {
            // The pattern asks for a word's start but not its end, so "inch", "Inches" and
            // "(inch)" are all caught. The texts found are kept, to be printed if the test fails.
            const QStringList english = shownTexts(window).filter(
                QRegularExpression(QStringLiteral("\\binch"), QRegularExpression::CaseInsensitiveOption));
            QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
        }
    }

    QVERIFY2(ui::cardPartLine(kInchPart, 0, calc::kPointFormat).endsWith(paperEnding),
        qPrintable(ui::cardPartLine(kInchPart, 0, calc::kPointFormat)));
    ui::ChartPage page;
    page.diameter = kInchPart.diameter;
    page.width = kInchPart.width;
    page.unitIndex = 0;
    // The chart's page is made as text straight from its values, with no window and no printer, so
    // the language must already be set.
    const QString html = ui::chartAsHtml(page, calc::kPointFormat, QDate(2026, 12, 18));
    QVERIFY2(html.contains(paperEnding.chopped(1) + QLatin1Char('.')), qPrintable(html));
    QVERIFY2(!html.contains(QStringLiteral("(inch)")) || language == QLatin1String("en"), qPrintable(html));
}

// A count takes the plural form its number needs: English's two, Polish's
// and Czech's three (1, 2 to 4, 5 and more; 22 as 2).
void LanguagesTest::countsTakeTheirPluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("question");
    const QString mm = QStringLiteral("mm:0.050");
    QTest::newRow("English, one") << "en" << mm
                                  << "Replace your stock of 1 blade with this set?\n"
                                     "Metric gauge blocks: 103 pieces, 0.500mm to 100.000mm";
    // The stock is written as it is stored: a blade of 0.050 mm, and "x2" for how many there are
    // of it. Without a count it is one.
    QTest::newRow("English, two") << "en" << mm + QStringLiteral(";x2")
                                  << "Replace your stock of 2 blades with this set?\n"
                                     "Metric gauge blocks: 103 pieces, 0.500mm to 100.000mm";
    QTest::newRow("German, one") << "de" << mm
                                 << "Ihren Bestand von 1 Blatt durch diesen Satz ersetzen?\n"
                                    "Metrischer Endmaßsatz: 103 Stück, 0.500mm bis 100.000mm";
    QTest::newRow("French, one") << "fr" << mm
                                 << "Remplacer votre stock de 1 lame par ce jeu\u00a0?\n"
                                    "Cales étalons métriques\u00a0: 103 cales, 0.500mm à 100.000mm";
    QTest::newRow("Polish, one") << "pl" << mm
                                 << "Zastąpić obecny zapas (1 płytka) tym kompletem?\n"
                                    "Płytki wzorcowe metryczne: 103 płytki, od 0.500mm do 100.000mm";
    QTest::newRow("Polish, two") << "pl" << mm + QStringLiteral(";x2")
                                 << "Zastąpić obecny zapas (2 płytki) tym kompletem?\n"
                                    "Płytki wzorcowe metryczne: 103 płytki, od 0.500mm do 100.000mm";
    // Polish has a third form from 5 on: "płytek", beside "płytka" for 1 and "płytki" for 2.
    QTest::newRow("Polish, five") << "pl" << mm + QStringLiteral(";x5")
                                  << "Zastąpić obecny zapas (5 płytek) tym kompletem?\n"
                                     "Płytki wzorcowe metryczne: 103 płytki, od 0.500mm do 100.000mm";
    // 22 ends in 2 and is not 12, so Polish goes back to the form for 2. A rule that only asked
    // whether the number is above 4 would fail on this row.
    QTest::newRow("Polish, twenty-two") << "pl" << mm + QStringLiteral(";x22")
                                        << "Zastąpić obecny zapas (22 płytki) tym kompletem?\n"
                                           "Płytki wzorcowe metryczne: 103 płytki, od 0.500mm do 100.000mm";
    QTest::newRow("Czech, one") << "cs" << mm
                                << "Nahradit vaši zásobu (1 list) touto sadou?\n"
                                   "Metrické koncové měrky: 103 kusů, 0.500mm až 100.000mm";
    QTest::newRow("Czech, two") << "cs" << mm + QStringLiteral(";x2")
                                << "Nahradit vaši zásobu (2 listy) touto sadou?\n"
                                   "Metrické koncové měrky: 103 kusů, 0.500mm až 100.000mm";
    QTest::newRow("Czech, five") << "cs" << mm + QStringLiteral(";x5")
                                 << "Nahradit vaši zásobu (5 listů) touto sadou?\n"
                                    "Metrické koncové měrky: 103 kusů, 0.500mm až 100.000mm";
}

void LanguagesTest::countsTakeTheirPluralForms()
{
    QFETCH(QString, language);
    QFETCH(QString, stock);
    QFETCH(QString, question);
    QVERIFY(ui::setLanguage(language));
    test::TemporaryStores stores;
    // The store is filled before the chart is built over it, since the number in the question
    // comes from there.
    storeShimStock(stores, stock);
    ui::TShimChart chart(500000, 100000, 1, stores.locations());
    test::ModalBoxes boxes; // answers No: the stock stays
    // The box is modal and opens inside this call. `boxes` must be alive by then to answer it, or
    // the test would wait for a user.
    chart.findChild<QAction *>(QStringLiteral("aGaugeBlocks"))->trigger();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.front().text, question);
}

// The card and the chart on paper are dated in the windows' language, not
// the system's (C here, which writes English).
void LanguagesTest::paperIsDatedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::newRow("English") << "en"
                             << "Friday, 18 December 2026";
    QTest::newRow("German") << "de"
                            << "Freitag, 18. Dezember 2026";
    QTest::newRow("French") << "fr"
                            << "vendredi 18 décembre 2026";
    QTest::newRow("Polish") << "pl"
                            << "piątek, 18 grudnia 2026";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "sexta-feira, 18 de dezembro de 2026";
}

void LanguagesTest::paperIsDatedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, date);
    QVERIFY(ui::setLanguage(language));
    // A fixed day, handed to both papers, so the result does not depend on the clock.
    const QDate day(2026, 12, 18);

    ui::ChartPage page;
    page.diameter = 500000;
    page.width = 100000;
    const QString html = ui::chartAsHtml(page, calc::kPointFormat, day);
    // Without the tool pdfText would return nothing and the date would look missing, so the row is
    // skipped and not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("no pdftotext to read the card with");
    test::TemporaryStores stores;
    const QString pdf = stores.path() + QStringLiteral("/card.pdf");
    {
        // The block ends the writer's life before the file is read, so the PDF is complete when
        // pdftotext opens it.
        QPdfWriter writer(pdf);
        ui::SetUpCard card;
        card.title = QStringLiteral("Set-up card");
        card.part = ui::cardPartLine({500000, 100000}, 1, calc::kPointFormat);
        ui::paintSetUpCard(card, writer, day);
    }
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(date), qPrintable(text));
    // Compared in escaped form, as the date stands inside HTML.
    QVERIFY2(html.contains(date.toHtmlEscaped()), qPrintable(html));
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
