// The calculator window end to end: typing, unit switch, Calculate, the
// warning and error boxes, first start.

#include <calculator_window.h>
#include <error_box.h>
#include <event_guard.h>
#include <modal_boxes.h>
#include <test_environment.h>

#include <decimal_entry.h>
#include <radio_group.h>
#include <web_label.h>

#include <QApplication>
#include <QEnterEvent>

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kestrova;
using kestrova::test::ModalBoxes;

namespace {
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
        e->setFocus(Qt::TabFocusReason);
        e->selectAll();
        QTest::keyClicks(e, keys);
    }
};
} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The error box is titled with the program's name.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Kestrova")); }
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
    };
    for (const auto &control : controls) {
        auto *widget = c.form->findChild<QWidget *>(QLatin1String(control.name));
        QVERIFY2(widget != nullptr, control.name);
        QCOMPARE(widget->geometry(), control.geometry);
    }
    QVERIFY(!c.form->findChild<QLabel *>(QStringLiteral("Label1"))->isVisibleTo(c.form.get()));
    QCOMPARE(c.button("Button2")->text(), QStringLiteral("Exit"));
    QCOMPARE(c.button("Button3")->text(), QStringLiteral("Calculate"));
    QCOMPARE(c.button("Button4")->text(), QStringLiteral("About"));
    auto *link = c.form->findChild<QLabel *>(QStringLiteral("sWebLabel3"));
    QVERIFY(link->text().startsWith(QStringLiteral("Compliments of ")));
    QCOMPARE(link->geometry().center().x() * 2 + 1, 393); // centred under the buttons
    QCOMPARE(c.form->findChild<QObject *>(QStringLiteral("NiceSettings1")) != nullptr, true);
}

void Form1Test::firstStart()
{
    Calculator c;
    ModalBoxes &boxes = c.boxes;
    QVERIFY(c.show());
    QCOMPARE(c.units()->ItemIndex(), 1);
    for (const char *name : {"eDia", "eOffset", "eWidth"})
        QCOMPARE(c.entry(name)->text(), QStringLiteral("0.000"));
    QCOMPARE(c.result()->text(), QString());
    QVERIFY(c.entry("eDia")->hasFocus());
    QCOMPARE(c.form->pos(), QGuiApplication::primaryScreen()->geometry().topLeft());
    QVERIFY(boxes.seen.isEmpty());
}

void Form1Test::firstStartInACommaLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Calculator c;
    QCOMPARE(c.entry("eDia")->text(), QStringLiteral("0,000"));
    QCOMPARE(c.result()->text(), QStringLiteral("0,000mm"));
}

void Form1Test::calculateShowsTheResult_data()
{
    QTest::addColumn<bool>("inch");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("result");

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
    if (inch)
        QTest::mouseClick(c.units()->button(0), Qt::LeftButton);
    c.type("eDia", dia);
    c.type("eOffset", offset);
    c.type("eWidth", width);
    QTest::mouseClick(c.button("Button3"), Qt::LeftButton);
    QCOMPARE(c.result()->text(), result);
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
    QCOMPARE(c.values.DiaValue, 3940);
    QCOMPARE(c.values.WidthValue, 10000);
    QVERIFY(c.result()->text().endsWith(u'"'));

    QTest::mouseClick(c.units()->button(1), Qt::LeftButton);
    QCOMPARE(c.entry("eDia")->text(), QStringLiteral("10.008"));
    QCOMPARE(c.values.DiaValue, 100080);
    QCOMPARE(c.entry("eWidth")->text(), QStringLiteral("25.400"));
    QVERIFY(c.result()->text().endsWith(QStringLiteral("mm")));
}

void Form1Test::unitSwitchOnZerosChangesNoEntry()
{
    Calculator c;
    QVERIFY(c.show());
    c.form->findChild<QLabel *>(QStringLiteral("Label10"))->setText(QStringLiteral("old"));
    int changes = 0;
    for (const char *name : {"eDia", "eOffset", "eWidth"}) {
        auto previous = c.entry(name)->OnChange;
        c.entry(name)->OnChange = [&changes, previous] {
            ++changes;
            previous();
        };
    }
    QTest::mouseClick(c.units()->button(0), Qt::LeftButton);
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
    c.result()->setText(QStringLiteral("kept"));
    QTest::mouseClick(c.units()->button(1), Qt::LeftButton);
    QCOMPARE(c.result()->text(), QStringLiteral("kept"));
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
    c.values.PackingValue = 777;
    QTest::mouseClick(c.button("Button3"), Qt::LeftButton);

    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Warning"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("With these settings\nwork piece may fall through unpacked jaws."));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes.seen[0].buttonCount, 1);
    QVERIFY(boxes.seen[0].okIsDefault);
    QVERIFY(boxes.seen[0].okIsEscape);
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
    width->end(false);
    QTest::keyClick(width, Qt::Key_Backspace);

    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].title, QStringLiteral("Kestrova"));
    QCOMPARE(boxes.seen[0].text, QStringLiteral("'' is not a valid floating point value."));
    QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.seen[0].buttonCount, 1);
    // The box took the focus: the entry re-rendered and stored zero.
    QCOMPARE(width->text(), QStringLiteral("0.000"));
    QCOMPARE(c.values.WidthValue, 0);
}

void Form1Test::emptiedDiameterIsSilent()
{
    Calculator c;
    ModalBoxes &boxes = c.boxes;
    QVERIFY(c.show());
    c.type("eDia", QStringLiteral("5"));
    QCOMPARE(c.values.DiaValue, 50000);
    QTest::keyClick(c.entry("eDia"), Qt::Key_Backspace);
    QCOMPARE(c.entry("eDia")->text(), QString());
    QVERIFY(boxes.seen.isEmpty());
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
    QTest::keyClicks(c.entry("eOffset"), QStringLiteral("34567890123456"));
    // The sixteenth digit fails, and so does the re-render when the box takes
    // the focus from the entry: each shows its own box.
    QVERIFY(!boxes.seen.isEmpty());
    for (const auto &box : boxes.seen)
        QCOMPARE(box.text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(c.values.OffsetValue, 1234567890123450000);
}

void Form1Test::exitClosesTheWindow()
{
    Calculator c;
    QVERIFY(c.show());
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
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->font().pointSize(), 8);
    QCOMPARE(link->width(), link->sizeHint().width()); // resized to fit
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    QCOMPARE(link->font().pointSize(), 10);
}

QTEST_MAIN(Form1Test)
#include "calculator_window_test.moc"
