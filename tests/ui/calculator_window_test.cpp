// The calculator window end to end: typing, unit switch, Calculate, the
// warning and error boxes, first start, the Tools button and the tools'
// shortcuts.

#include <calculator_window.h>
#include <error_box.h>
#include <event_guard.h>
#include <modal_boxes.h>
#include <test_environment.h>

#include <decimal_entry.h>
#include <languages.h>
#include <radio_group.h>
#include <web_label.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

using namespace kestrova;
using kestrova::test::ModalBoxes;

namespace {
// Members are built from top to bottom and destroyed in reverse. The box watcher and the error
// reporter are therefore in place before the form is created and stay until it is gone, and
// `values`, which the form writes to, outlives it.
struct Calculator {
    ModalBoxes boxes; // answers any box, so a test never hangs on one
    ui::ScopedExceptionReporter reporter{app::showErrorBox};
    test::TemporaryStores stores;
    calc::StoredLengths values;
    std::unique_ptr<ui::TForm1> form;

    Calculator() : form(std::make_unique<ui::TForm1>(values, stores.locations())) { }

    bool show()
    {
        form->show();
        form->activateWindow();
        // Keyboard focus belongs to the active window, so tests that type or look at the focus
        // have to wait for activation. They wrap the call in QVERIFY to stop at once when it
        // fails.
        return QTest::qWaitForWindowActive(form.get());
    }

    ui::TDecimalEntry *entry(const char *name) const
    {
        return form->findChild<ui::TDecimalEntry *>(QLatin1String(name));
    }
    ui::TRadioGroup *units() const { return form->findChild<ui::TRadioGroup *>(QStringLiteral("RadioGroup1")); }
    QLabel *result() const { return form->findChild<QLabel *>(QStringLiteral("Label10")); }
    QPushButton *button(const char *name) const { return form->findChild<QPushButton *>(QLatin1String(name)); }

    // Types into an entry as a user: focus (which selects all), type over it.
    void type(const char *name, const QString &keys)
    {
        ui::TDecimalEntry *e = entry(name);
        // Taking the focus also makes the entry left behind show its value in full, as when "50"
        // becomes "50.000".
        e->setFocus(Qt::TabFocusReason);
        // setFocus() does nothing when the entry already has the focus, so the text is selected
        // here as well. Without it the keys would be added to the old text.
        e->selectAll();
        QTest::keyClicks(e, keys);
    }

    // A result to copy: 50 mm offset 5 mm in 5 mm jaws.
    void calculate()
    {
        type("eDia", QStringLiteral("50"));
        type("eOffset", QStringLiteral("5"));
        type("eWidth", QStringLiteral("5"));
        // The click also takes part in what a user would see: the result in Label10 is "7.433mm",
        // which several tests rely on.
        QTest::mouseClick(button("Button3"), Qt::LeftButton);
    }
};

// The title of the window that `act` opens modally, closed as soon as it is
// up; empty when none opens.
QString modalWindowOpenedBy(const std::function<void()> &act)
{
    QString title;
    QTimer watch;
    watch.setInterval(10);
    // `act` is blocked inside the modal window's event loop, and that loop is what runs this
    // timer. A QMessageBox is a QDialog too, so its title could be caught here as well. Callers
    // that must rule this out check `boxes.seen`.
    QObject::connect(&watch, &QTimer::timeout, [&title] {
        if (auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            title = window->windowTitle();
            window->reject();
        }
    });
    watch.start();
    act(); // returns when the modal window has closed again
    // Handles events still pending while the watcher is alive, so a window opened by one of them
    // is closed too.
    QCoreApplication::processEvents();
    return title;
}

// The addresses the program asks the desktop to open (the guide's pages),
// kept here rather than opened.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    // URL handlers are set for the whole process, by scheme and by slot name. The name "open" has
    // to match the slot below, since it is looked up at run time and the compiler can't check it.
    OpenedAddresses()
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // Gives the schemes back, so that tests which run later don't reach an object that no longer
    // exists.
    ~OpenedAddresses() override
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &address) { opened << address; }

private:
    static constexpr const char *kSchemes[] = {"file", "http", "https"};
};

QStringList words(std::initializer_list<const char16_t *> texts)
{
    QStringList list;
    for (const char16_t *text : texts)
        list << QString::fromUtf16(text);
    return list;
}

// The menu open now, if any.
QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

// The items of a menu as "text<TAB>shortcut", separators as "-".
QStringList itemsOf(const QMenu *menu)
{
    // An item without a shortcut still gets the tab, with nothing after it. NativeText is the
    // platform's own spelling, so the expected "Ctrl+T" depends on the platform too.
    QStringList items;
    for (const QAction *item : menu->actions())
        items << (item->isSeparator() ? QStringLiteral("-")
                                      : item->text() + u'\t' + item->shortcut().toString(QKeySequence::NativeText));
    return items;
}
} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The error box is titled with the program's name.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Kestrova")); }
    // The default locale sets the decimal separator the entries use, and one test switches to
    // German. Resetting it before and after each test keeps the others independent of the machine
    // and of their order.
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void definitionHoldsEveryControl();
    void firstStart();
    void firstStartInACommaLocale();
    void calculateShowsTheResult_data();
    void calculateShowsTheResult();
    void unitSwitchConvertsTheEntries();
    void unitSwitchOnZerosChangesNoEntry();
    void clickingTheSelectedUnitChangesNothing();
    void warningBox();
    void emptiedWidthShowsTheErrorBox();
    void emptiedDiameterIsSilent();
    void aLengthBeyondTheCountRangeShowsTheErrorBox();
    void exitClosesTheWindow();
    void hoveringTheLinkShrinksItsText();
    void tabReachesTheToolsButtonLast();
    void keyboardOpensTheToolsMenuAndItsItems();
    void bothMenusListEveryToolWithItsShortcut();
    void toolShortcutsWorkAnywhereInTheWindow_data();
    void toolShortcutsWorkAnywhereInTheWindow();
    void copyResultShortcutLeavesTheEntriesCopyKey();
    void languageShortcutOpensTheLanguageList();
    void helpOpensTheCalculatorsPage();
};

void Form1Test::definitionHoldsEveryControl()
{
    Calculator c;
    QCOMPARE(c.form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(c.form->windowTitle(), QStringLiteral("Kestrova"));
    QCOMPARE(c.form->size(), QSize(393, 283));
    const struct {
        const char *name;
        QRect geometry;
    } controls[] = {
        {"Label4", {11, 191, 99, 16}},
        {"Label6", {21, 46, 79, 16}},
        {"Label7", {18, 94, 86, 16}},
        {"Label8", {31, 142, 59, 16}},
        {"Label10", {8, 210, 106, 19}},
        {"sImage1", {120, 11, 265, 216}},
        {"Button2", {287, 236, 100, 25}},
        {"Button3", {7, 236, 105, 25}},
        {"eDia", {31, 64, 60, 24}},
        {"eOffset", {31, 112, 60, 24}},
        {"eWidth", {31, 160, 60, 24}},
        {"RadioGroup1", {7, 4, 105, 36}},
        {"Button4", {215, 236, 68, 25}},
        {"Button5", {116, 236, 95, 25}},
    };
    // The pointer is checked first because the comparison dereferences it, and the message names
    // the missing control.
    for (const auto &control : controls) {
        auto *widget = c.form->findChild<QWidget *>(QLatin1String(control.name));
        QVERIFY2(widget != nullptr, control.name);
        QCOMPARE(widget->geometry(), control.geometry);
    }
    // The form has not been shown, so isVisible() would be false for any of its controls.
    // isVisibleTo() tells whether the label would appear once the form does.
    QVERIFY(!c.form->findChild<QLabel *>(QStringLiteral("Label1"))->isVisibleTo(c.form.get()));
    QCOMPARE(c.button("Button2")->text(), QStringLiteral("Exit"));
    QCOMPARE(c.button("Button3")->text(), QStringLiteral("Calculate"));
    QCOMPARE(c.button("Button4")->text(), QStringLiteral("About"));
    QCOMPARE(c.button("Button5")->text(), QStringLiteral("Tools"));
    QCOMPARE(c.button("Button5")->accessibleName(), QStringLiteral("Tools"));
    // The Tools button is one of the bottom row: its neighbours' font, no default.
    QCOMPARE(c.button("Button5")->font(), c.button("Button4")->font());
    QVERIFY(!c.button("Button5")->autoDefault());
    auto *link = c.form->findChild<QLabel *>(QStringLiteral("sWebLabel3"));
    QVERIFY(link->text().startsWith(QStringLiteral("Compliments of ")));
    // The window's columns run from 0 to 392, so the middle one is 196, and 196 * 2 + 1 is 393,
    // the window's width.
    QCOMPARE(link->geometry().center().x() * 2 + 1, 393); // centred under the buttons
    QCOMPARE(c.form->findChild<QObject *>(QStringLiteral("NiceSettings1")) != nullptr, true);
}

void Form1Test::firstStart()
{
    Calculator c;
    ModalBoxes &boxes = c.boxes;
    QVERIFY(c.show());
    // Index 1 is millimetres and index 0 is inches.
    QCOMPARE(c.units()->ItemIndex(), 1);
    for (const char *name : {"eDia", "eOffset", "eWidth"})
        QCOMPARE(c.entry(name)->text(), QStringLiteral("0.000"));
    QCOMPARE(c.result()->text(), QString());
    QVERIFY(c.entry("eDia")->hasFocus());
    // With empty stores there is no saved position, and the window starts in the corner of the
    // primary screen.
    QCOMPARE(c.form->pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
    QVERIFY(boxes.seen.isEmpty());
}

void Form1Test::firstStartInACommaLocale()
{
    // Set before the form is built, because the constructor already renders the lengths with the
    // locale's separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Calculator c;
    QCOMPARE(c.entry("eDia")->text(), QStringLiteral("0,000"));
    // This form is never shown, so the label still has its text from construction. In firstStart,
    // after show(), the same label is empty.
    QCOMPARE(c.result()->text(), QStringLiteral("0,000mm"));
}

void Form1Test::calculateShowsTheResult_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("result");

    // The two inch rows differ only in the jaw width: 0.5 gives 0.150, while 0.1 gives 0.149.
    QTest::newRow("inch flat faces") << true << "2"
                                     << "0.1"
                                     << "0.5"
                                     << "0.150\"";
    QTest::newRow("inch edges") << true << "2"
                                << "0.1"
                                << "0.1"
                                << "0.149\"";
    QTest::newRow("mm edges") << false << "50"
                              << "5"
                              << "5"
                              << "7.433mm";
    // A diameter without offset or width still gives a visible zero. With all three at zero the
    // label stays empty, as unitSwitchOnZerosChangesNoEntry shows.
    QTest::newRow("mm no offset") << false << "10"
                                  << "0"
                                  << "0"
                                  << "0.000mm";
}

void Form1Test::calculateShowsTheResult()
{
    QFETCH(bool, inch);
    QFETCH(QString, dia);
    QFETCH(QString, offset);
    QFETCH(QString, width);
    QFETCH(QString, result);

    Calculator c;
    QVERIFY(c.show());
    // The form starts in millimetres, so only the inch rows switch. This comes before the typing,
    // because a later switch would convert the typed lengths.
    if (inch)
        QTest::mouseClick(c.units()->button(0), Qt::LeftButton);
    c.type("eDia", dia);
    c.type("eOffset", offset);
    c.type("eWidth", width);
    QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
    QCOMPARE(c.result()->text(), result);
    // A warning or error box would have been closed by the watcher without stopping the test, so
    // its absence has to be checked.
    QVERIFY(c.boxes.seen.isEmpty());
}

void Form1Test::unitSwitchConvertsTheEntries()
{
    Calculator c;
    QVERIFY(c.show());
    c.type("eDia", QStringLiteral("10"));
    c.type("eOffset", QStringLiteral("1"));
    c.type("eWidth", QStringLiteral("25.4"));
    QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
    QVERIFY(!c.result()->text().isEmpty());

    QTest::mouseClick(c.units()->button(0), Qt::LeftButton);
    QCOMPARE(c.entry("eDia")->text(), QStringLiteral("0.394"));
    QCOMPARE(c.entry("eOffset")->text(), QStringLiteral("0.039"));
    QCOMPARE(c.entry("eWidth")->text(), QStringLiteral("1.000"));
    // Lengths are stored as ten-thousandths of the unit shown. 10 mm is 0.3937 inch, which the
    // entry rounds to 0.394, and the stored count follows the rounded text: 3940 rather than 3937.
    QCOMPARE(c.values.DiaValue, 3940);
    QCOMPARE(c.values.WidthValue, 10000);
    // The switch also calculates again, so the result appears in the new unit without another
    // click on Calculate.
    QVERIFY(c.result()->text().endsWith(u'"'));

    QTest::mouseClick(c.units()->button(1), Qt::LeftButton);
    // The way back starts from the rounded inches: 0.394 * 25.4 = 10.0076, shown as 10.008 and
    // stored as 100080. The width returns unchanged because 25.4 mm is exactly one inch.
    QCOMPARE(c.entry("eDia")->text(), QStringLiteral("10.008"));
    QCOMPARE(c.values.DiaValue, 100080);
    QCOMPARE(c.entry("eWidth")->text(), QStringLiteral("25.400"));
    QVERIFY(c.result()->text().endsWith(QStringLiteral("mm")));
}

void Form1Test::unitSwitchOnZerosChangesNoEntry()
{
    Calculator c;
    QVERIFY(c.show());
    // A text put there by hand, so that the check at the end can tell a cleared label from one
    // that was empty all along.
    c.form->findChild<QLabel *>(QStringLiteral("Label10"))->setText(QStringLiteral("old"));
    int changes = 0;
    for (const char *name : {"eDia", "eOffset", "eWidth"}) {
        auto previous = c.entry(name)->OnChange;
        // Counts the change and then calls the handler it replaces, so the form reacts as it would
        // without the test.
        c.entry(name)->OnChange = [&changes, previous] {
            ++changes;
            previous();
        };
    }
    QTest::mouseClick(c.units()->button(0), Qt::LeftButton);
    // Zero reads "0.000" in both units, so converting it leaves each text as it was and no change
    // is reported.
    QCOMPARE(changes, 0);
    QCOMPARE(c.result()->text(), QString()); // cleared, and the calculation stopped at once
}

void Form1Test::clickingTheSelectedUnitChangesNothing()
{
    Calculator c;
    QVERIFY(c.show());
    c.type("eDia", QStringLiteral("50"));
    c.type("eOffset", QStringLiteral("5"));
    c.type("eWidth", QStringLiteral("5"));
    QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
    // A marker that a new calculation would overwrite and a unit switch would clear. If it
    // survives, the click did neither.
    c.result()->setText(QStringLiteral("kept"));
    QTest::mouseClick(c.units()->button(1), Qt::LeftButton);
    QCOMPARE(c.result()->text(), QStringLiteral("kept"));
    // Only rendered in full after losing the focus, not converted.
    QCOMPARE(c.entry("eDia")->text(), QStringLiteral("50.000"));
}

void Form1Test::warningBox()
{
    Calculator c;
    ModalBoxes &boxes = c.boxes;
    QVERIFY(c.show());
    QTest::mouseClick(c.units()->button(0), Qt::LeftButton);
    c.type("eDia", QStringLiteral("1"));
    c.type("eOffset", QStringLiteral("0.434"));
    c.type("eWidth", QStringLiteral("0.25"));
    // Set after the typing and just before the click, as a marker: the warning has to leave the
    // last packing value alone.
    c.values.PackingValue = 777;
    QTest::mouseClick(c.button("Button3"), Qt::LeftButton);

    // The watcher closed the box during the click, so its record is complete by the time
    // mouseClick() returns.
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Warning"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("With these settings\nwork piece may fall through unpacked jaws."));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes.seen[0].buttonCount, 1);
    QVERIFY(boxes.seen[0].okIsDefault);
    // The only button answers both Enter and Escape, so either key dismisses the warning.
    QVERIFY(boxes.seen[0].okIsEscape);
    // A plain "0", without the decimals or the unit of a calculated result such as "0.000mm".
    QCOMPARE(c.result()->text(), QStringLiteral("0"));
    QCOMPARE(c.values.PackingValue, 777);
}

void Form1Test::emptiedWidthShowsTheErrorBox()
{
    Calculator c;
    ModalBoxes &boxes = c.boxes;
    QVERIFY(c.show());
    c.type("eWidth", QStringLiteral("7"));
    QCOMPARE(c.values.WidthValue, 70000);
    ui::TDecimalEntry *width = c.entry("eWidth");
    // Clears any selection and puts the cursor at the end, so that one Backspace removes the "7"
    // and leaves the entry empty.
    width->end(false);
    QTest::keyClick(width, Qt::Key_Backspace);

    // The box opens and is closed again within the key press, when the empty text fails to convert
    // to a number.
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Kestrova"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen[0].buttonCount, 1);
    // The box took the focus: the entry re-rendered and stored zero.
    QCOMPARE(width->text(), QStringLiteral("0.000"));
    // The earlier 70000 is gone, since losing the focus to the box stored the re-rendered zero.
    QCOMPARE(c.values.WidthValue, 0);
}

void Form1Test::emptiedDiameterIsSilent()
{
    Calculator c;
    ModalBoxes &boxes = c.boxes;
    QVERIFY(c.show());
    c.type("eDia", QStringLiteral("5"));
    QCOMPARE(c.values.DiaValue, 50000);
    // The entry holds just "5" while it has the focus, not "5.000", so one Backspace empties it.
    QTest::keyClick(c.entry("eDia"), Qt::Key_Backspace);
    QCOMPARE(c.entry("eDia")->text(), QString());
    QVERIFY(boxes.seen.isEmpty());
    // Emptying the diameter raises no box, unlike the width, and the last count stays for now. It
    // becomes zero only when the focus leaves and the entry renders "0.000".
    QCOMPARE(c.values.DiaValue, 50000);
    c.entry("eOffset")->setFocus(Qt::TabFocusReason);
    QCOMPARE(c.entry("eDia")->text(), QStringLiteral("0.000"));
    QCOMPARE(c.values.DiaValue, 0);
}

void Form1Test::aLengthBeyondTheCountRangeShowsTheErrorBox()
{
    Calculator c;
    ModalBoxes &boxes = c.boxes;
    QVERIFY(c.show());
    c.type("eOffset", QStringLiteral("12"));
    // Added to the "12" already there. Using type() again would select that text and replace it.
    QTest::keyClicks(c.entry("eOffset"), QStringLiteral("34567890123456"));
    // The sixteenth digit fails, and so does the re-render when the box takes
    // the focus from the entry: each shows its own box.
    QVERIFY(!boxes.seen.isEmpty());
    for (const auto &box : boxes.seen)
        QCOMPARE(box.text, QStringLiteral("Invalid floating point operation."));
    // The first fifteen digits, 123456789012345, times 10000 still fit in a signed 64-bit count.
    // With the sixteenth the product would be about 1.23e19, above the limit of about 9.22e18, so
    // the last good count stays.
    QCOMPARE(c.values.OffsetValue, 1234567890123450000);
}

void Form1Test::exitClosesTheWindow()
{
    Calculator c;
    QVERIFY(c.show());
    // Created before the click, because a spy records only the signals sent after it exists. The
    // count of one also shows that closing isn't announced twice.
    QSignalSpy closed(c.form.get(), &ui::TForm1::closed);
    QTest::mouseClick(c.button("Button2"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!c.form->isVisible());
}

void Form1Test::hoveringTheLinkShrinksItsText()
{
    Calculator c;
    QVERIFY(c.show());
    auto *link = c.form->findChild<ui::TWebLabel *>(QStringLiteral("sWebLabel3"));
    QCOMPARE(link->font().pointSize(), 10);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // The events are made by hand, so the test doesn't depend on where the real pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->font().pointSize(), 8);
    QCOMPARE(link->width(), link->sizeHint().width()); // resized to fit
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    QCOMPARE(link->font().pointSize(), 10);
}

void Form1Test::tabReachesTheToolsButtonLast()
{
    // Every control in its place in the round, the unit choice (one stop) by
    // its group's name; the Tools button last, before the round starts again.
    Calculator c;
    QVERIFY(c.show());
    QStringList order;
    // There are eight stops, so ten steps go two past the end and show that the round starts again
    // at the first entry.
    for (int i = 0; i < 10; ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        // Inside the unit choice the focus is on a radio button whose parent is the group, so the
        // group's name is recorded in its place.
        order << (focused->parentWidget() == c.units() ? c.units()->objectName() : focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(order.join(u' '),
        QStringLiteral("eDia eOffset eWidth Button3 Button2 RadioGroup1 Button4 Button5 eDia eOffset"));
    // Backwards from the first entry, the Tools button comes first.
    c.entry("eDia")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.entry("eDia"), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), c.button("Button5"));
}

void Form1Test::keyboardOpensTheToolsMenuAndItsItems()
{
    Calculator c;
    QVERIFY(c.show());
    c.calculate();
    QCOMPARE(c.result()->text(), QStringLiteral("7.433mm"));
    // Emptied so that the text found later can only have come from the menu.
    QGuiApplication::clipboard()->clear();

    // Tab to the button, Space opens its menu under it; the fourth item is Copy result.
    c.button("Button4")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.button("Button4"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.button("Button5"));
    QTest::keyClick(c.button("Button5"), Qt::Key_Space);
    // The menu may open after the key press has returned, so the check is repeated until it is
    // there or time runs out.
    QTRY_VERIFY(openMenu() != nullptr);
    QCOMPARE(openMenu(), c.form->ToolsMenu1);
    const QRect button(c.button("Button5")->mapToGlobal(QPoint(0, 0)), c.button("Button5")->size());
    // Either side passes, since a menu near the bottom of the screen may open upwards.
    QVERIFY2(openMenu()->geometry().top() >= button.bottom() || openMenu()->geometry().bottom() <= button.top(),
        "the menu leaves the button in sight");
    // No item is active when the menu opens, so the first Down reaches the first item and the
    // fourth reaches Copy result. This needs a result to copy, because a disabled item would be
    // skipped.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(openMenu(), Qt::Key_Down);
    QCOMPARE(openMenu()->activeAction(), c.form->CopyResult1);
    QTest::keyClick(openMenu(), Qt::Key_Return);
    QTRY_VERIFY(openMenu() == nullptr);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7.433mm"));

    // Enter on the first item opens the shim chart over the calculator.
    QTest::keyClick(c.button("Button5"), Qt::Key_Space);
    QTRY_VERIFY(openMenu() != nullptr);
    QTest::keyClick(openMenu(), Qt::Key_Down);
    QCOMPARE(openMenu()->activeAction(), c.form->ShimChart1);
    // Return has to be pressed inside the helper: the chart is modal, so the key press comes back
    // only after the watcher has closed it.
    const QString opened = modalWindowOpenedBy([] { QTest::keyClick(openMenu(), Qt::Key_Return); });
    QCOMPARE(opened, QStringLiteral("Shim chart"));
}

void Form1Test::bothMenusListEveryToolWithItsShortcut()
{
    Calculator c;
    QVERIFY(c.show());
    // The right-click menu as before, Help last; the Tools menu the tools first.
    c.form->FormContextPopup(c.form.get(), c.form->mapToGlobal(QPoint(200, 100)));
    QTRY_VERIFY(openMenu() != nullptr);
    QCOMPARE(itemsOf(openMenu()),
        words({u"Copy result\tCtrl+Shift+C", u"Shim chart\u2026\tCtrl+T", u"Correct from a dial reading\u2026\tCtrl+D",
            u"Shims on any jaw\u2026\tCtrl+J", u"-", u"Language\tCtrl+L", u"-", u"Help\tF1"}));
    // Separators count as actions, so index 5 is Language in both menus, after four tools and a
    // line. Both use the same submenu, so a change to it shows in each.
    QCOMPARE(openMenu()->actions()[5]->menu(), c.form->Language1);
    // Closed before the other menu is opened, so that openMenu() can't return this one again.
    openMenu()->hide();

    QTest::mouseClick(c.button("Button5"), Qt::LeftButton);
    QTRY_VERIFY(openMenu() != nullptr);
    QCOMPARE(itemsOf(openMenu()),
        words({u"Shim chart\u2026\tCtrl+T", u"Correct from a dial reading\u2026\tCtrl+D",
            u"Shims on any jaw\u2026\tCtrl+J", u"Copy result\tCtrl+Shift+C", u"-", u"Language\tCtrl+L", u"-",
            u"Help\tF1"}));
    QCOMPARE(openMenu()->actions()[5]->menu(), c.form->Language1);
    QVERIFY2(!c.form->CopyResult1->isEnabled(), "nothing to copy before a result");
    openMenu()->hide();
}

void Form1Test::toolShortcutsWorkAnywhereInTheWindow_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("window");

    // Each row names the control with the focus, the keys to press there and the title of the
    // window they should open.
    QTest::newRow("shim chart from the diameter") << "eDia" << QKeySequence(QStringLiteral("Ctrl+T")) << "Shim chart";
    QTest::newRow("dial from the offset")
        << "eOffset" << QKeySequence(QStringLiteral("Ctrl+D")) << "Correct from a dial reading";
    QTest::newRow("any jaw from the jaw width")
        << "eWidth" << QKeySequence(QStringLiteral("Ctrl+J")) << "Shims on any jaw";
    QTest::newRow("shim chart from Calculate") << "Button3" << QKeySequence(QStringLiteral("Ctrl+T")) << "Shim chart";
    QTest::newRow("dial from the Tools button")
        << "Button5" << QKeySequence(QStringLiteral("Ctrl+D")) << "Correct from a dial reading";
    QTest::newRow("any jaw from the unit")
        << "RadioGroup1" << QKeySequence(QStringLiteral("Ctrl+J")) << "Shims on any jaw";
}

void Form1Test::toolShortcutsWorkAnywhereInTheWindow()
{
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, window);

    Calculator c;
    QVERIFY(c.show());
    QWidget *focused = c.form->findChild<QWidget *>(focus);
    // The group itself doesn't hold the focus. Its selected radio button does, so the keys are
    // sent there.
    if (auto *units = qobject_cast<ui::TRadioGroup *>(focused))
        focused = units->button(units->ItemIndex());
    focused->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), focused);
    // When the shortcut opens nothing the helper returns an empty title, so this comparison
    // catches a dead shortcut as well as a wrong window.
    QCOMPARE(modalWindowOpenedBy([focused, &keys] { QTest::keySequence(focused, keys); }), window);
    QVERIFY(c.boxes.seen.isEmpty());
    // The entry the keys were pressed in is as it was.
    if (auto *entry = qobject_cast<ui::TDecimalEntry *>(focused))
        QCOMPARE(entry->text(), QStringLiteral("0.000"));
}

void Form1Test::copyResultShortcutLeavesTheEntriesCopyKey()
{
    Calculator c;
    QVERIFY(c.show());
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    ui::TDecimalEntry *dia = c.entry("eDia");
    QTest::keySequence(dia, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(clipboard->text(), QStringLiteral("before")); // no result yet: nothing copied

    c.calculate();
    QCOMPARE(c.result()->text(), QStringLiteral("7.433mm"));
    dia->setFocus(Qt::TabFocusReason); // selects all of "50.000"
    QTest::keySequence(dia, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(clipboard->text(), QStringLiteral("7.433mm"));
    // Without Shift the key stays the entry's own and copies its selected text, not the result.
    QTest::keySequence(dia, QKeySequence::Copy);
    QCOMPARE(clipboard->text(), QStringLiteral("50.000"));

    // A unit switch clears the result, then shows it anew in inch.
    QTest::mouseClick(c.units()->button(0), Qt::LeftButton);
    QTest::keySequence(c.units()->button(0), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // Compared with the label rather than a fixed number, as what matters is that the copied text
    // matches what is shown.
    QCOMPARE(clipboard->text(), c.result()->text());
    QVERIFY(clipboard->text().endsWith(u'"'));
}

void Form1Test::languageShortcutOpensTheLanguageList()
{
    Calculator c;
    QVERIFY(c.show());
    c.type("eOffset", QStringLiteral("3"));
    QTest::keySequence(c.entry("eOffset"), QKeySequence(QStringLiteral("Ctrl+L")));
    QTRY_VERIFY(openMenu() != nullptr);
    QCOMPARE(openMenu(), c.form->Language1);
    // Still "3" and not "3.000": opening the list doesn't count as leaving the entry, so its text
    // isn't rendered anew.
    QCOMPARE(c.entry("eOffset")->text(), QStringLiteral("3"));
    // The language spoken now is checked; Escape closes the list and changes nothing.
    const QAction *english = c.form->Language1->findChild<QAction *>(QStringLiteral("Language_en"));
    // The pointer is tested first, so a missing item fails the check instead of crashing the test.
    QVERIFY(english && english->isChecked());
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTRY_VERIFY(openMenu() == nullptr);
    QCOMPARE(ui::currentLanguage(), QStringLiteral("en"));

    // In the Tools menu the same item opens the list as its submenu, the
    // Tools menu staying open behind it (where it goes is the style's to say).
    QTest::mouseClick(c.button("Button5"), Qt::LeftButton);
    QTRY_VERIFY(openMenu() == c.form->ToolsMenu1);
    // The four steps are the shim chart, the dial reading, any jaw and then Language, as the
    // separator is passed over too.
    for (int i = 0; i < 4; ++i) // Copy result is skipped: nothing to copy
        QTest::keyClick(openMenu(), Qt::Key_Down);
    QCOMPARE(openMenu()->activeAction(), c.form->ChooseLanguage1);
    QTest::keyClick(openMenu(), Qt::Key_Return);
    QTRY_VERIFY(openMenu() == c.form->Language1);
    QVERIFY(c.form->ToolsMenu1->isVisible());
    // Escape closes one level at a time: first the language list, then the Tools menu behind it.
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTRY_VERIFY(openMenu() == c.form->ToolsMenu1);
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    QTRY_VERIFY(openMenu() == nullptr);
}

void Form1Test::helpOpensTheCalculatorsPage()
{
    Calculator c;
    QVERIFY(c.show());
    // Has to exist before F1 is pressed, or the desktop would open the page for real.
    OpenedAddresses addresses;
    QTest::keyClick(c.entry("eWidth"), Qt::Key_F1);
    QCOMPARE(addresses.opened.size(), 1);
    QVERIFY2(
        addresses.opened[0].path().contains(QStringLiteral("calculator")), qPrintable(addresses.opened[0].toString()));

    // The last item of each menu opens it too.
    c.form->FormContextPopup(c.form.get(), c.form->mapToGlobal(QPoint(200, 100)));
    QTRY_VERIFY(openMenu() != nullptr);
    // Only the item's identity is checked in this menu. It isn't triggered, so the count of
    // addresses stays at one until the Tools menu is used.
    QCOMPARE(openMenu()->actions().constLast(), c.form->Help1);
    openMenu()->hide();
    QTest::mouseClick(c.button("Button5"), Qt::LeftButton);
    QTRY_VERIFY(openMenu() != nullptr);
    // With no item active yet, Up wraps to the end of the menu.
    QTest::keyClick(openMenu(), Qt::Key_Up); // round to the last item
    QCOMPARE(openMenu()->activeAction(), c.form->Help1);
    QTest::keyClick(openMenu(), Qt::Key_Return);
    QCOMPARE(addresses.opened.size(), 2);
    // The key and the menu item have to lead to the same page.
    QCOMPARE(addresses.opened[1], addresses.opened[0]);
}

// Creates the QApplication and runs the private slots as tests. The moc output is included below
// because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(Form1Test)
#include "calculator_window_test.moc"
