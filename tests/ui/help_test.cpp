// Help: where the guide is found, which page in which language opens, what
// the user is told when it cannot be shown, and F1 in each window. The
// built guide is copied beside this test, where the program finds its own.

#include <about_window.h>
#include <dial_correction_window.h>
#include <help.h>
#include <languages.h>
#include <modal_boxes.h>
#include <shim_chart_window.h>
#include <shims_on_any_jaw_window.h>
#include <test_environment.h>

#include <error_box.h>
#include <event_guard.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace kestrova;

namespace {

// Takes every file address the program opens, in place of the browser, for
// as long as it lives.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    // Files the handler for the whole process, not for one window: QDesktopServices calls the slot
    // named here by its text, so `open` must stay a slot that takes a QUrl, or no address arrives.
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // Hands file addresses back to the platform, so a test without an OpenedUrls of its own, such
    // as saysSoWhenNoBrowserOpensThePage, meets the real opening and its failure.
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

// Builds a window with its settings in the stores given.
using BuildWindow = std::function<QWidget *(const settings::StoreLocations &)>;

// A guide of empty pages: `files` relative to the folder.
void writeGuide(const QString &folder, const QStringList &files)
{
    for (const QString &file : files) {
        const QString path = QDir(folder).filePath(file);
        // QFile::open makes no folders, so the language folder, "en" of "en/index.html", has to be
        // there first.
        QDir().mkpath(QFileInfo(path).path());
        QFile page(path);
        // QVERIFY returns from this helper alone: the test is marked as failed, yet its caller
        // runs on with the guide half written.
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
}

} // namespace

// Lets a data row carry a function that builds a window, through addColumn and QFETCH. The macro
// specialises a Qt template, so it has to stand outside the namespaces.
Q_DECLARE_METATYPE(BuildWindow)

class HelpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsTheFirstFolderThatHoldsAGuide();
    void opensThePageInTheLanguageSpokenWhereTheGuideHasIt_data();
    void opensThePageInTheLanguageSpokenWhereTheGuideHasIt();
    void saysSoWhenThereIsNoGuide();
    void saysSoWhenNoBrowserOpensThePage();
    void f1OpensTheWindowsPage_data();
    void f1OpensTheWindowsPage();
    // Runs after each test and each data row. The language belongs to the whole process, so a row
    // that ended in German would otherwise set the language of the next test.
    void cleanup() { ui::setLanguage(QStringLiteral("en")); }
};

// The folders are tried in the order given, and what marks a guide is its English index:
// `withoutIndex` holds another English page and a German index, and is still passed over.
void HelpTest::findsTheFirstFolderThatHoldsAGuide()
{
    QTemporaryDir root;
    const QString missing = root.filePath(QStringLiteral("missing"));
    const QString withoutIndex = root.filePath(QStringLiteral("without-index"));
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    writeGuide(withoutIndex, {QStringLiteral("en/calculator.html"), QStringLiteral("de/index.html")});
    writeGuide(first, {QStringLiteral("en/index.html")});
    writeGuide(second, {QStringLiteral("en/index.html")});

    QCOMPARE(ui::findGuideFolder({missing, withoutIndex, first, second}), first);
    // The same two folders the other way round, so it is the place in the list that decides and
    // not the name.
    QCOMPARE(ui::findGuideFolder({second, first}), second);
    // Nothing found gives an empty string, as an empty list does.
    QCOMPARE(ui::findGuideFolder({missing, withoutIndex}), QString());
    QCOMPARE(ui::findGuideFolder({}), QString());
}

// Each row gives a language and a page as a window would ask for them, and the file that should
// open out of the small guide the test writes. A row's page may carry a section after "#".
void HelpTest::opensThePageInTheLanguageSpokenWhereTheGuideHasIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("file"); // relative to the guide
    QTest::addColumn<QString>("section");

    QTest::newRow("English") << "en"
                             << "shim-chart"
                             << "en/shim-chart.html"
                             << "";
    QTest::newRow("a translated page") << "de"
                                       << "shim-chart"
                                       << "de/shim-chart.html"
                                       << "";
    // The guide has a German folder but no German calculator page, so the fall to English is made
    // page by page, not once for the language.
    QTest::newRow("a page not translated yet") << "de"
                                               << "calculator"
                                               << "en/calculator.html"
                                               << "";
    QTest::newRow("a language without a guide") << "fr"
                                                << "shim-chart"
                                                << "en/shim-chart.html"
                                                << "";
    QTest::newRow("by territory") << "pt_BR"
                                  << "index"
                                  << "pt_BR/index.html"
                                  << "";
    // There is no pt_PT folder, so the territory is dropped and "pt" is tried before English.
    QTest::newRow("by language alone") << "pt_PT"
                                       << "shim-chart"
                                       << "pt/shim-chart.html"
                                       << "";
    // The part after "#" must leave the file's name and become the address's fragment:
    // en/shims-on-any-jaw.html and truing-up-a-part.
    QTest::newRow("a section") << "en"
                               << "shims-on-any-jaw#truing-up-a-part"
                               << "en/shims-on-any-jaw.html"
                               << "truing-up-a-part";
    QTest::newRow("a section of a translated page") << "de"
                                                    << "shim-chart#the-stacks"
                                                    << "de/shim-chart.html"
                                                    << "the-stacks";
}

void HelpTest::opensThePageInTheLanguageSpokenWhereTheGuideHasIt()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, file);
    QFETCH(QString, section);
    QTemporaryDir guide;
    // The gaps in this guide are what the rows test: German lacks the calculator, pt_BR has only
    // its index, pt only the shim chart, and French has no folder.
    writeGuide(guide.path(),
        {QStringLiteral("en/index.html"), QStringLiteral("en/calculator.html"), QStringLiteral("en/shim-chart.html"),
            QStringLiteral("en/shims-on-any-jaw.html"), QStringLiteral("de/index.html"),
            QStringLiteral("de/shim-chart.html"), QStringLiteral("pt_BR/index.html"),
            QStringLiteral("pt/shim-chart.html")});

    const QUrl url = ui::guidePageUrl(guide.path(), language, page);
    QVERIFY(url.isLocalFile());
    // Canonical paths compare equal even where the temporary folder is reached through a link. A
    // page that does not exist has an empty canonical path, so it cannot match the file expected.
    QCOMPARE(QFileInfo(url.toLocalFile()).canonicalFilePath(), QFileInfo(guide.filePath(file)).canonicalFilePath());
    QCOMPARE(url.fragment(), section);
    // fragment() is empty both for no "#" and for a bare "#" at the end; hasFragment() tells them
    // apart, so a page without a section must have no "#" at all.
    QCOMPARE(url.hasFragment(), !section.isEmpty());
}

void HelpTest::saysSoWhenThereIsNoGuide()
{
    const ui::ScopedExceptionReporter reporter(app::showErrorBox);
    QTemporaryDir root;
    // Named inside the temporary folder but never made, so the search is sure to find nothing.
    const QString nowhere = root.filePath(QStringLiteral("guide"));
    OpenedUrls opened;
    test::ModalBoxes boxes;
    ui::openHelpFrom(nullptr, {nowhere}, QStringLiteral("en"), QStringLiteral("calculator"));

    // No address may be opened when no guide was found; the one box is the whole answer, and it
    // names the folder that was searched.
    QVERIFY(opened.urls.isEmpty());
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Help"));
    QVERIFY2(boxes.seen[0].text.contains(QDir::toNativeSeparators(nowhere)), qPrintable(boxes.seen[0].text));
}

void HelpTest::saysSoWhenNoBrowserOpensThePage()
{
    // The offscreen platform has no browser to hand a page to.
    QTemporaryDir guide;
    writeGuide(guide.path(), {QStringLiteral("en/index.html"), QStringLiteral("en/calculator.html")});
    test::ModalBoxes boxes;
    ui::openHelpFrom(nullptr, {guide.path()}, QStringLiteral("en"), QStringLiteral("calculator"));

    QCOMPARE(boxes.seen.size(), 1);
    // The box must name the page itself, in the system's own separators. The path is absolute but
    // not canonical, so links in it stay as they were given.
    const QString page =
        QDir::toNativeSeparators(QFileInfo(guide.filePath(QStringLiteral("en/calculator.html"))).absoluteFilePath());
    QVERIFY2(boxes.seen[0].text.contains(page), qPrintable(boxes.seen[0].text));
}

// Four windows in three languages make twelve rows. A row holds a function and not a window,
// because the window may only be built once the test has set the language and made its stores.
void HelpTest::f1OpensTheWindowsPage_data()
{
    QTest::addColumn<BuildWindow>("build");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language"); // the windows' language, and the guide's folder it opens

    // A 50 mm part in 10 mm jaws, 2 mm off centre with a 3 mm shim.
    const calc::PartInJaws part{500000, 100000};
    // The built guide has every page in every language of the windows.
    for (const char *language : {"en", "de", "pt_BR"}) {
        QTest::addRow("About, %s", language)
            << BuildWindow([](const settings::StoreLocations &) { return new ui::TForm2; }) << "index.html"
            << QString::fromLatin1(language);
        QTest::addRow("shim chart, %s", language) << BuildWindow([](const settings::StoreLocations &stores) {
            return new ui::TShimChart(500000, 100000, 1, stores);
        }) << "shim-chart.html" << QString::fromLatin1(language);
        // `part` is captured by value, since the function is called long after this one has
        // returned. Lengths count 10000 to the millimetre: 20000 is the 2 mm and 30000 the 3 mm.
        QTest::addRow("dial correction, %s", language) << BuildWindow([part](const settings::StoreLocations &stores) {
            return new ui::TDialCorrection(part, 20000, 1, 30000, stores);
        }) << "dial-correction.html" << QString::fromLatin1(language);
        QTest::addRow("shims on any jaw, %s", language) << BuildWindow([part](const settings::StoreLocations &stores) {
            return new ui::ShimsOnAnyJawWindow(part, 1, stores);
        }) << "shims-on-any-jaw.html" << QString::fromLatin1(language);
    }
}

void HelpTest::f1OpensTheWindowsPage()
{
    QFETCH(BuildWindow, build);
    QFETCH(QString, page);
    QFETCH(QString, language);
    // Set before the window is built, so the window starts in this language and needs no switch.
    QVERIFY(ui::setLanguage(language));
    const ui::ScopedExceptionReporter reporter(app::showErrorBox);
    test::TemporaryStores stores;
    // The window has no parent, so the pointer owns it. It is declared after `stores` and
    // therefore destroyed before them.
    const std::unique_ptr<QWidget> window(build(stores.locations()));
    window->show();
    window->activateWindow();
    // Qt's window shortcuts fire only in the active window, so the key waits until this one is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    // Installed only now, so that the count below holds nothing but what F1 opened.
    OpenedUrls opened;
    test::ModalBoxes boxes;
    QTest::keyClick(window.get(), Qt::Key_F1);

    // Checked before the addresses, so a failure shows the box's own words instead of a bare
    // count. The condition keeps the message from indexing an empty list.
    QVERIFY2(boxes.seen.isEmpty(), boxes.seen.isEmpty() ? "" : qPrintable(boxes.seen[0].text));
    QCOMPARE(opened.urls.size(), 1);
    const QFileInfo opens(opened.urls[0].toLocalFile());
    QCOMPARE(opens.fileName(), page);
    // The folder must be the language itself: a fall from pt_BR to English would open a page of
    // the right name and still fail here.
    QCOMPARE(opens.dir().dirName(), language);
    QVERIFY2(opens.isFile(), qPrintable(opens.filePath()));
    QVERIFY(window->isVisible()); // F1 leaves the window open
}

QTEST_MAIN(HelpTest)
#include "help_test.moc"
