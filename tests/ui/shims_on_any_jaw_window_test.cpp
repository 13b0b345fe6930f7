// The shims-on-any-jaw window: typed into key by key, as a user would, and
// its drawing clicked; what it remembers; opened from the calculator and
// from the dial window's dead end.

#include <calculator_window.h>
#include <chuck_drawing.h>
#include <decimal_entry.h>
#include <dial_correction_window.h>
#include <error_box.h>
#include <event_guard.h>
#include <modal_boxes.h>
#include <shim_chart_window.h>
#include <shims_on_any_jaw_window.h>
#include <stack_tolerance_choice.h>
#include <store_locations.h>
#include <test_environment.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace kestrova;

namespace {

// 50 mm part in 10 mm jaws.
constexpr calc::PartInJaws kPart{500000, 100000};

// Owns one window under test and drives it through its widgets' object names. The settings live in
// the stores handed in, not here, so a second Window on the same stores opens with what the first
// one saved when it was closed.
struct Window {
    std::unique_ptr<ui::ShimsOnAnyJawWindow> window;

    // Lengths are in ten-thousandths of the unit chosen by unitIndex: 1 for mm, where 500000 is 50
    // mm, and 0 for inch, where 20000 is 2 inches. Without a setUp the entries come from the
    // stores; with one they start from its values.
    explicit Window(const test::TemporaryStores &stores, calc::PartInJaws part = kPart, int unitIndex = 1,
        const std::optional<ui::AnyJawSetUp> &setUp = std::nullopt)
        : window(std::make_unique<ui::ShimsOnAnyJawWindow>(part, unitIndex, stores.locations(), setUp))
    {
        window->show();
        // Keys reach an entry as a user's would only in an active window, and several tests send
        // them to QApplication::focusWidget(), which is null while no window of the application
        // has the focus.
        QApplication::setActiveWindow(window.get());
    }
    // The name must be the object name of a decimal entry in the window, as findChild gives null
    // for one it does not find and the callers use the result at once.
    ui::TDecimalEntry *entry(const char *name) const
    {
        return window->findChild<ui::TDecimalEntry *>(QLatin1String(name));
    }
    QString label(const char *name) const { return window->findChild<QLabel *>(QLatin1String(name))->text(); }
    QStringList shims() const { return {label("lShim1"), label("lShim2"), label("lShim3")}; }
    ui::TChuckDrawing *drawing() const { return window->findChild<ui::TChuckDrawing *>(QStringLiteral("drawing")); }
    // Typed as a user types, key by key, over what the entry held; then left with Tab.
    void type(const char *name, const QString &text) const
    {
        // Selecting and deleting first means that an empty text clears the entry, since keyClicks
        // then sends nothing. The Tab matters too: leaving the entry is what renders "2" as
        // "2.000", which the tests read back.
        ui::TDecimalEntry *e = entry(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
    }
};

// The window keeps its own entries under the first key. The second belongs to the shim chart, with
// which it shares the stock of blades and the folder for PDFs.
const std::u16string kKey = u"Software\\Kestrova\\ShimsOnAnyJaw";
const std::u16string kChartKey = u"Software\\Kestrova\\ShimChart";

// A value of the window's key, or another's, as stored (the registry on Windows).
QString stored(const test::TemporaryStores &stores, const std::u16string &name, const std::u16string &key = kKey)
{
    // A value that is missing makes the read throw and comes back as an empty string. A comparison
    // with QString() therefore passes both for a value never written and for one stored empty.
    const auto store = settings::openRegistryStore(stores.locations(), key);
    QString value;
    try {
        value = QString::fromStdU16String(store->read(name));
    } catch (...) {
        // none
    }
    store->close();
    return value;
}

QStringList list(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *text : texts)
        out << QString::fromUtf8(text);
    return out;
}

// An entry of the shim chart's key, as the chart stores it.
void writeChartEntry(const test::TemporaryStores &stores, const std::u16string &name, const QString &text)
{
    // The tests call this before they open the window that is to stack from the stock, so the
    // window finds the entry in place when it starts.
    const auto store = settings::openRegistryStore(stores.locations(), kChartKey);
    store->write(name, text.toStdU16String());
    store->close();
}

// A drawer of mm blades, with two of one and three of another.
const QString kDrawer =
    QStringLiteral("mm:0.020;0.030;0.040;0.050;x2;0.100;0.200;0.300;0.400;0.500;0.700;1.000;x3;1.500;2.000;x2;5.000");

// Where the window's frame lies, and the screen's free area, for a failure's message.
QString frameOnScreen(const QWidget *window)
{
    // The frame includes the title bar and borders, which the widget's own geometry leaves out,
    // and the available geometry leaves out task bars. The two are what the tests compare to tell
    // whether the window fits.
    const QRect frame = window->frameGeometry();
    const QRect free = window->screen()->availableGeometry();
    return QStringLiteral("the frame %1,%2 %3x%4 on a free area of %5,%6 %7x%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(free.x())
        .arg(free.y())
        .arg(free.width())
        .arg(free.height());
}

// Gives the program's standard output, or a text such as "<pdfinfo failed>" when it does not
// start, takes over 30 seconds or ends with an error code. The caller's search of the text then
// fails and its message shows why.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each test builds its own temporary stores, so none sees entries another one saved. Qt Test pairs
// a slot with the one of the same name ending in _data and runs it once for each row, with init()
// and cleanup() around every run.
class ShimsOnAnyJawWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The reporter lives for one run of one test: emplace() builds it here and cleanup() destroys
    // it, also when a check failed and the test returned early.
    void init() { m_reporter.emplace(app::showErrorBox); }
    void cleanup() { m_reporter.reset(); }

    void openedFromTheCalculatorWithItsValues();
    void answersAsTheUserTypes_data();
    void answersAsTheUserTypes();
    void emptyEntriesStayEmptyAndTheWindowAsks();
    void keyboardAloneInANaturalOrder();
    void quickChoicesAndTheDrawingSetTheAngles();
    void smallOffsetsAreDrawnLargerAndSaySo();
    void entriesAreRememberedOnlyWhenChanged();
    void entriesKeepTheirUnitThroughTheOtherUnit();
    void entriesAnEarlierVersionStoredAreReadOnce();
    void entriesFollowTheCalculatorsUnit();
    void useTheShimsShownPutsInTheStacks();
    void shimsInUseStartFromTheShimsShownInAnyOrder_data();
    void shimsInUseStartFromTheShimsShownInAnyOrder();
    void theDrawingShowsWhereThePartRunsNowAndWillRun_data();
    void theDrawingShowsWhereThePartRunsNowAndWillRun();
    void labelsStayClearOfTheJawsAndTheEdge_data();
    void labelsStayClearOfTheJawsAndTheEdge();
    void aDirectionAQuickChoiceNamesShowsIt();
    void fallingThroughAfterAReadingSaysWhichWay();
    void copyPutsTheInputsAndTheShimsOnTheClipboard();
    void theDialWindowsDeadEndOpensItWithTheReading();
    void stacksComeFromOneDrawer_data();
    void stacksComeFromOneDrawer();
    void theToleranceChangesTheStacksAndIsRemembered();
    void theCardIsSavedAsAOnePagePdf_data();
    void theCardIsSavedAsAOnePagePdf();
    void saveAsPdfSharesTheChartsFolder();
    void printWithoutAPrinterSaysSo();
    void aStockTheChartSavesIsTheOneStacked();
    void longStacksGrowTheWindowRatherThanBeingCut();
    void aDeepDrawerIsWrittenOnceWithItsCount();

private:
    // Optional because its lifetime is that of a single test, not of the test object, which
    // outlives them all.
    std::optional<ui::ScopedExceptionReporter> m_reporter;
};

void ShimsOnAnyJawWindowTest::openedFromTheCalculatorWithItsValues()
{
    test::TemporaryStores stores;
    calc::StoredLengths values;
    ui::TForm1 form(values, stores.locations());
    form.show();
    form.findChild<ui::TDecimalEntry *>(QStringLiteral("eDia"))->setText(QStringLiteral("50"));
    form.findChild<ui::TDecimalEntry *>(QStringLiteral("eWidth"))->setText(QStringLiteral("10"));
    QString info;
    // Triggering the action below does not return until the window it opens is closed, so the
    // check has to be queued beforehand. It runs inside that window's event loop, reads the label
    // into info and rejects the window, which lets the trigger return.
    QTimer::singleShot(0, &form, [&] {
        auto *window = qobject_cast<ui::ShimsOnAnyJawWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        info = window->findChild<QLabel *>(QStringLiteral("lInfo"))->text();
        window->reject();
    });
    form.FormContextPopup(&form, form.mapToGlobal(QPoint(10, 10)));
    form.PopupMenu1->hide();
    form.ShimsOnAnyJaw1->trigger();
    // If the lambda found no such window, info is still empty and this check fails as well. Only
    // the start is compared, as the label may say more after the two sizes.
    QVERIFY2(info.startsWith(QStringLiteral("Part diameter 50.000mm, jaw width 10.000mm.")), qPrintable(info));
}

void ShimsOnAnyJawWindowTest::answersAsTheUserTypes_data()
{
    // The shims column tells two kinds of no answer apart: dashes where the entries are complete
    // but no shims can do what they ask, and empty labels where an entry is missing or out of
    // range.
    QTest::addColumn<calc::TenThousandths>("width");
    QTest::addColumn<QStringList>("typed"); // entry name, text, ...
    QTest::addColumn<QStringList>("shims");
    QTest::addColumn<QString>("message");

    QTest::newRow("away from jaw 1: the calculator's packing")
        << calc::TenThousandths{100000} << list({"eOffset", "2", "eToward", "180"})
        << list({"3.000mm", "0.000mm", "0.000mm"}) << QString();
    // With 4 mm jaws the part touches jaws 1 and 2 on an edge, not on the flat. From the axis its
    // contacts lie at 29.142, 26.263 and 19.204 mm, and each shim fills the gap to the farthest:
    // 0, 2.879 and 9.937. Taking the faces as endlessly wide would give other numbers.
    QTest::newRow("two jaws, on the edges") << calc::TenThousandths{40000} << list({"eOffset", "6", "eToward", "45"})
                                            << list({"0.000mm", "2.879mm", "9.937mm"}) << QString();
    // Toward jaw 1 the shims under jaws 2 and 3 meet before the part falls out.
    QTest::newRow("past where the shims meet toward jaw 1")
        << calc::TenThousandths{100000} << list({"eOffset", "28", "eToward", "0"})
        << list({"\u2014", "\u2014", "\u2014"})
        << QStringLiteral("The shims under jaws 2 and 3 would meet. The largest offset toward 0.000\u00b0 before they "
                          "meet: 27.381mm.");
    QTest::newRow("falls out between the jaws")
        << calc::TenThousandths{40000} << list({"eOffset", "31", "eToward", "45"})
        << list({"\u2014", "\u2014", "\u2014"})
        << QStringLiteral("The part would fall out between the jaws. The largest offset toward 45.000\u00b0 that "
                          "still holds it: 17.254mm.");
    QTest::newRow("a reading trues the part up, the shims in use start at 0")
        << calc::TenThousandths{100000} << list({"eReading", "0.1", "eHighSpot", "30"})
        << list({"0.087mm", "0.043mm", "0.000mm"})
        << QStringLiteral("With the dial's reading: the chuck's error taken off.");
    QTest::newRow("a reading on a two-jaw set-up")
        << calc::TenThousandths{100000}
        << list({"eOffset", "2", "eToward", "0", "eUsed1", "0", "eUsed2", "3", "eUsed3", "3", "eReading", "4.12",
               "eHighSpot", "5"})
        << list({"0.000mm", "3.077mm", "2.766mm"})
        << QStringLiteral("With the dial's reading: the chuck's error taken off.");
    // The chuck's error is worked out from where the shims in use put the part, so shims that
    // cannot hold it leave the reading without a meaning. The message points at those entries and
    // not at the offset.
    QTest::newRow("shims in use that would not hold the part")
        << calc::TenThousandths{100000}
        << list({"eUsed1", "30", "eUsed2", "0", "eUsed3", "0", "eReading", "1", "eHighSpot", "0"})
        << list({"\u2014", "\u2014", "\u2014"})
        << QStringLiteral("The shims in use would not hold the part: check them.");
    QTest::newRow("an angle past a full turn")
        << calc::TenThousandths{100000} << list({"eOffset", "2", "eToward", "361"}) << list({"", "", ""})
        << QStringLiteral("Angles are degrees from 0 to 360.");
}

void ShimsOnAnyJawWindowTest::answersAsTheUserTypes()
{
    QFETCH(calc::TenThousandths, width);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shims);
    QFETCH(QString, message);

    // The stores are new for each row, otherwise the entries one row typed would be remembered and
    // fill those the next row leaves alone.
    test::TemporaryStores stores;
    Window shown(stores, {500000, width});
    // Walks the list in pairs of entry name and text, in the order a user would type them. The
    // array made by toLatin1() lasts until the call returns, so its pointer is good for the whole
    // of type().
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        shown.type(typed[i].toLatin1().constData(), typed[i + 1]);
    QCOMPARE(shown.shims(), shims);
    QCOMPARE(shown.label("lMessage"), message);
}

void ShimsOnAnyJawWindowTest::emptyEntriesStayEmptyAndTheWindowAsks()
{
    test::TemporaryStores stores;
    Window shown(stores);
    // With the part known and the entries empty, the window asks for either of its two ways in: an
    // offset with its direction, or a dial reading.
    QCOMPARE(shown.label("lMessage"),
        QStringLiteral("Enter the offset and its direction, or a dial reading to true the part up."));
    // Tab through every entry without typing: nothing turns into 0.000.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Empty has to stay different from zero. A direction of 0 means toward jaw 1 and a shim of 0
    // means none under that jaw, so an entry that filled itself in would answer a question the
    // user was never asked. Twelve Tabs go past the last of these entries, the ninth stop.
    for (const char *name : {"eOffset", "eToward", "eUsed1", "eUsed2", "eUsed3", "eReading", "eHighSpot"})
        QCOMPARE(shown.entry(name)->text(), QString());
    QCOMPARE(shown.shims(), list({"", "", ""}));

    shown.type("eOffset", QStringLiteral("2"));
    QCOMPARE(shown.label("lMessage"),
        QStringLiteral("Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing."));
    // Half an offset gives no shims, not shims worked out with a direction of 0.
    QCOMPARE(shown.shims(), list({"", "", ""}));
    shown.type("eReading", QStringLiteral("0.1")); // the shims in use start as those shown: none yet
    // Two things are missing now, the offset's direction and the high spot. The question about the
    // reading just begun comes first.
    QCOMPARE(shown.label("lMessage"),
        QStringLiteral("Enter where the dial reads highest, in degrees or by clicking the part's rim on the drawing."));
    shown.type("eReading", QString()); // emptied: no reading, the offset's question again
    QCOMPARE(shown.entry("eReading")->text(), QString());
    QCOMPARE(shown.label("lMessage"),
        QStringLiteral("Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing."));
}

void ShimsOnAnyJawWindowTest::keyboardAloneInANaturalOrder()
{
    test::TemporaryStores stores;
    Window shown(stores);
    // The focus arrives through the event loop after the window becomes active, so the check is
    // repeated until it does. The cast gives both sides the same type, which the comparison needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(shown.entry("eOffset")));
    QStringList order;
    // Notes the widget that has the focus and then leaves it, so the list starts with the entry
    // the window opens on and holds fourteen stops.
    for (int i = 0; i < 14; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The tolerance's entry is passed over while "Stacks within" is not ticked.
    QCOMPARE(order,
        list({"eOffset", "eToward", "cbQuick", "eUsed1", "eUsed2", "eUsed3", "bUseShown", "eReading", "eHighSpot",
            "cbWithin", "bCopy", "bPrint", "bSavePdf", "bClose"}));

    // Enter in an entry or on a button keeps the window and its answer; Esc closes it.
    shown.type("eOffset", QStringLiteral("2"));
    shown.type("eToward", QStringLiteral("180"));
    // In a dialog, Return usually presses a default button, which here could close the window from
    // within an entry. Even the focused close button must not react to it, and the 3.000 mm shim
    // shows that the answer was left alone.
    for (const char *name : {"eOffset", "eToward", "bCopy", "bClose"}) {
        QWidget *widget = shown.window->findChild<QWidget *>(QLatin1String(name));
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QVERIFY2(shown.window->isVisible(), name);
        QCOMPARE(shown.label("lShim1"), QStringLiteral("3.000mm"));
    }
    // The loop left the focus on the close button; the key is sent to an entry to show that Esc
    // works from where the user types.
    QTest::keyClick(shown.entry("eOffset"), Qt::Key_Escape);
    QVERIFY(!shown.window->isVisible());
}

void ShimsOnAnyJawWindowTest::quickChoicesAndTheDrawingSetTheAngles()
{
    test::TemporaryStores stores;
    Window shown(stores);
    shown.type("eOffset", QStringLiteral("2"));
    auto *quick = shown.window->findChild<QComboBox *>(QStringLiteral("cbQuick"));
    quick->setFocus();
    QTest::keyClick(quick, Qt::Key_Down); // "Away from jaw 1 (180°)"
    QCOMPARE(shown.entry("eToward")->text(), QStringLiteral("180.000"));
    // The choice fills in the direction entry, and the shims are worked out from there as if it
    // had been typed: 1.5 x 2 mm under jaw 1.
    QCOMPARE(shown.shims(), list({"3.000mm", "0.000mm", "0.000mm"}));
    QTest::keyClick(quick, Qt::Key_Down); // "Toward jaw 1 (0°)"
    QCOMPARE(shown.entry("eToward")->text(), QStringLiteral("0.000"));
    // The opposite direction turns the packing round: the part is pushed 2 mm into jaw 1 and drawn
    // back 1 mm from the others, so both of these need 3 mm.
    QCOMPARE(shown.shims(), list({"0.000mm", "3.000mm", "3.000mm"}));
    shown.type("eToward", QStringLiteral("300"));
    QCOMPARE(quick->currentText(), QStringLiteral("Away from jaw 2 (300\u00b0)"));

    // A click to the right of the axis: 90 degrees (jaw 1 at the top, clockwise).
    ui::TChuckDrawing *drawing = shown.drawing();
    // Angles on the drawing are measured from the middle of the widget. The click lands four
    // pixels inside its right-hand edge, clear of the part's rim, where it would set the high spot
    // instead of the direction.
    const QPoint axis = drawing->rect().center();
    QTest::mouseClick(drawing, Qt::LeftButton, {}, axis + QPoint(drawing->width() / 2 - 4, 0));
    QCOMPARE(shown.entry("eToward")->text(), QStringLiteral("90.000"));
    QCOMPARE(shown.shims(), list({"1.732mm", "0.000mm", "3.464mm"}));
    // A click on the part's rim: the high spot.
    QTest::mouseClick(drawing, Qt::LeftButton, {}, drawing->rimPoint(270 * 10000).toPoint());
    // The point to click was asked of the drawing, because the rim moves with the offset drawn.
    // rimPoint() takes ten-thousandths of a degree, hence the 270 * 10000.
    QCOMPARE(shown.entry("eHighSpot")->text(), QStringLiteral("270.000"));
}

void ShimsOnAnyJawWindowTest::smallOffsetsAreDrawnLargerAndSaySo()
{
    test::TemporaryStores stores;
    Window shown(stores);
    shown.type("eOffset", QStringLiteral("0.05"));
    shown.type("eToward", QStringLiteral("45"));
    QCOMPARE(shown.drawing()->magnification(), 100); // 0.05 mm drawn as 5 mm on a 25 mm radius
    shown.type("eOffset", QStringLiteral("3"));
    // 3 mm on a 25 mm radius can be seen as it is, so the drawing goes back to true scale.
    QCOMPARE(shown.drawing()->magnification(), 1);
    QVERIFY(shown.drawing()->scene().shims.has_value());
}

void ShimsOnAnyJawWindowTest::entriesAreRememberedOnlyWhenChanged()
{
    test::TemporaryStores stores;
    {
        // The braces destroy the first window before the stores are read, so what is compared has
        // been saved and is not merely held by a window still open.
        Window shown(stores);
        shown.type("eOffset", QStringLiteral("2"));
        shown.type("eToward", QStringLiteral("45"));
        shown.window->reject();
    }
    // A length is stored with the unit it was entered in, an angle as a bare number. The reading
    // was never typed and leaves no text behind.
    QCOMPARE(stored(stores, u"Offset.Value"), QStringLiteral("mm:2.000"));
    QCOMPARE(stored(stores, u"Toward.Value"), QStringLiteral("45.000"));
    QCOMPARE(stored(stores, u"Reading.Value"), QString());
    {
        // A value of its own in the key tells whether closing rewrote it.
        const auto store = settings::openRegistryStore(stores.locations(), kKey);
        store->write(u"Marker", u"kept");
        store->close();
    }
    {
        Window again(stores);
        QCOMPARE(again.entry("eOffset")->text(), QStringLiteral("2.000"));
        QCOMPARE(again.entry("eToward")->text(), QStringLiteral("45.000"));
        QCOMPARE(again.entry("eReading")->text(), QString());
        // Remembered entries are also worked out again on opening: the shims are there without a
        // key being pressed.
        QVERIFY(!again.label("lShim3").isEmpty());
        again.window->reject(); // unchanged: nothing is written
    }
    QCOMPARE(stored(stores, u"Marker"), QStringLiteral("kept"));
    {
        Window changed(stores);
        changed.type("eOffset", QString());
        changed.window->reject();
    }
    QCOMPARE(stored(stores, u"Offset.Value"), QString());
    QCOMPARE(stored(stores, u"Toward.Value"), QStringLiteral("45.000"));
    // Saving replaces the whole key. One changed entry is enough to drop the marker, while the
    // unchanged direction is written again with the rest. A value stored under this key by other
    // code would not survive a save.
    QCOMPARE(stored(stores, u"Marker"), QString());
}

void ShimsOnAnyJawWindowTest::entriesKeepTheirUnitThroughTheOtherUnit()
{
    // A reading entered in mm, seen in an inch window where another entry
    // changes, comes back digit for digit.
    test::TemporaryStores stores;
    {
        Window shown(stores);
        shown.type("eOffset", QStringLiteral("2"));
        shown.type("eReading", QStringLiteral("0.2"));
        shown.window->reject();
    }
    {
        // The same stores, opened for a 2 inch part in 0.4 inch jaws with inch as the unit.
        Window inInch(stores, {20000, 4000}, 0);
        // 0.2 mm is 0.00787 inch, shown as 0.008. Turned back into mm that would be 0.203, so the
        // window must keep the original text and not what it displays.
        QCOMPARE(inInch.entry("eReading")->text(), QStringLiteral("0.008"));
        QCOMPARE(inInch.entry("eOffset")->text(), QStringLiteral("0.079"));
        inInch.type("eToward", QStringLiteral("90"));
        inInch.window->reject();
    }
    // Typing the direction caused a save, and the two lengths went back with their mm text, not
    // with the rounded inch values that were on show.
    QCOMPARE(stored(stores, u"Reading.Value"), QStringLiteral("mm:0.200"));
    QCOMPARE(stored(stores, u"Offset.Value"), QStringLiteral("mm:2.000"));
    QCOMPARE(stored(stores, u"Toward.Value"), QStringLiteral("90.000"));
    Window inMm(stores);
    QCOMPARE(inMm.entry("eReading")->text(), QStringLiteral("0.200"));
    QCOMPARE(inMm.entry("eOffset")->text(), QStringLiteral("2.000"));
}

void ShimsOnAnyJawWindowTest::entriesAnEarlierVersionStoredAreReadOnce()
{
    test::TemporaryStores stores;
    {
        const auto store = settings::openRegistryStore(stores.locations(), kKey);
        // The older form puts everything into one value: the unit, then seven fields parted by
        // bars, of which only the first two, the offset and the direction, are filled here.
        store->write(u"Entries", u"inch|0.100|45.000|||||");
        store->close();
    }
    {
        Window shown(stores);
        // 0.100 inch shown in a mm window: 0.1 x 25.4 = 2.540.
        QCOMPARE(shown.entry("eOffset")->text(), QStringLiteral("2.540"));
        QCOMPARE(shown.entry("eToward")->text(), QStringLiteral("45.000"));
        shown.window->reject(); // unchanged: the earlier value stays as it was
    }
    QCOMPARE(stored(stores, u"Entries"), QStringLiteral("inch|0.100|45.000|||||"));
    {
        Window shown(stores);
        shown.type("eReading", QStringLiteral("0.1"));
        shown.window->reject();
    }
    // The first real change moves the entries over to a value each and drops the old one. The
    // offset keeps its 0.100 inch, although this window showed it as 2.540 mm, and the new reading
    // is stored in mm.
    QCOMPARE(stored(stores, u"Entries"), QString());
    QCOMPARE(stored(stores, u"Offset.Value"), QStringLiteral("inch:0.100"));
    QCOMPARE(stored(stores, u"Reading.Value"), QStringLiteral("mm:0.100"));
}

void ShimsOnAnyJawWindowTest::entriesFollowTheCalculatorsUnit()
{
    test::TemporaryStores stores;
    {
        Window shown(stores);
        shown.type("eOffset", QStringLiteral("2.54"));
        shown.type("eToward", QStringLiteral("180"));
        shown.window->reject();
    }
    // A 2 inch part in 0.5 inch jaws, opened on the entries saved in mm.
    Window inInch(stores, {20000, 5000}, 0);
    QCOMPARE(inInch.entry("eOffset")->text(), QStringLiteral("0.100"));
    QCOMPARE(inInch.entry("eToward")->text(), QStringLiteral("180.000")); // an angle is no length
    // Away from jaw 1 the shim is one and a half times the offset in inches too: 1.5 x 0.100 =
    // 0.150. The labels carry the inch sign to match.
    QCOMPARE(inInch.shims(), list({"0.150\"", "0.000\"", "0.000\""}));
}

void ShimsOnAnyJawWindowTest::copyPutsTheInputsAndTheShimsOnTheClipboard()
{
    test::TemporaryStores stores;
    Window shown(stores, {500000, 40000});
    shown.type("eOffset", QStringLiteral("6"));
    shown.type("eToward", QStringLiteral("45"));
    // The copy is taken from what is on show, so both entries have to be typed first.
    QTest::mouseClick(shown.window->findChild<QPushButton *>(QStringLiteral("bCopy")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QStringLiteral(
            "Shims on any jaw\nPart diameter 50.000mm, jaw width 4.000mm\nOffset 6.000mm toward 45.000\u00b0\n"
            "Jaw 1: 0.000mm\nJaw 2: 2.879mm\nJaw 3: 9.937mm\n"));

    // With an entry missing there are no shims to copy: the question instead.
    shown.type("eToward", QString());
    // The direction is empty by now, so no shims were shown from which those in use could start.
    // That is why the copied text below has nothing between its commas.
    shown.type("eReading", QStringLiteral("0.1"));
    QTest::mouseClick(shown.window->findChild<QPushButton *>(QStringLiteral("bCopy")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QStringLiteral(
            "Shims on any jaw\nPart diameter 50.000mm, jaw width 4.000mm\nOffset 6.000mm toward \u00b0\n"
            "Dial reading 0.100mm, highest at \u00b0, shims in use , , \n"
            "Enter where the dial reads highest, in degrees or by clicking the part's rim on the drawing.\n"));
}

void ShimsOnAnyJawWindowTest::theDialWindowsDeadEndOpensItWithTheReading()
{
    // 0.05 mm wanted, a 0.075 mm shim, the dial swings 0.3 mm: the chuck
    // alone sets the part 0.1 mm out. Jaws 2 and 3 bring it back.
    test::TemporaryStores stores;
    // The arguments are the part, the 0.05 mm wanted, mm as the unit and the 0.075 mm shim under
    // jaw 1, which is 1.5 x 0.05.
    ui::TDialCorrection correction(kPart, 500, 1, 750, stores.locations());
    std::optional<ui::AnyJawSetUp> opened;
    // The handler only notes the set-up it is given. No second window opens here, so the test can
    // go on and build that window itself from the same values.
    correction.OpenShimsOnAnyJaw = [&](const ui::AnyJawSetUp &setUp) { opened = setUp; };
    correction.show();
    QApplication::setActiveWindow(&correction);
    auto *reading = correction.findChild<ui::TDecimalEntry *>(QStringLiteral("eReading"));
    reading->setFocus();
    QTest::keyClicks(reading, QStringLiteral("0.3"));
    auto *button = correction.findChild<QPushButton *>(QStringLiteral("bAnyJaw"));
    // The swing of 0.3 mm means 0.15 mm out where 0.05 is wanted. The 0.1 mm too much lies away
    // from jaw 1 already, and a shim under jaw 1 can only push the part further that way, so the
    // button for the other window appears.
    QVERIFY(button->isVisible());
    // Tab from the reading (which re-renders it as 0.300) goes on to the
    // button, past the stacks' choice and the card's buttons, and Space
    // opens the window.
    QTest::keyClick(reading, Qt::Key_Tab);
    // At most four steps are taken, so a wrong tab order ends in a failed comparison that lists
    // the stops, not in an endless loop.
    QStringList passed;
    for (int i = 0; i < 4 && QApplication::focusWidget() != button; ++i) {
        passed << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(passed, list({"cbWithin", "bPrint", "bSavePdf"}));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
    QTest::keyClick(button, Qt::Key_Space);
    // Must hold before the set-up is read below, as *opened on an empty optional is undefined.
    QVERIFY(opened);

    Window shown(stores, kPart, 1, *opened);
    QCOMPARE(shown.entry("eOffset")->text(), QStringLiteral("0.050"));
    // The user never typed this angle. It comes from the dial window, where the shim sits under
    // jaw 1 and pushes the part straight away from it.
    QCOMPARE(shown.entry("eToward")->text(), QStringLiteral("180.000"));
    QCOMPARE(shown.entry("eUsed1")->text(), QStringLiteral("0.075"));
    QCOMPARE(shown.entry("eReading")->text(), QStringLiteral("0.300"));
    QCOMPARE(shown.entry("eHighSpot")->text(), QStringLiteral("180.000"));
    QCOMPARE(shown.shims(), list({"0.000mm", "0.075mm", "0.075mm"}));

    // A reading the shim can correct hides the button again.
    reading->setFocus();
    reading->selectAll();
    QTest::keyClicks(reading, QStringLiteral("0.05"));
    // No Tab was pressed, so the button follows the text as it is typed. With a swing of 0.05 mm
    // the part runs only 0.025 mm out, less than wanted, and more shim under jaw 1 makes up the
    // rest.
    QVERIFY(!button->isVisible());
}

// "Use the shims shown" puts in what goes under each jaw: the stack's
// total where a stack is shown (2.598 mm is made no nearer than 2.600),
// so that the next reading takes none of the stack's distance from the
// shim for the chuck's error.
void ShimsOnAnyJawWindowTest::useTheShimsShownPutsInTheStacks()
{
    test::TemporaryStores stores;
    writeChartEntry(stores, u"ShimStock", kDrawer);
    Window shown(stores);
    shown.type("eOffset", QStringLiteral("3"));
    shown.type("eToward", QStringLiteral("90"));
    QCOMPARE(shown.shims(), list({"2.598mm", "0.000mm", "5.196mm"}));
    // A stack's total: after its last "=", or its one blade, before the distance in brackets at the end of
    // its first line (a line saying that the stack misses may follow).
    const QRegularExpression total(
        QStringLiteral("(?:= )?(\\d+\\.\\d{3})mm \\([^()]*\\)$"), QRegularExpression::MultilineOption);
    QStringList totals;
    for (const char *stack : {"lStack1", "lStack2", "lStack3"}) {
        // A jaw that needs no shim has an empty stack label, so the pattern finds nothing and its
        // total counts as 0.000.
        const QRegularExpressionMatch match = total.match(shown.label(stack));
        totals << (match.hasMatch() ? match.captured(1) : QStringLiteral("0.000"));
    }
    // Makes sure the row can tell the two apart: were the stack's total the same as the exact
    // shim, the comparison below would pass whichever of them the button used.
    QVERIFY2(totals[0] != QStringLiteral("2.598"), qPrintable(shown.label("lStack1")));
    QTest::mouseClick(shown.window->findChild<QPushButton *>(QStringLiteral("bUseShown")), Qt::LeftButton);
    // The extra brackets keep the commas inside the braces from being taken as separators between
    // the macro's arguments.
    QCOMPARE((QStringList{shown.entry("eUsed1")->text(), shown.entry("eUsed2")->text(), shown.entry("eUsed3")->text()}),
        totals);
}

void ShimsOnAnyJawWindowTest::shimsInUseStartFromTheShimsShownInAnyOrder_data()
{
    QTest::addColumn<QStringList>("steps"); // entry name and text, or "rim" and an angle clicked

    // The rows enter the same swing and high spot in different orders and by different means. All
    // must end in the same shims, so whichever comes first has to settle the shims in use.
    QTest::newRow("a click on the rim, then the swing") << list({"rim", "90", "eReading", "6.1"});
    QTest::newRow("the high spot typed, then the swing") << list({"eHighSpot", "90", "eReading", "6.1"});
    QTest::newRow("the swing, then the high spot") << list({"eReading", "6.1", "eHighSpot", "90"});
    QTest::newRow("the swing, then a click on the rim") << list({"eReading", "6.1", "rim", "90"});
}

void ShimsOnAnyJawWindowTest::shimsInUseStartFromTheShimsShownInAnyOrder()
{
    QFETCH(QStringList, steps);
    test::TemporaryStores stores;
    Window shown(stores);
    shown.type("eOffset", QStringLiteral("3"));
    shown.type("eToward", QStringLiteral("90"));
    QCOMPARE(shown.shims(), list({"2.598mm", "0.000mm", "5.196mm"}));
    for (qsizetype i = 0; i + 1 < steps.size(); i += 2) {
        if (steps[i] == QLatin1String("rim")) {
            // The angle in the row is in whole degrees and rimPoint() wants ten-thousandths of
            // one. The point is asked for at the moment of the click, since the part drawn moves
            // as entries change.
            const QPoint at = shown.drawing()->rimPoint(steps[i + 1].toLongLong() * 10000).toPoint();
            QTest::mouseClick(shown.drawing(), Qt::LeftButton, {}, at);
        } else {
            shown.type(steps[i].toLatin1().constData(), steps[i + 1]);
        }
    }
    QCOMPARE(shown.entry("eHighSpot")->text(), QStringLiteral("90.000"));
    // The shims in use are filled with the exact thicknesses on show before the dial's data change
    // the answer. Filled in later they would hold the corrected shims, and the correction would be
    // counted twice.
    QCOMPARE((QStringList{shown.entry("eUsed1")->text(), shown.entry("eUsed2")->text(), shown.entry("eUsed3")->text()}),
        list({"2.598", "0.000", "5.196"}));
    // A swing of 6.1 mm is 3.05 mm out, 0.05 more than the shims should give, so the part is
    // packed 2.95 mm: 2.95 x 0.866 = 2.555. Jaw 3 gets 5.109 and not 5.110 because the shims in
    // use count with their three decimals, as 5.196.
    QCOMPARE(shown.shims(), list({"2.555mm", "0.000mm", "5.109mm"}));
}

void ShimsOnAnyJawWindowTest::theDrawingShowsWhereThePartRunsNowAndWillRun_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QPointF>("willRun"); // on the screen, from the axis, as a direction (0 for the axis)
    QTest::addColumn<QPointF>("runsNow");
    QTest::addColumn<bool>("arrow");

    const qreal half = std::sqrt(3.0) / 2;
    // Without an offset the aim is the axis itself, written as a zero point, while the part still
    // runs toward the dial's high spot.
    QTest::newRow("truing up: the part will run on the axis")
        << list({"eReading", "0.2", "eHighSpot", "30"}) << QPointF() << QPointF(0.5, -half) << false;
    // The direction entry still holds 90 here. An angle without an offset must not leave an arrow
    // on the drawing.
    QTest::newRow("an offset cleared, then trued up: no arrow")
        << list({"eOffset", "3", "eToward", "90", "eOffset", "", "eReading", "0.2", "eHighSpot", "30"}) << QPointF()
        << QPointF(0.5, -half) << false;
    QTest::newRow("offset toward 90, read at 90: both to the right")
        << list({"eOffset", "3", "eToward", "90", "eReading", "6.1", "eHighSpot", "90"}) << QPointF(1, 0)
        << QPointF(1, 0) << true;
}

void ShimsOnAnyJawWindowTest::theDrawingShowsWhereThePartRunsNowAndWillRun()
{
    QFETCH(QStringList, typed);
    QFETCH(QPointF, willRun);
    QFETCH(QPointF, runsNow);
    QFETCH(bool, arrow);

    test::TemporaryStores stores;
    Window shown(stores);
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        shown.type(typed[i].toLatin1().constData(), typed[i + 1]);
    const ui::ChuckScene &scene = shown.drawing()->scene();
    QVERIFY(scene.shims.has_value());
    QCOMPARE(scene.direction.has_value(), arrow);
    // Jaw 1 at the top, angles clockwise: the screen's right is +y, its top +x.
    const auto onScreen = [](calc::Point p) {
        // A centre on the axis has no direction. Returning the zero point avoids a division by
        // zero and matches the empty QPointF in the rows.
        const qreal length = std::hypot(static_cast<qreal>(p.x), static_cast<qreal>(p.y));
        return length == 0 ? QPointF() : QPointF(static_cast<qreal>(p.y), -static_cast<qreal>(p.x)) / length;
    };
    // The directions contain an irrational cosine and pass through a division, so they are
    // compared by distance and not for equality.
    const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-3; };
    QVERIFY(near(onScreen(scene.centre), willRun));
    QVERIFY(scene.runningNow.has_value());
    QVERIFY(near(onScreen(*scene.runningNow), runsNow));
}

void ShimsOnAnyJawWindowTest::labelsStayClearOfTheJawsAndTheEdge_data()
{
    QTest::addColumn<calc::PartInJaws>("part");
    QTest::addColumn<QStringList>("typed");

    // The same set-up is read high at each quarter, which takes the high spot's label round to all
    // four sides of the drawing. addRow() builds a name of its own for each row.
    for (const char *highSpot : {"0", "90", "180", "270"}) {
        QTest::addRow("a 50 mm part, high at %s", highSpot)
            << kPart << list({"eOffset", "2", "eToward", "45", "eReading", "4", "eHighSpot", highSpot});
    }
    // Jaws half as wide as the part leave little room round it, and 11 mm toward jaw 1 makes thick
    // shims under the other two.
    QTest::newRow("a 20 mm part in 10 mm jaws, 11 toward 0")
        << calc::PartInJaws{200000, 100000} << list({"eOffset", "11", "eToward", "0"});
    QTest::newRow("a 20 mm part in 10 mm jaws, 5 toward 200")
        << calc::PartInJaws{200000, 100000} << list({"eOffset", "5", "eToward", "200"});
}

void ShimsOnAnyJawWindowTest::labelsStayClearOfTheJawsAndTheEdge()
{
    QFETCH(calc::PartInJaws, part);
    QFETCH(QStringList, typed);

    test::TemporaryStores stores;
    Window shown(stores, part);
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        shown.type(typed[i].toLatin1().constData(), typed[i + 1]);
    const ui::TChuckDrawing *drawing = shown.drawing();
    const QRectF inside = QRectF(drawing->rect());
    for (int jaw = 0; jaw < 3; ++jaw) {
        const QRectF thickness = drawing->thicknessRect(jaw);
        QVERIFY2(inside.contains(thickness), qPrintable(QStringLiteral("jaw %1's shim").arg(jaw + 1)));
        // The inner loop includes the jaw itself: the thickness must stay off its own jaw's number
        // as well as off the other two.
        for (int other = 0; other < 3; ++other)
            QVERIFY2(!thickness.intersects(drawing->badgeRect(other)),
                qPrintable(QStringLiteral("jaw %1's shim over jaw %2's number").arg(jaw + 1).arg(other + 1)));
    }
    // Only the rows with a reading have a high spot; the two for the 20 mm part have no label to
    // check.
    if (drawing->scene().highSpot) {
        const QRectF high = drawing->highSpotLabelRect();
        QVERIFY(inside.contains(high));
        for (int jaw = 0; jaw < 3; ++jaw)
            QVERIFY(!high.intersects(drawing->badgeRect(jaw)));
    }
}

void ShimsOnAnyJawWindowTest::aDirectionAQuickChoiceNamesShowsIt()
{
    test::TemporaryStores stores;
    const auto quick = [](const Window &shown) {
        return shown.window->findChild<QComboBox *>(QStringLiteral("cbQuick"));
    };
    {
        // From the dial window: away from jaw 1.
        Window shown(stores, kPart, 1, ui::AnyJawSetUp{500, 180 * 10000, {750, 0, 0}, 3000, 180 * 10000});
        // The set-up's angle was given as 180 * 10000 and no key was pressed, so the choice must
        // be matched when the window opens and not only when the entry is edited.
        QCOMPARE(quick(shown)->currentText(), QStringLiteral("Away from jaw 1 (180\u00b0)"));
        shown.type("eToward", QStringLiteral("300"));
        shown.window->reject();
    }
    Window remembered(stores);
    QCOMPARE(quick(remembered)->currentText(), QStringLiteral("Away from jaw 2 (300\u00b0)"));
}

void ShimsOnAnyJawWindowTest::fallingThroughAfterAReadingSaysWhichWay()
{
    test::TemporaryStores stores;
    Window shown(stores);
    shown.type("eOffset", QStringLiteral("30"));
    shown.type("eToward", QStringLiteral("0"));
    // The three zeros are typed before the reading because shims in use left empty would start
    // from those on show, and 30 mm toward jaw 1 shows none.
    shown.type("eUsed1", QStringLiteral("0"));
    shown.type("eUsed2", QStringLiteral("0"));
    shown.type("eUsed3", QStringLiteral("0"));
    shown.type("eReading", QStringLiteral("2"));
    shown.type("eHighSpot", QStringLiteral("180"));
    // Toward jaw 1 the limit is the shims under jaws 2 and 3 meeting.
    const QString message = shown.label("lMessage");
    QVERIFY2(message.startsWith(QStringLiteral("The shims under jaws 2 and 3 would meet: to run where wanted, with the "
                                               "chuck's error taken off, the part must be packed 31.000mm toward "
                                               "0.000\u00b0")),
        qPrintable(message));
}

void ShimsOnAnyJawWindowTest::stacksComeFromOneDrawer_data()
{
    QTest::addColumn<QString>("stock"); // as the shim chart stores it; empty for none stored
    QTest::addColumn<calc::TenThousandths>("width");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("stacks");
    QTest::addColumn<QString>("gives");

    // Jaw 2 needs 2.879 and jaw 3 needs 9.937 mm. The totals 2.880 and 9.940 are 0.001 and 0.003
    // over, and only the second is worth a warning. The two 2.000 blades go together under jaw 3,
    // written once with their count.
    QTest::newRow("two jaws from a feeler drawer")
        << kDrawer << calc::TenThousandths{40000} << list({"eOffset", "6", "eToward", "45"})
        << list({"", "1.500mm + 1.000mm + 0.300mm + 0.050mm + 0.030mm = 2.880mm (0.001mm over)",
               "5.000mm + 2.000mm \u00d7 2 + 0.700mm + 0.200mm + 0.040mm = 9.940mm (0.003mm over)\n\u26a0 The stack "
               "misses by 0.003mm: the nearest the drawer holds"})
        << QStringLiteral("The stacks put the part's centre at an offset of 6.002mm toward 44.998\u00b0, 0.002mm from "
                          "where it was wanted.");
    QTest::newRow("one drawer: the thickest shim takes its blades first")
        << QStringLiteral("mm:1.000;2.000") << calc::TenThousandths{40000} << list({"eOffset", "6", "eToward", "45"})
        << list({"", "none = 0.000mm (2.879mm under)\n\u26a0 The stack misses by 2.879mm: the nearest the drawer holds",
               "2.000mm + 1.000mm = 3.000mm (6.937mm under)\n\u26a0 The stack misses by 6.937mm: the nearest the "
               "drawer holds"})
        << QStringLiteral("The stacks put the part's centre at an offset of 2.000mm toward 60.000\u00b0, 4.101mm from "
                          "where it was wanted.");
    // Both stacks take a 2.000 and a 0.050 blade, which works because the drawer holds two of
    // each. The centre given includes the chuck's error; from the shims alone it would not come
    // out 0.002 mm from the offset wanted.
    QTest::newRow("with a reading: the chuck's error added")
        << kDrawer << calc::TenThousandths{100000}
        << list({"eOffset", "2", "eToward", "0", "eUsed1", "0", "eUsed2", "3", "eUsed3", "3", "eReading", "4.12",
               "eHighSpot", "5"})
        << list({"",
               "2.000mm + 1.000mm + 0.050mm + 0.030mm = 3.080mm (0.003mm over)\n\u26a0 The stack misses by 0.003mm: "
               "the nearest the drawer holds",
               "2.000mm + 0.700mm + 0.050mm + 0.020mm = 2.770mm (0.004mm over)\n\u26a0 The stack misses by 0.004mm: "
               "the nearest the drawer holds"})
        << QStringLiteral("The stacks put the part's centre at an offset of 2.002mm toward 0.016\u00b0, 0.002mm from "
                          "where it was wanted.");
    // The feelers add up to 2.150 mm, so all go under jaw 1 and 0.850 mm is still missing. That
    // gives 2.150 / 1.5 = 1.433 mm of offset, 0.567 short of the 2 wanted.
    QTest::newRow("no stock stored: the chart's starting feelers")
        << QString() << calc::TenThousandths{100000} << list({"eOffset", "2", "eToward", "180"})
        << list({"1.000mm + 0.500mm + 0.300mm + 0.200mm + 0.100mm + 0.050mm = 2.150mm (0.850mm under)\n\u26a0 The "
                 "stack misses by 0.850mm: the nearest the drawer holds",
               "", ""})
        << QStringLiteral("The stacks put the part's centre at an offset of 1.433mm toward 180.000\u00b0, 0.567mm "
                          "from where it was wanted.");
}

void ShimsOnAnyJawWindowTest::stacksComeFromOneDrawer()
{
    QFETCH(QString, stock);
    QFETCH(calc::TenThousandths, width);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, stacks);
    QFETCH(QString, gives);

    test::TemporaryStores stores;
    // An empty stock is not written at all: the row is about a value that does not exist, not
    // about one stored empty.
    if (!stock.isEmpty())
        writeChartEntry(stores, u"ShimStock", stock);
    Window shown(stores, {500000, width});
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        shown.type(typed[i].toLatin1().constData(), typed[i + 1]);
    QCOMPARE((QStringList{shown.label("lStack1"), shown.label("lStack2"), shown.label("lStack3")}), stacks);
    QCOMPARE(shown.label("lStacksGive"), gives);
    // The drawing marks where the stacks put the centre, near where it is wanted.
    const ui::ChuckScene &scene = shown.drawing()->scene();
    QVERIFY(scene.stacksPut.has_value());
    const calc::Point wanted = scene.centre;
    // The limit is 5 mm in ten-thousandths, wide enough for the two-blade drawer, whose stacks
    // miss by 4.101 mm.
    QVERIFY(std::hypot(
                static_cast<double>(scene.stacksPut->x - wanted.x), static_cast<double>(scene.stacksPut->y - wanted.y))
        < 50000);

    // Nothing to stack while an entry is missing.
    shown.type("eToward", QString());
    QCOMPARE((QStringList{shown.label("lStack1"), shown.label("lStack2"), shown.label("lStack3")}), list({"", "", ""}));
    QCOMPARE(shown.label("lStacksGive"), QString());
    QVERIFY(!shown.drawing()->scene().stacksPut.has_value());
}

void ShimsOnAnyJawWindowTest::theToleranceChangesTheStacksAndIsRemembered()
{
    test::TemporaryStores stores;
    writeChartEntry(stores, u"ShimStock", kDrawer);
    {
        Window shown(stores, {500000, 40000});
        shown.type("eOffset", QStringLiteral("6"));
        shown.type("eToward", QStringLiteral("45"));
        auto *choice = shown.window->findChild<ui::StackToleranceChoice *>(QStringLiteral("StackTolerance"));
        // Space ticks the box, and only then does Tab stop at the tolerance's entry. That is why
        // the figure can be typed into whatever has the focus next.
        choice->withinBox()->setFocus();
        QTest::keyClick(choice->withinBox(), Qt::Key_Space);
        QTest::keyClick(choice->withinBox(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.05"));
        // With 0.05 mm allowed the stack needs three blades where the nearest one took five: 2.900
        // is 0.021 over, and no warning follows because that lies within the tolerance.
        QCOMPARE(shown.label("lStack2"), QStringLiteral("1.500mm + 1.000mm + 0.400mm = 2.900mm (0.021mm over)"));
        // The 0.040 blade is left out: 9.900 is 0.037 under the 9.937 needed, still within 0.05.
        QCOMPARE(shown.label("lStack3"),
            QStringLiteral("5.000mm + 2.000mm \u00d7 2 + 0.700mm + 0.200mm = 9.900mm (0.037mm under)"));
        QCOMPARE(shown.label("lStacksGive"),
            QStringLiteral("The stacks put the part's centre at an offset of 5.970mm toward 44.799\u00b0, 0.037mm "
                           "from where it was wanted."));
        // Within a tolerance no stack meets, each says so.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(choice->toleranceEntry()->text(), QStringLiteral("0.0"));
        // Nothing in the drawer meets a tolerance of 0, so the stack falls back to the nearest one
        // and says both that none is within it and by how much it misses.
        QCOMPARE(shown.label("lStack2"),
            QStringLiteral("1.500mm + 1.000mm + 0.300mm + 0.050mm + 0.030mm = 2.880mm (0.001mm over, none within "
                           "0.000mm)\n\u26a0 The stack misses by 0.001mm: the nearest the drawer holds"));
        shown.window->reject();
    }
    // One value holds both the tick, as "within", and the figure with its unit. The half-typed 0.0
    // is stored in full as 0.000.
    QCOMPARE(stored(stores, u"StackTolerance.Value"), QStringLiteral("within mm:0.000"));
    Window again(stores, {500000, 40000});
    auto *choice = again.window->findChild<ui::StackToleranceChoice *>(QStringLiteral("StackTolerance"));
    QVERIFY(choice->withinBox()->isChecked());
    QCOMPARE(choice->toleranceEntry()->text(), QStringLiteral("0.000"));
    QCOMPARE(again.label("lStack2"),
        QStringLiteral("1.500mm + 1.000mm + 0.300mm + 0.050mm + 0.030mm = 2.880mm (0.001mm over, none within 0.000mm)\n"
                       "\u26a0 The stack misses by 0.001mm: the nearest the drawer holds"));
}

void ShimsOnAnyJawWindowTest::theCardIsSavedAsAOnePagePdf_data()
{
    // The second column is how pdfinfo words the page size. A point is 1/72 inch, so Letter, 8.5
    // by 11 inches, is 612 by 792.
    QTest::addColumn<QPageSize>("pageSize");
    QTest::addColumn<QString>("pointSize");
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << QStringLiteral("612 x 792 pts (letter)");
}

void ShimsOnAnyJawWindowTest::theCardIsSavedAsAOnePagePdf()
{
    QFETCH(QPageSize, pageSize);
    QFETCH(QString, pointSize);

    test::TemporaryStores stores;
    writeChartEntry(stores, u"ShimStock", kDrawer);
    Window shown(stores, {500000, 40000});
    shown.type("eOffset", QStringLiteral("6"));
    shown.type("eToward", QStringLiteral("45"));
    const QString pdf = stores.path() + QStringLiteral("/card.pdf");
    // Called directly, past the button and its file dialog, so the page size can be chosen by the
    // row and does not depend on the machine.
    shown.window->saveCardAsPdf(pdf, pageSize);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5).startsWith("%PDF"));
    // The checks so far need no outside program and have run by now. What is on the page can only
    // be read with these tools, so the rest is skipped where they are not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("no pdfinfo and pdftotext to read the PDF with");
    // For looking at the card by eye: set KEEP_PDF and a copy stays after the temporary folder is
    // gone. The file's name is joined straight on to it, so a folder must be given with its
    // closing slash.
    if (qEnvironmentVariableIsSet("KEEP_PDF"))
        QFile::copy(pdf,
            qEnvironmentVariable("KEEP_PDF") + QStringLiteral("anyjaw-card-")
                + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The line break in the pattern keeps a count such as 10 or 12 from passing as 1.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(pointSize), qPrintable(info));
    // The text comes out broken into lines where the card wraps it, and "ff" may come out as a
    // single ligature character. Undoing both lets whole sentences, and words such as "offset", be
    // found.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                             .replace(QStringLiteral("\uFB00"), QStringLiteral("ff"))
                             .simplified();
    for (const QString &expected : {QStringLiteral("Set-up card: shims on any jaw"),
             QStringLiteral("Part diameter 50.000mm, jaw width 4.000mm, in mm."),
             QStringLiteral("Offset wanted 6.000mm toward 45.000\u00b0"), QStringLiteral("2.879mm"),
             QStringLiteral("9.937mm"), QStringLiteral("1.500mm + 1.000mm + 0.300mm + 0.050mm + 0.030mm = 2.880mm"),
             QStringLiteral("0.003mm over"),
             QStringLiteral("The stacks put the part's centre at an offset of 6.002mm toward 44.998\u00b0, 0.002mm "
                            "from where it was wanted."),
             QStringLiteral("where the stacks put its centre"),
             QLocale().toString(QDate::currentDate(), QLocale::LongFormat)})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" is missing from:\n") + text));
}

void ShimsOnAnyJawWindowTest::saveAsPdfSharesTheChartsFolder()
{
    // The dialog opens where the shim chart last saved a PDF, and the
    // folder the card goes to is where the chart's next one starts.
    test::TemporaryStores stores;
    const QString chartFolder = stores.path() + QStringLiteral("/charts");
    const QString cardFolder = stores.path() + QStringLiteral("/cards");
    // Both folders have to exist, or the dialog could neither open in the one nor be moved to the
    // other.
    QVERIFY(QDir().mkpath(chartFolder));
    QVERIFY(QDir().mkpath(cardFolder));
    writeChartEntry(stores, u"PdfFolder", chartFolder);
    writeChartEntry(stores, u"ShimStock", kDrawer);

    Window shown(stores);
    shown.type("eOffset", QStringLiteral("2"));
    shown.type("eToward", QStringLiteral("180"));
    QString openedIn;
    QTimer timer;
    // The click on the button does not return while the dialog is open, so a repeating timer
    // answers it from inside. It fires until the dialog is visible, and the "answered" property
    // keeps later ticks from answering it a second time.
    connect(&timer, &QTimer::timeout, &timer, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || dialog->property("answered").toBool())
            return;
        dialog->setProperty("answered", true);
        openedIn = dialog->directory().absolutePath();
        dialog->setDirectory(cardFolder);
        // Queued so that the timer's callback has returned before the dialog closes.
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    timer.start(10);
    QTest::mouseClick(shown.window->findChild<QPushButton *>(QStringLiteral("bSavePdf")), Qt::LeftButton);
    timer.stop();
    // QFileInfo compares the places themselves, so two spellings of the same folder, such as one
    // through a symbolic link, still count as equal.
    QCOMPARE(QFileInfo(openedIn), QFileInfo(chartFolder));
    QVERIFY(QFile::exists(cardFolder + QStringLiteral("/Set-up card.pdf")));
    QCOMPARE(QFileInfo(stored(stores, u"PdfFolder", kChartKey)), QFileInfo(cardFolder));
    // Under the chart's key only the folder may change. Unlike the window's own key, this one must
    // not be replaced as a whole, or the chart would lose its stock.
    QCOMPARE(stored(stores, u"ShimStock", kChartKey), kDrawer); // the chart's stock as it was

    ui::TShimChart chart(500000, 100000, 1, stores.locations());
    QCOMPARE(QFileInfo(chart.PdfFolder()), QFileInfo(cardFolder));
}

void ShimsOnAnyJawWindowTest::printWithoutAPrinterSaysSo()
{
    // With a printer present the click would open a print dialog that nothing here answers, and
    // the test would hang.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here: Print would open the print dialog");
    // Has to exist before the click, since it gathers the message boxes shown from then on; the
    // text is read from it afterwards.
    test::ModalBoxes boxes;
    test::TemporaryStores stores;
    Window shown(stores);
    QTest::mouseClick(shown.window->findChild<QPushButton *>(QStringLiteral("bPrint")), Qt::LeftButton);
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY2(boxes.seen.constFirst().text.contains(
                 QStringLiteral("No printer is installed. Save as PDF keeps the set-up card as a file")),
        qPrintable(boxes.seen.constFirst().text));
}

void ShimsOnAnyJawWindowTest::aStockTheChartSavesIsTheOneStacked()
{
    // The chart's stock as the chart itself stores it: its starting feelers
    // and a 3 mm blade added there.
    test::TemporaryStores stores;
    {
        // The braces close the chart before the window opens, so the blade can only reach it
        // through the stores.
        ui::TShimChart chart(500000, 100000, 1, stores.locations());
        chart.findChild<ui::TDecimalEntry *>(QStringLiteral("eShim"))->setText(QStringLiteral("3"));
        QTest::mouseClick(chart.findChild<QPushButton *>(QStringLiteral("bAddShim")), Qt::LeftButton);
    }
    Window shown(stores);
    shown.type("eOffset", QStringLiteral("2"));
    shown.type("eToward", QStringLiteral("180"));
    // 2 mm away from jaw 1 takes 1.5 x 2 = 3 mm, just the blade added. Without it the starting
    // feelers reach no further than 2.150 mm.
    QCOMPARE(shown.label("lStack1"), QStringLiteral("3.000mm = 3.000mm (exact)"));
}

void ShimsOnAnyJawWindowTest::longStacksGrowTheWindowRatherThanBeingCut()
{
    // A drawer of thin blades, each a different thickness, 0.001 to 0.200
    // mm: jaw 3's stack takes nearly all of them, more lines than the
    // screen has room for.
    QStringList blades;
    // The blades run from 0.001 to 0.200 and add up to 20.100 mm. Jaw 3 needs about 19.67 mm for
    // the 100 mm part below, so hardly any can be left in the drawer.
    for (int thousandths = 1; thousandths <= 200; ++thousandths)
        blades << QString::asprintf("0.%03d", thousandths);
    test::TemporaryStores stores;
    writeChartEntry(stores, u"ShimStock", QStringLiteral("mm:") + blades.join(QLatin1Char(';')));
    Window shown(stores, {1000000, 40000});
    // Sizes and the frame's place are settled only once the window is really on the screen;
    // measured earlier, the checks below would compare provisional figures.
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    shown.type("eOffset", QStringLiteral("12"));
    shown.type("eToward", QStringLiteral("45"));
    // Confirms that the set-up does make a long stack; with a short one the checks on size would
    // pass without testing anything.
    QVERIFY2(shown.label("lStack3").count(QLatin1Char('+')) > 150, qPrintable(shown.label("lStack3")));
    for (const QLabel *label : shown.window->findChildren<QLabel *>()) {
        // Only labels that wrap have a height depending on their width. isVisibleTo() still counts
        // those that are merely scrolled out of view, which need their full height too.
        if (!label->isVisibleTo(shown.window.get()) || !label->wordWrap() || label->text().isEmpty())
            continue;
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
            qPrintable(QStringLiteral("%1 needs %2 pixels in height and has %3")
                           .arg(label->objectName())
                           .arg(label->heightForWidth(label->width()))
                           .arg(label->height())));
    }
    // Grown as far as the screen goes, and the rest scrolls.
    const QRect free = shown.window->screen()->availableGeometry();
    QVERIFY2(free.contains(shown.window->frameGeometry()), qPrintable(frameOnScreen(shown.window.get())));
    auto *area = shown.window->findChild<QScrollArea *>();
    QVERIFY(area);
    QVERIFY(area->verticalScrollBar()->isVisible());
    // The content is taller than the part that shows it, so the labels kept their height and were
    // not squeezed to fit the screen.
    QVERIFY(area->widget()->height() > area->viewport()->height());
    // Tab still reaches the buttons below, which come into view.
    shown.entry("eHighSpot")->setFocus();
    auto *copy = shown.window->findChild<QPushButton *>(QStringLiteral("bCopy"));
    // Stops at the copy button, or at the first entry once the focus has gone all the way round,
    // so a button that Tab cannot reach gives a failure and not an endless loop.
    while (QApplication::focusWidget() != copy && QApplication::focusWidget() != shown.entry("eOffset"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(copy));
    // The button's place is converted to the viewport's coordinates, because only there does
    // scrolling count. The whole button must be in view, not just a corner.
    QVERIFY(area->viewport()->rect().contains(QRect(copy->mapTo(area->viewport(), QPoint(0, 0)), copy->size())));
}

// A drawer of one blade held 999 times: each stack is that blade and how
// many of it, one line; the window stays on the screen, and the card has
// the drawing, every jaw's stack with its total and where the stacks put
// the centre, on one page.
void ShimsOnAnyJawWindowTest::aDeepDrawerIsWrittenOnceWithItsCount()
{
    test::TemporaryStores stores;
    writeChartEntry(stores, u"ShimStock", QStringLiteral("mm:0.050;x999"));
    Window shown(stores, {500000, 40000});
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    shown.type("eOffset", QStringLiteral("6"));
    shown.type("eToward", QStringLiteral("45"));
    // The counts are the needs divided by the blade and rounded: 2.879 / 0.050 = 57.6 gives 58,
    // and 9.937 / 0.050 = 198.7 gives 199. Jaw 1 needs no shim, so its label is empty.
    const QStringList stacks{QString(),
        QStringLiteral("0.050mm \u00d7 58 = 2.900mm (0.021mm over)\n\u26a0 The stack misses by 0.021mm: the nearest "
                       "the drawer holds"),
        QStringLiteral("0.050mm \u00d7 199 = 9.950mm (0.013mm over)\n\u26a0 The stack misses by 0.013mm: the nearest "
                       "the drawer holds")};
    QCOMPARE((QStringList{shown.label("lStack1"), shown.label("lStack2"), shown.label("lStack3")}), stacks);
    // Kept to be looked for on the card further down, so screen and paper must say the same
    // without the sentence being written out here.
    const QString centre = shown.label("lStacksGive");
    QVERIFY2(centre.startsWith(QStringLiteral("The stacks put the part's centre at an offset of")), qPrintable(centre));
    QVERIFY2(shown.window->screen()->availableGeometry().contains(shown.window->frameGeometry()),
        qPrintable(frameOnScreen(shown.window.get())));

    const QString pdf = stores.path() + QStringLiteral("/card.pdf");
    shown.window->saveCardAsPdf(pdf, QPageSize(QPageSize::A4));
    // The checks on the window have run by now; only those that read the PDF are skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("no pdfinfo and pdftotext to read the PDF with");
    if (qEnvironmentVariableIsSet("KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KEEP_PDF") + QStringLiteral("anyjaw-card-deep-drawer.pdf"));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                             .replace(QStringLiteral("\uFB00"), QStringLiteral("ff"))
                             .simplified();
    // The two stacks are looked for without what follows their totals, so the card is free to lay
    // out the distance and the warning in its own way.
    for (const QString &expected :
        {QStringLiteral("0.050mm \u00d7 58 = 2.900mm"), QStringLiteral("0.050mm \u00d7 199 = 9.950mm"),
            QStringLiteral("0.013mm over"), centre, QStringLiteral("where the stacks put its centre")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" is missing from:\n") + text));
}

// Builds a QApplication, which widgets need, and runs the slots. The .moc file must be included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(ShimsOnAnyJawWindowTest)
#include "shims_on_any_jaw_window_test.moc"
