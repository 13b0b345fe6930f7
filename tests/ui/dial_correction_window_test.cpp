// The dial-reading window: opened from the calculator with its values,
// and what it answers as the user types the shim used and the reading.

#include <calculator_window.h>
#include <dial_correction_window.h>
#include <error_box.h>
#include <event_guard.h>
#include <modal_boxes.h>
#include <test_environment.h>

#include <decimal_entry.h>
#include <stack_tolerance_choice.h>
#include <store_locations.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace kestrova;

namespace {

// 50 mm part, 10 mm jaws, 2 mm wanted: the calculated shim is 3 mm.
constexpr calc::PartInJaws kPart{500000, 100000};

// A value of a key as stored (the registry on Windows); empty when there is none.
QString stored(const test::TemporaryStores &stores, const std::u16string &key, const std::u16string &name)
{
    // The read throws when the key has no such value. The exception is swallowed here, so the
    // store is closed on both paths and the caller gets an empty text.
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

// The shim stock as the shim chart stores it.
void writeShimStock(const test::TemporaryStores &stores, const QString &stock)
{
    const auto store = settings::openRegistryStore(stores.locations(), u"Software\\Kestrova\\ShimChart");
    store->write(u"ShimStock", stock.toStdU16String());
    store->close();
}

QStringList list(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *text : texts)
        out << QString::fromUtf8(text);
    return out;
}

// A drawer of mm blades, with two of one and three of another.
const QString kDrawer =
    QStringLiteral("mm:0.020;0.030;0.040;0.050;x2;0.100;0.200;0.300;0.400;0.500;0.700;1.000;x3;1.500;2.000;x2;5.000");

struct Correction {
    // Declared before the window, so the temporary stores outlive it and are still there for
    // anything the window writes while it closes.
    test::TemporaryStores stores;
    std::unique_ptr<ui::TDialCorrection> window;

    // `stock` the shim chart's, when one is stored.
    Correction(calc::TenThousandths wanted, std::optional<calc::TenThousandths> shimUsed, int unitIndex = 1,
        calc::PartInJaws part = kPart, const QString &stock = {})
    {
        // Stored ahead of making the window, so the stock is there whenever the window comes to
        // read it. An empty text stores nothing, which is how a test asks for the starting
        // feelers.
        if (!stock.isEmpty())
            writeShimStock(stores, stock);
        // Lengths are whole ten-thousandths of the unit in use, so 20000 is 2 mm with unit index 1
        // and 2 inches with index 0. Without a shim used, its entry opens empty.
        window = std::make_unique<ui::TDialCorrection>(part, wanted, unitIndex, shimUsed, stores.locations());
        window->show();
    }
    ui::StackToleranceChoice *tolerance() const
    {
        return window->findChild<ui::StackToleranceChoice *>(QStringLiteral("StackTolerance"));
    }
    // Found by object name, so the names in the tests have to be those the window gives its
    // entries.
    ui::TDecimalEntry *entry(const char *name) const
    {
        return window->findChild<ui::TDecimalEntry *>(QLatin1String(name));
    }
    QString label(const char *name) const { return window->findChild<QLabel *>(QLatin1String(name))->text(); }
    // Typed as a user types, key by key, over what the entry held.
    void type(const char *name, const QString &text) const
    {
        // Moving the focus also makes the entry typed in before leave, which renders it: a shim
        // typed as 3 reads 3.000 once the reading is typed.
        ui::TDecimalEntry *e = entry(name);
        e->setFocus();
        e->selectAll();
        // The old text is deleted as a step of its own, so the window passes through the state
        // with this entry empty before the first new key.
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
};

} // namespace

// Each test makes its own temporary stores, so a stock or a tolerance stored by one does not reach
// the next.
class DialCorrectionWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // While a test runs, errors thrown by the windows' handlers go to the program's own error box,
    // as they would for a user. The optional lets the reporter be made and dropped around each
    // test.
    void init() { m_reporter.emplace(app::showErrorBox); }
    void cleanup() { m_reporter.reset(); }

    void openedFromTheCalculatorWithItsValues();
    void answersAsTheUserTypes_data();
    void answersAsTheUserTypes();
    void aReadingThatCannotBeAsksToCheckTheSetUp_data();
    void aReadingThatCannotBeAsksToCheckTheSetUp();
    void waitsForBothEntries();
    void emptyEntriesStayEmpty_data();
    void emptyEntriesStayEmpty();
    void enterKeepsTheAnswerAndEscCloses();
    void theStackUnderTheShim_data();
    void theStackUnderTheShim();
    void theToleranceChangesTheStackAndIsRemembered();
    void aToleranceKeptInMillimetresIsUsedInAnInchWindow();
    void aDeepDrawerUnderTheShimIsEveryBlade();
    void aLongStackGrowsTheWindowRatherThanBeingCut();
    void theWindowStaysOnTheScreen_data();
    void theWindowStaysOnTheScreen();
    void keyboardAloneInANaturalOrder();
    void theCardIsSavedAsAOnePagePdf();
    void printWithoutAPrinterSaysSo();

private:
    std::optional<ui::ScopedExceptionReporter> m_reporter;
};

void DialCorrectionWindowTest::openedFromTheCalculatorWithItsValues()
{
    test::TemporaryStores stores;
    calc::StoredLengths values;
    ui::TForm1 form(values, stores.locations());
    form.show();
    form.findChild<ui::TDecimalEntry *>(QStringLiteral("eDia"))->setText(QStringLiteral("50"));
    form.findChild<ui::TDecimalEntry *>(QStringLiteral("eOffset"))->setText(QStringLiteral("2"));
    form.findChild<ui::TDecimalEntry *>(QStringLiteral("eWidth"))->setText(QStringLiteral("10"));

    // Before any result the shim used is left for the user; after one it is that result.
    for (const QString &shimUsed : {QString(), QStringLiteral("3.000")}) {
        if (!shimUsed.isEmpty())
            QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button3")), Qt::LeftButton);
        QString info, shown;
        // Triggering the menu item does not return until the modal window is closed. So the
        // reading of its labels is queued beforehand: the timer fires inside the window's own
        // event loop, copies the texts and rejects the window to let the test go on.
        QTimer::singleShot(0, &form, [&] {
            auto *window = qobject_cast<ui::TDialCorrection *>(QApplication::activeModalWidget());
            QVERIFY(window);
            info = window->findChild<QLabel *>(QStringLiteral("lInfo"))->text();
            shown = window->findChild<ui::TDecimalEntry *>(QStringLiteral("eShimUsed"))->text();
            window->reject();
        });
        form.FormContextPopup(&form, form.mapToGlobal(QPoint(10, 10))); // the right-click menu
        // The menu is shown only to run the code that prepares it. It is hidden again, and its
        // item triggered directly instead of being clicked.
        form.PopupMenu1->hide();
        form.CorrectFromDial1->trigger();
        // Filled by the queued function, which has run by the time the trigger returns.
        QCOMPARE(info, QStringLiteral("Part diameter 50.000mm, jaw width 10.000mm.\nOffset wanted 2.000mm."));
        QCOMPARE(shown, shimUsed);
    }
}

void DialCorrectionWindowTest::answersAsTheUserTypes_data()
{
    QTest::addColumn<calc::TenThousandths>("wanted");
    QTest::addColumn<QString>("shimUsed");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("offsetNow");
    QTest::addColumn<QString>("chuckError");
    QTest::addColumn<QString>("shimToUse");
    QTest::addColumn<QString>("reason");

    // Half the swing of 4.15 is the offset now, 2.075. The 3 mm shim packs for 2.000, so the chuck
    // adds 0.075. The new shim must pack for 2.000 less 0.075, which is 1.925; at 1.5 times the
    // offset that is 2.8875, shown as 2.888.
    QTest::newRow("the chuck adds 0.075")
        << calc::TenThousandths{20000} << "3"
        << "4.15"
        << "2.075mm"
        << "0.075mm"
        << "2.888mm"
        << "That shim packs for an offset of 1.925mm; with the chuck's error the part runs at 2.000mm.";
    // Half of 4 is the 2.000 wanted, the error is zero, and the answer says to keep the shim
    // rather than name an offset to pack for.
    QTest::newRow("reading gives the offset") << calc::TenThousandths{20000} << "3"
                                              << "4"
                                              << "2.000mm"
                                              << "0.000mm"
                                              << "3.000mm"
                                              << "The reading gives the offset wanted: keep the shim.";
    // With no swing the part sits at 0.000 although the shim packs for 2.000, so the error is
    // -2.000. Taking that away from the wanted 2.000 gives 4.000 to pack for, and a 6.000 shim.
    QTest::newRow("part runs true")
        << calc::TenThousandths{20000} << "3"
        << "0"
        << "0.000mm"
        << "-2.000mm"
        << "6.000mm"
        << "That shim packs for an offset of 4.000mm; with the chuck's error the part runs at 2.000mm.";
    // The shim packs for 0.050 and the part runs at 0.150, so the chuck gives 0.100 alone. Packing
    // would have to be for -0.050, which this jaw cannot do. The other two jaws get 1.5 times
    // 0.050, that is 0.075 each.
    QTest::newRow("no shim gives it") << calc::TenThousandths{500} << "0.075"
                                      << "0.3"
                                      << "0.150mm"
                                      << "0.100mm"
                                      << "No shim under this jaw works"
                                      << "Without a shim the chuck alone sets the part 0.100mm off centre, away "
                                         "from the packed jaw, further than the 0.050mm wanted: no shim under this jaw "
                                         "can give the offset.\nTake the shim out and put 0.075mm under jaw 2 and "
                                         "0.075mm under jaw 3.";
    // Half of 3.999 is 1.9995, shown as 2.000. The error and the shim agree with the figure shown:
    // 2.000 less 2.000 is 0.000, and the shim stays 3.000.
    QTest::newRow("the figures shown add up") << calc::TenThousandths{20000} << "3"
                                              << "3.999"
                                              << "2.000mm"
                                              << "0.000mm"
                                              << "3.000mm"
                                              << "The reading gives the offset wanted: keep the shim.";
    // A shim used of 0 is a valid entry, not a missing one: the whole offset of 2.000 is then the
    // chuck's. The wording differs from the row above, as there is no shim to take out and no jaw
    // packed yet.
    QTest::newRow("no shim in, the chuck alone sets the part off")
        << calc::TenThousandths{0} << "0"
        << "4"
        << "2.000mm"
        << "2.000mm"
        << "No shim under this jaw works"
        << "With no shim in, the chuck alone sets the part 2.000mm off centre, away "
           "from the jaw to be packed, further than the 0.000mm wanted: no shim under "
           "that jaw can give the offset.\nPut 3.000mm under jaw 2 and 3.000mm under "
           "jaw 3.";
    // The 0.001 shim packs for about 0.001, so of the 0.051 measured the chuck gives 0.050. That
    // is all that is wanted: zero is left to pack for, and the answer is a shim of 0.000, not a
    // refusal.
    QTest::newRow("no shim needed") << calc::TenThousandths{500} << "0.001"
                                    << "0.102"
                                    << "0.051mm"
                                    << "0.050mm"
                                    << "0.000mm"
                                    << "The chuck's error alone gives the offset wanted: no shim is needed.";
    // The error is 19.500 less 20.000, so the shim would have to pack for 20.500. That is more
    // than the jaws can hold, so the answer names the offset and the thickest packing that still
    // holds this part.
    QTest::newRow("falls through") << calc::TenThousandths{200000} << "26.753"
                                   << "39"
                                   << "19.500mm"
                                   << "-0.500mm"
                                   << "No shim under this jaw works: it would have to pack for an offset of 20.500mm"
                                   << "With these settings\nwork piece may fall through unpacked jaws.\n"
                                      "The thickest packing that holds the part: 26.961mm";
    // 30 mm is beyond the 26.961 mm this part allows, so there is no packed offset to compare with
    // and the chuck's error stays empty. The offset now needs only the reading and is still shown.
    QTest::newRow("shim used falls through") << calc::TenThousandths{20000} << "30"
                                             << "4"
                                             << "2.000mm"
                                             << ""
                                             << "None until the shim used holds the part"
                                             << "With a shim that thick the part falls through: check the shim used.";
}

void DialCorrectionWindowTest::answersAsTheUserTypes()
{
    QFETCH(calc::TenThousandths, wanted);
    QFETCH(QString, shimUsed);
    QFETCH(QString, reading);
    QFETCH(QString, offsetNow);
    QFETCH(QString, chuckError);
    QFETCH(QString, shimToUse);
    QFETCH(QString, reason);

    // Opened without a shim used, so both figures come in through the keyboard, the shim first.
    Correction correction(wanted, std::nullopt);
    correction.type("eShimUsed", shimUsed);
    correction.type("eReading", reading);
    QCOMPARE(correction.label("lOffsetNow"), offsetNow);
    QCOMPARE(correction.label("lChuckError"), chuckError);
    QCOMPARE(correction.label("lShimToUse"), shimToUse);
    QCOMPARE(correction.label("lReason"), reason);
}

void DialCorrectionWindowTest::aReadingThatCannotBeAsksToCheckTheSetUp_data()
{
    QTest::addColumn<QString>("shimUsed");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("shimToUse");
    QTest::addColumn<QString>("checkSetUp"); // empty where the reading can be

    // The error of 0.075 is small beside the 2.000 the shim gives, so nothing is questioned.
    QTest::newRow("the chuck adds 0.075") << "3"
                                          << "4.15"
                                          << "2.888mm" << QString();
    // The error of -2.000 would cancel the whole offset of the shim. That is doubted, yet the
    // 6.000 answer is still given.
    QTest::newRow("a 3 mm shim in and the part runs true")
        << "3"
        << "0"
        << "6.000mm"
        << "The shim used gives an offset of 2.000mm by itself, and the reading puts the part at 0.000mm: that "
           "cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial "
           "again.";
    // The part runs at 5.000, of which 3.000 would be the chuck's, more than the shim's own 2.000.
    // To pack for would be 2.000 less 3.000, so the answer is that no shim works, and the doubt
    // comes on top of it.
    QTest::newRow("the chuck's error larger than the shim")
        << "3"
        << "10"
        << "No shim under this jaw works"
        << "The shim used gives an offset of 2.000mm by itself, and the reading puts the part at 5.000mm: that "
           "cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial "
           "again.";
    // With no shim in, there is no offset of a shim to measure the error against, so the line
    // stays away even though the whole 0.050 is the chuck's. The answer is 1.5 times 1.950.
    QTest::newRow("no shim in: the chuck alone") << "0"
                                                 << "0.1"
                                                 << "2.925mm" << QString();
}

// The reading is answered all the same, with a line under the answer.
void DialCorrectionWindowTest::aReadingThatCannotBeAsksToCheckTheSetUp()
{
    QFETCH(QString, shimUsed);
    QFETCH(QString, reading);
    QFETCH(QString, shimToUse);
    QFETCH(QString, checkSetUp);

    Correction correction(20000, std::nullopt);
    correction.type("eShimUsed", shimUsed);
    correction.type("eReading", reading);
    QCOMPARE(correction.label("lShimToUse"), shimToUse);
    QVERIFY(!correction.label("lReason").isEmpty());
    QCOMPARE(correction.label("lCheckSetUp"), checkSetUp);
    auto *line = correction.window->findChild<QLabel *>(QStringLiteral("lCheckSetUp"));
    // Asks whether the label itself is hidden, whatever the state of the window. An empty line
    // must not merely be blank but gone from the layout.
    QCOMPARE(line->isVisibleTo(correction.window.get()), !checkSetUp.isEmpty());
    // The printed card carries the same warning as the window. Where no warning is due, the empty
    // text must not be among the results either, so the card gets no blank entry.
    QCOMPARE(correction.window->card().results.contains(checkSetUp), !checkSetUp.isEmpty());
    // Set right, the line goes.
    correction.type("eReading", QStringLiteral("4.15"));
    QCOMPARE(correction.label("lCheckSetUp"), QString());
}

void DialCorrectionWindowTest::waitsForBothEntries()
{
    // The 30000 fills the shim entry with 3.000, so the reading is the one thing missing and the
    // reason asks for that alone.
    Correction correction(20000, 30000);
    QCOMPARE(correction.entry("eShimUsed")->text(), QStringLiteral("3.000"));
    QCOMPARE(correction.label("lShimToUse"), QString());
    QCOMPARE(correction.label("lReason"), QStringLiteral("Enter the dial's total swing."));
    correction.type("eReading", QStringLiteral("4.1"));
    // It follows each key: at 4.1 the part runs at 2.05, 0.05 out, so 1.95 is packed for.
    QCOMPARE(correction.label("lShimToUse"), QStringLiteral("2.925mm"));
    // The caret still stands after the 4.1 just typed, so this key makes it 4.15.
    QTest::keyClick(correction.entry("eReading"), Qt::Key_5);
    QCOMPARE(correction.label("lShimToUse"), QStringLiteral("2.888mm"));
    // Four times, once for each character of 4.15. With the reading empty the old answer must go
    // too, not stay from the last number read.
    QTest::keyClick(correction.entry("eReading"), Qt::Key_Backspace);
    QTest::keyClick(correction.entry("eReading"), Qt::Key_Backspace);
    QTest::keyClick(correction.entry("eReading"), Qt::Key_Backspace);
    QTest::keyClick(correction.entry("eReading"), Qt::Key_Backspace);
    QCOMPARE(correction.entry("eReading")->text(), QString());
    QCOMPARE(correction.label("lShimToUse"), QString());
}

void DialCorrectionWindowTest::emptyEntriesStayEmpty_data()
{
    QTest::addColumn<bool>("openedWithAResult");
    QTest::newRow("opened with no result, the user leaves the reading") << false;
    QTest::newRow("opened with the 3 mm result, the user empties the shim") << true;
}

// The window opens with the cursor in the empty reading. Leaving it (for
// the shim entry, or by Tab) leaves it empty: no answer for a reading
// nobody typed. An emptied shim entry stays empty too.
void DialCorrectionWindowTest::emptyEntriesStayEmpty()
{
    QFETCH(bool, openedWithAResult);
    Correction correction(20000, openedWithAResult ? std::optional<calc::TenThousandths>(30000) : std::nullopt);
    // Leaving an entry is what this test is about, and focus moves only in an active window. Focus
    // may arrive through the event loop, hence the retrying checks below.
    QApplication::setActiveWindow(correction.window.get());
    ui::TDecimalEntry *reading = correction.entry("eReading");
    ui::TDecimalEntry *shim = correction.entry("eShimUsed");
    QTRY_VERIFY(reading->hasFocus());

    // The two ways end in the same place: both entries empty and the focus in the reading, so the
    // Tab after them leaves the reading in both cases.
    if (openedWithAResult) {
        QTest::keyClick(reading, Qt::Key_Backtab); // to the shim entry
        QTRY_VERIFY(shim->hasFocus());
        shim->selectAll();
        QTest::keyClick(shim, Qt::Key_Delete);
        QTest::keyClick(shim, Qt::Key_Tab); // and back to the reading
        QTRY_VERIFY(reading->hasFocus());
    } else {
        QTest::mouseClick(shim, Qt::LeftButton);
        QTRY_VERIFY(shim->hasFocus());
        // Leaves the shim entry while it is empty, which must not fill in a zero.
        QTest::keyClick(shim, Qt::Key_Tab);
    }
    // Leaves the empty reading. A zero rendered here would be taken for a part that runs true and
    // would bring up an answer.
    QTest::keyClick(correction.window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(reading->text(), QString());
    QCOMPARE(shim->text(), QString());
    QCOMPARE(correction.label("lShimToUse"), QString());
    QCOMPARE(correction.label("lOffsetNow"), QString());
    // With both missing the reason names both. Once the shim is typed, it asks for the swing
    // alone.
    QCOMPARE(correction.label("lReason"), QStringLiteral("Enter the shim used and the dial's total swing."));

    // Typing the shim alone asks for the reading still.
    correction.type("eShimUsed", QStringLiteral("3"));
    // Leaving renders the number that was typed, 3 as 3.000, while the reading beside it stays
    // empty.
    QTest::keyClick(shim, Qt::Key_Tab);
    QCOMPARE(shim->text(), QStringLiteral("3.000"));
    QCOMPARE(reading->text(), QString());
    QCOMPARE(correction.label("lReason"), QStringLiteral("Enter the dial's total swing."));
    QCOMPARE(correction.label("lShimToUse"), QString());
}

void DialCorrectionWindowTest::enterKeepsTheAnswerAndEscCloses()
{
    Correction correction(20000, 30000);
    QApplication::setActiveWindow(correction.window.get());
    correction.type("eReading", QStringLiteral("4.15"));
    // In a dialog Enter usually presses the default button, which could close the window just as
    // the user finishes the reading. Both Enter keys are tried in each entry and on the Close
    // button itself.
    for (const char *focused : {"eReading", "eShimUsed", "bClose"}) {
        QWidget *widget = correction.window->findChild<QWidget *>(QLatin1String(focused));
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(correction.window->isVisible(), focused);
        QCOMPARE(correction.label("lShimToUse"), QStringLiteral("2.888mm"));
    }
    // Escape works from within an entry: the entry does not keep the key for itself.
    QTest::keyClick(correction.entry("eReading"), Qt::Key_Escape);
    QVERIFY(!correction.window->isVisible());
}

void DialCorrectionWindowTest::theStackUnderTheShim_data()
{
    QTest::addColumn<QString>("stock"); // as the shim chart stores it; empty for none stored
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("gives");

    // 3 mm used, the dial swings 4.15: 2.888 mm to use (2.8875), the chuck
    // adds 0.075 mm. How far a stack is, is what the figures shown make:
    // 2.890 less 2.888.
    QTest::newRow("the chart's stock, two of a blade")
        << kDrawer
        << "2.000mm + 0.700mm + 0.100mm + 0.050mm + 0.040mm = 2.890mm\n"
           "\u26a0 The stack misses by 0.002mm: the nearest the drawer holds"
        << "The stack is 0.002mm over the 2.888mm wanted; it gives an offset of 1.927mm, with the chuck's error "
           "2.002mm.";
    // The six blades together make 2.150, which is 0.738 short of 2.888. They pack for 2.150 / 1.5
    // = 1.433, and the chuck makes it 1.508.
    QTest::newRow("no stock stored: the chart's starting feelers")
        << QString()
        << "1.000mm + 0.500mm + 0.300mm + 0.200mm + 0.100mm + 0.050mm = 2.150mm\n"
           "\u26a0 The stack misses by 0.738mm: the nearest the drawer holds"
        << "The stack is 0.738mm under the 2.888mm wanted; it gives an offset of 1.433mm, with the chuck's error "
           "1.508mm.";
    // 0.035 inch is 0.889 mm, and two blades of 1.000 bring it to 2.889. The inch blade keeps its
    // own unit in the sum while the total is in the window's. At 0.001 off, the line with the
    // warning sign is absent.
    QTest::newRow("an inch blade in a mm stack, exactly 25.4 times")
        << QStringLiteral("mm:1.000;x2;inch:0.035") << "1.000mm \u00d7 2 + 0.035\" = 2.889mm"
        << "The stack is 0.001mm over the 2.888mm wanted; it gives an offset of 1.926mm, with the chuck's error "
           "2.001mm.";
    // A stored text with an unknown unit is passed over without an error, and the answer is the
    // same as with nothing stored.
    QTest::newRow("a stock that is not ours: the starting feelers")
        << QStringLiteral("furlong:1")
        << "1.000mm + 0.500mm + 0.300mm + 0.200mm + 0.100mm + 0.050mm = 2.150mm\n"
           "\u26a0 The stack misses by 0.738mm: the nearest the drawer holds"
        << "The stack is 0.738mm under the 2.888mm wanted; it gives an offset of 1.433mm, with the chuck's error "
           "1.508mm.";
}

void DialCorrectionWindowTest::theStackUnderTheShim()
{
    QFETCH(QString, stock);
    QFETCH(QString, stack);
    QFETCH(QString, gives);

    Correction correction(20000, std::nullopt, 1, kPart, stock);
    QCOMPARE(correction.label("lStack"), QString()); // nothing to stack yet
    correction.type("eShimUsed", QStringLiteral("3"));
    correction.type("eReading", QStringLiteral("4.15"));
    QCOMPARE(correction.label("lShimToUse"), QStringLiteral("2.888mm"));
    QCOMPARE(correction.label("lStack"), stack);
    QCOMPARE(correction.label("lStackGives"), gives);

    // No shim to use, no stack.
    correction.type("eShimUsed", QStringLiteral("30"));
    // 30 mm is more than the part allows, so there is no thickness to build and both stack labels
    // are emptied rather than left with the last stack.
    QCOMPARE(correction.label("lShimToUse"), QStringLiteral("None until the shim used holds the part"));
    QCOMPARE(correction.label("lStack"), QString());
    QCOMPARE(correction.label("lStackGives"), QString());
}

void DialCorrectionWindowTest::theToleranceChangesTheStackAndIsRemembered()
{
    test::TemporaryStores stores;
    writeShimStock(stores, kDrawer);
    // Both windows are made on the same stores, so the second finds what the first one left there.
    const auto open = [&stores] {
        auto window = std::make_unique<ui::TDialCorrection>(kPart, 20000, 1, 30000, stores.locations());
        window->show();
        QApplication::setActiveWindow(window.get());
        return window;
    };
    auto window = open();
    auto *reading = window->findChild<ui::TDecimalEntry *>(QStringLiteral("eReading"));
    reading->setFocus();
    QTest::keyClicks(reading, QStringLiteral("4.15"));
    // Holds the window pointer by reference, so after the second window is opened the same
    // function reads that one's labels.
    const auto label = [&](const char *name) { return window->findChild<QLabel *>(QLatin1String(name))->text(); };
    QCOMPARE(label("lStack"),
        QStringLiteral("2.000mm + 0.700mm + 0.100mm + 0.050mm + 0.040mm = 2.890mm\n"
                       "\u26a0 The stack misses by 0.002mm: the nearest the drawer holds"));

    // Ticked with no tolerance yet: still the nearest. Then the fewest blades within 0.02.
    auto *choice = window->findChild<ui::StackToleranceChoice *>(QStringLiteral("StackTolerance"));
    // Ticked with Space from the keyboard, which goes through the box's own handling as a user's
    // key does.
    choice->withinBox()->setFocus();
    QTest::keyClick(choice->withinBox(), Qt::Key_Space);
    QVERIFY(choice->withinBox()->isChecked());
    QCOMPARE(label("lStack"),
        QStringLiteral("2.000mm + 0.700mm + 0.100mm + 0.050mm + 0.040mm = 2.890mm\n"
                       "\u26a0 The stack misses by 0.002mm: the nearest the drawer holds"));
    // The tolerance entry comes next after its box now that the box is ticked, so the user can go
    // on typing at once.
    QTest::keyClick(choice->withinBox(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(choice->toleranceEntry()));
    QTest::keyClicks(choice->toleranceEntry(), QStringLiteral("0.02"));
    // Three blades make 2.900, which is 0.012 over and so within 0.02. They are preferred to the
    // nearer stack of five, and the line with the warning sign goes away.
    QCOMPARE(label("lStack"), QStringLiteral("2.000mm + 0.700mm + 0.200mm = 2.900mm"));
    QCOMPARE(label("lStackGives"),
        QStringLiteral("The stack is 0.012mm over the 2.888mm wanted; it gives an offset of 1.933mm, with the "
                       "chuck's error 2.008mm."));
    // Within 0.001 none is: the nearest, and it says so.
    QTest::keyClick(choice->toleranceEntry(), Qt::Key_Backspace);
    QTest::keyClicks(choice->toleranceEntry(), QStringLiteral("01"));
    QCOMPARE(choice->toleranceEntry()->text(), QStringLiteral("0.001"));
    QCOMPARE(label("lStack"),
        QStringLiteral("2.000mm + 0.700mm + 0.100mm + 0.050mm + 0.040mm = 2.890mm\n"
                       "\u26a0 The stack misses by 0.002mm: the nearest the drawer holds"));
    QCOMPARE(label("lStackGives"),
        QStringLiteral("The stack is 0.002mm over the 2.888mm wanted; no stack is within 0.001mm of it, this is "
                       "the nearest; it gives an offset of 1.927mm, with the chuck's error 2.002mm."));
    window->reject();
    // Looked up once the window is closed. The text kept holds the tick, the unit and the number
    // together, so the tolerance does not depend on the unit of the window that reads it.
    QCOMPARE(stored(stores, u"Software\\Kestrova\\DialCorrection", u"StackTolerance.Value"),
        QStringLiteral("within mm:0.001"));

    // The next time: as left, and unticking brings the nearest back.
    window = open();
    // The pointers found before belonged to the first window, which is gone once the new one takes
    // its place, so the choice and the reading are looked up again.
    choice = window->findChild<ui::StackToleranceChoice *>(QStringLiteral("StackTolerance"));
    QVERIFY(choice->withinBox()->isChecked());
    QCOMPARE(choice->toleranceEntry()->text(), QStringLiteral("0.001"));
    reading = window->findChild<ui::TDecimalEntry *>(QStringLiteral("eReading"));
    reading->setFocus();
    QTest::keyClicks(reading, QStringLiteral("4.15"));
    choice->withinBox()->setFocus();
    // Unticks the box. The stack is the same nearest one as before, and the remark that none is
    // within the tolerance has to go.
    QTest::keyClick(choice->withinBox(), Qt::Key_Space);
    QCOMPARE(label("lStackGives"),
        QStringLiteral("The stack is 0.002mm over the 2.888mm wanted; it gives an offset of 1.927mm, with the "
                       "chuck's error 2.002mm."));
}

// The tolerance typed in mm, 0.010 mm, in an inch window: shown and used
// as it is kept (three decimals of inch would make it 0.000"). For the
// 0.150" (3.810 mm) shim one 3.800 mm blade is within it, where within 0
// only 2.000 + 1.810 mm would be; where no stack is within, it says so.
void DialCorrectionWindowTest::aToleranceKeptInMillimetresIsUsedInAnInchWindow()
{
    test::TemporaryStores stores;
    writeShimStock(stores, QStringLiteral("mm:1.810;2.000;3.800"));
    // Written straight to the store before the window is made, in the form an earlier window would
    // have left it.
    const auto store = settings::openRegistryStore(stores.locations(), u"Software\\Kestrova\\DialCorrection");
    store->write(u"StackTolerance.Value", u"within mm:0.010");
    store->close();
    // Unit index 0 makes these inches: 0.1 inch wanted and a 0.150 inch shim used.
    ui::TDialCorrection window({20000, 5000}, 1000, 0, 1500, stores.locations()); // 2" part, 0.5" jaws
    window.show();
    auto *choice = window.findChild<ui::StackToleranceChoice *>(QStringLiteral("StackTolerance"));
    QCOMPARE(choice->toleranceEntry()->text(), QStringLiteral("0.010"));
    auto *reading = window.findChild<ui::TDecimalEntry *>(QStringLiteral("eReading"));
    reading->setFocus();
    // Half of 0.2 is the 0.1 wanted, so the shim in use is kept and the stack is sought for 0.150
    // inch, 3.810 mm.
    QTest::keyClicks(reading, QStringLiteral("0.2"));
    const auto label = [&](const char *name) { return window.findChild<QLabel *>(QLatin1String(name))->text(); };
    QCOMPARE(label("lShimToUse"), QStringLiteral("0.150\""));
    QCOMPARE(label("lStack"), QStringLiteral("3.800mm = 0.150\""));
    // The reading becomes 0.25, so the part runs at 0.125 and the chuck adds 0.025. Packing for
    // 0.075 takes 0.1125 inch, about 2.858 mm. The 2.000 blade is nearest and still far outside
    // 0.010 mm. The tolerance is named in mm although the window is in inches.
    QTest::keyClicks(reading, QStringLiteral("5"));
    QVERIFY2(label("lStackGives").contains(QStringLiteral("; no stack is within 0.010mm of it, this is the nearest;")),
        qPrintable(label("lStackGives")));
}

void DialCorrectionWindowTest::aDeepDrawerUnderTheShimIsEveryBlade()
{
    // 999 each of 0.100 and 0.050 mm and of 0.001 inch (0.0254 mm), on the
    // 0.0002 mm grid they share: 175.2 mm in all, under the 216.652 mm shim
    // to keep for 150 mm on a 600 mm part in 120 mm jaws. Every blade, not
    // "too many blades".
    Correction correction(
        1'500'000, 2'166'520, 1, {6'000'000, 1'200'000}, QStringLiteral("mm:0.050;x999;0.100;x999;inch:0.001;x999"));
    // Half of 300 is the 150 wanted, so the error is zero and the shim of 216.652 stays the one to
    // build.
    correction.type("eReading", QStringLiteral("300"));
    QCOMPARE(correction.label("lShimToUse"), QStringLiteral("216.652mm"));
    // 99.9 and 49.95 and 25.3746 make 175.2246, shown as 175.225, and 216.652 less that is 41.427.
    // Equal blades are written once with their count, so 2997 blades fit on one line.
    QCOMPARE(correction.label("lStack"),
        QStringLiteral("0.100mm \u00d7 999 + 0.050mm \u00d7 999 + 0.001\" \u00d7 999 = 175.225mm\n"
                       "\u26a0 The stack misses by 41.427mm: the nearest the drawer holds"));
    QVERIFY2(
        correction.label("lStackGives").startsWith(QStringLiteral("The stack is 41.427mm under the 216.652mm wanted")),
        qPrintable(correction.label("lStackGives")));
}

void DialCorrectionWindowTest::keyboardAloneInANaturalOrder()
{
    Correction correction(20000, 30000, 1, kPart, kDrawer);
    QApplication::setActiveWindow(correction.window.get());
    correction.entry("eShimUsed")->setFocus();
    // Notes the focused widget and then presses Tab, so the list starts with the widget that has
    // the focus at the call, and the focus ends one step beyond the last name listed.
    const auto walk = [](int steps) {
        QStringList order;
        for (int i = 0; i < steps; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return order;
    };
    // Seven steps for six stops, so the last name shows that the order closes on itself. The
    // tolerance entry and its unit are left out while the box is not ticked.
    QCOMPARE(walk(7), list({"eShimUsed", "eReading", "cbWithin", "bPrint", "bSavePdf", "bClose", "eShimUsed"}));

    // Ticked, the tolerance joins the order after its box; Enter there, in
    // it or on a card's button keeps the window and its answer.
    correction.type("eReading", QStringLiteral("4.15"));
    correction.tolerance()->withinBox()->setChecked(true);
    correction.entry("eShimUsed")->setFocus();
    QCOMPARE(walk(6), list({"eShimUsed", "eReading", "cbWithin", "eTolerance", "cbToleranceUnit", "bPrint"}));
    // The casts bring the different widget types to one, as a braced list needs. The Print and
    // Save as PDF buttons are in it because Enter on them must leave the window open too.
    for (QWidget *widget : {static_cast<QWidget *>(correction.tolerance()->withinBox()),
             static_cast<QWidget *>(correction.tolerance()->toleranceEntry()),
             static_cast<QWidget *>(correction.tolerance()->unitBox()),
             correction.window->findChild<QWidget *>(QStringLiteral("bPrint")),
             correction.window->findChild<QWidget *>(QStringLiteral("bSavePdf"))}) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(correction.window->isVisible(), qPrintable(widget->objectName()));
        QCOMPARE(correction.label("lShimToUse"), QStringLiteral("2.888mm"));
    }
    QTest::keyClick(correction.tolerance()->toleranceEntry(), Qt::Key_Escape);
    QVERIFY(!correction.window->isVisible());
}

namespace {

// The PDF checks read the file with poppler's tools, where they are installed.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Covers a program that cannot start, one that takes more than 30 seconds and one that reports
    // failure. The marker returned contains none of the texts looked for, so the caller's check
    // fails and its message names the program.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void DialCorrectionWindowTest::theCardIsSavedAsAOnePagePdf()
{
    Correction correction(20000, 30000, 1, kPart, kDrawer);
    correction.type("eReading", QStringLiteral("4.15"));
    const QString pdf = correction.stores.path() + QStringLiteral("/card.pdf");
    correction.window->saveCardAsPdf(pdf, QPageSize(QPageSize::A4));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Needs no outside tool, so that a PDF was written at all is checked on machines without
    // poppler too. The checks that read its contents come after the skip.
    QVERIFY(file.read(5).startsWith("%PDF"));
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("no pdfinfo and pdftotext to read the PDF with");
    // The variable is put directly in front of the file name, so a folder has to end in a slash.
    // The copy does not overwrite a file that is already there.
    if (qEnvironmentVariableIsSet("KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KEEP_PDF") + QStringLiteral("dial-card.pdf"));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The line end in the pattern keeps 1 from matching the start of 10 or 12.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("595 x 842 pts (A4)")), qPrintable(info));
    // The dash sends the text to standard output. A font may join the two f of "Offset" into one
    // character, which is taken apart again, and line breaks become single spaces so that a
    // sentence wrapped on the card is still found whole.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                             .replace(QStringLiteral("\uFB00"), QStringLiteral("ff"))
                             .simplified();
    // The card repeats what was entered as well as the answer, so it can be read without the
    // window. The date is written in the default locale's long form, as the test builds it here.
    for (const QString &expected : {QStringLiteral("Set-up card: correct from a dial reading"),
             QStringLiteral("Part diameter 50.000mm, jaw width 10.000mm, in mm."),
             QStringLiteral("Offset wanted 2.000mm, packing one jaw."),
             QStringLiteral("Shim used 3.000mm, dial reading 4.150mm (total swing)."), QStringLiteral("2.888mm"),
             QStringLiteral("2.000mm + 0.700mm + 0.100mm + 0.050mm + 0.040mm = 2.890mm"),
             QStringLiteral("0.002mm over"), QStringLiteral("with the chuck's error 2.002mm"),
             QStringLiteral("Each stack is the nearest its shim the stock makes."),
             QLocale().toString(QDate::currentDate(), QLocale::LongFormat)})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" is missing from:\n") + text));
}

void DialCorrectionWindowTest::printWithoutAPrinterSaysSo()
{
    // With a printer installed the button would open the system's dialog, and the test would wait
    // in it.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here: Print would open the print dialog");
    // Made before the click, since the message box opens while the click is still being handled.
    test::ModalBoxes boxes;
    Correction correction(20000, 30000);
    QTest::mouseClick(correction.window->findChild<QPushButton *>(QStringLiteral("bPrint")), Qt::LeftButton);
    QCOMPARE(boxes.seen.size(), 1);
    // The message must also point to the way that works without a printer.
    QVERIFY2(boxes.seen.constFirst().text.contains(
                 QStringLiteral("No printer is installed. Save as PDF keeps the set-up card as a file")),
        qPrintable(boxes.seen.constFirst().text));
}

void DialCorrectionWindowTest::aLongStackGrowsTheWindowRatherThanBeingCut()
{
    // Six blades of the first feeler set, wrapped over several lines.
    Correction shown(20000, 30000);
    shown.type("eReading", QStringLiteral("4.15"));
    // Leaves the reading, so the window is measured after the entry has been rendered as well.
    QTest::keyClick(shown.entry("eReading"), Qt::Key_Tab);
    // Four plus signs mean at least five blades. This makes sure the text is long enough for the
    // height check below to mean something.
    QVERIFY(shown.label("lStack").count(QLatin1Char('+')) >= 4);
    // A wrapped label needs the height its text takes at its present width; with less, the last
    // lines would be cut. Labels that are hidden, empty or on one line have nothing to wrap and
    // are passed over.
    for (const QLabel *label : shown.window->findChildren<QLabel *>()) {
        if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty())
            continue;
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
            qPrintable(QStringLiteral("%1 \"%2\" needs %3 pixels in height and has %4")
                           .arg(label->objectName(), label->text())
                           .arg(label->heightForWidth(label->width()))
                           .arg(label->height())));
    }
}

void DialCorrectionWindowTest::theWindowStaysOnTheScreen_data()
{
    QTest::addColumn<calc::PartInJaws>("part");
    QTest::addColumn<calc::TenThousandths>("wanted");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QStringList>("typed"); // shim used, reading
    QTest::addColumn<int>("blades");        // in the stack shown

    QStringList thin; // each a different thickness, 0.001 to 0.170 mm: 14.535 mm in all
    for (int thousandths = 1; thousandths <= 170; ++thousandths)
        thin << QString::asprintf("0.%03d", thousandths);
    // One blade held 999 times: written once, with its count.
    QTest::newRow("a deep drawer") << kPart << calc::TenThousandths{20000} << QStringLiteral("mm:0.050;x999")
                                   << list({"3", "4.15"}) << 58;
    // 170 blades of a 15 mm shim, more lines than the screen has room for: they scroll.
    QTest::newRow("many thin blades") << calc::PartInJaws{1000000, 100000} << calc::TenThousandths{100000}
                                      << QStringLiteral("mm:") + thin.join(QLatin1Char(';')) << list({"15", "20"})
                                      << 170;
}

void DialCorrectionWindowTest::theWindowStaysOnTheScreen()
{
    QFETCH(calc::PartInJaws, part);
    QFETCH(calc::TenThousandths, wanted);
    QFETCH(QString, stock);
    QFETCH(QStringList, typed);
    QFETCH(int, blades);

    Correction shown(wanted, std::nullopt, 1, part, stock);
    // The frame has its real place and size only once the window system has shown the window.
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    shown.type("eShimUsed", typed[0]);
    shown.type("eReading", typed[1]);
    const QString stack = shown.label("lStack");
    // Two ways of counting for the two rows. "0.050mm × 58 = 2.900mm" gives the 58 after the sign;
    // a stack of different blades has no such count, so its plus signs are counted and one is
    // added: 169 make 170.
    const QRegularExpressionMatch count = QRegularExpression(QStringLiteral(" \u00d7 (\\d+) =")).match(stack);
    QCOMPARE(count.hasMatch() ? count.captured(1).toInt() : stack.count(QStringLiteral(" + ")) + 1, blades);
    // The frame includes the title bar and borders, and the available area leaves out taskbars, so
    // the whole window has to be within reach, not just its contents.
    const QRect frame = shown.window->frameGeometry();
    const QRect free = shown.window->screen()->availableGeometry();
    QVERIFY2(free.contains(frame),
        qPrintable(QStringLiteral("the frame %1x%2 at %3,%4 runs off %5x%6")
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(free.width())
                       .arg(free.height())));
    // Nothing is cut: what the screen has no room for scrolls.
    for (const QLabel *label : shown.window->findChildren<QLabel *>()) {
        // A label in a scrolling area keeps its full height while part of it is out of view, so
        // the same height check holds for the stack of 170 blades.
        if (label->isVisibleTo(shown.window.get()) && label->wordWrap() && !label->text().isEmpty())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
    }
}

QTEST_MAIN(DialCorrectionWindowTest)
#include "dial_correction_window_test.moc"
