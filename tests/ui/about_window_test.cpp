// The About window: placement, focus, closing, and what it keeps.

#include <about_window.h>
#include <calculator_window.h>
#include <test_environment.h>

#include <decimal_entry.h>
#include <error_box.h>
#include <event_guard.h>
#include <modal_boxes.h>
#include <radio_group.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace kestrova;

namespace {
// Runs `action` once the modal window is showing and active (only then has
// it given the focus to a control), inside its loop.
void whenShown(QWidget *window, std::function<void()> action)
{
    // On the heap because it must outlive this call: the caller shows the window only afterwards.
    // The timer deletes itself once the window is ready.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, window, action] {
        if (!window->isVisible() || QApplication::activeModalWidget() != window || !window->isActiveWindow())
            return;
        // Stopped before the action runs, since deleteLater() takes effect later and an event loop
        // inside the action could let the timer fire again.
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(5);
}

// The calculator and its About window, built afresh for each test. Members are destroyed in
// reverse order, so form1 goes before the values and stores it was built with, and the reporter
// goes last.
struct Windows {
    ui::ScopedExceptionReporter reporter{app::showErrorBox};
    test::TemporaryStores stores;
    calc::StoredLengths values;
    std::unique_ptr<ui::TForm1> form1;
    ui::TForm2 *form2 = nullptr;

    Windows()
    {
        form1 = std::make_unique<ui::TForm1>(values, stores.locations());
        form2 = new ui::TForm2(form1.get());
        form2->setCentreOver(form1.get());
        // The form asks this callback for its About window, so a click on Button4 opens the same
        // form2 whose controls the tests reach.
        form1->setAboutWindow([this] { return form2; });
        form1->show();
        form1->activateWindow();
    }

    QPushButton *closeButton() const { return form2->findChild<QPushButton *>(QStringLiteral("sButton1")); }
    QPlainTextEdit *memo() const { return form2->findChild<QPlainTextEdit *>(QStringLiteral("sMemo1")); }

    // Opens the About window as the About button does; `inside` runs while it is open.
    int showAbout(std::function<void()> inside)
    {
        // Set up first, because exec() returns only when the window has closed. `inside` therefore
        // has to close it, or the test hangs here.
        whenShown(form2, std::move(inside));
        return form2->exec();
    }
};
} // namespace

Q_DECLARE_METATYPE(QRect)

class Form2Test : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void definition();
    void centredPosition_data();
    void centredPosition();
    void firstShowingIsCentredOverTheCalculator();
    void laterShowingsKeepTheirPlace();
    void focusStartsOnCloseAndReturnsToTheMemo();
    void enterOnCloseClosesEscDoesNothing();
    void memoTextIsKept();
    void aboutButtonLeavesTheCalculatorUnchanged();
};

void Form2Test::definition()
{
    Windows w;
    QCOMPARE(w.form2->objectName(), QStringLiteral("Form2"));
    QCOMPARE(w.form2->windowTitle(), QStringLiteral("About"));
    QCOMPARE(w.form2->size(), QSize(267, 198));
    QCOMPARE(w.form2->findChild<QLabel *>(QStringLiteral("sLabel5"))->text(), QStringLiteral("Kestrova v1.2"));
    QCOMPARE(w.closeButton()->text(), QStringLiteral("Close"));
    const QStringList lines = w.memo()->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 27);
    QCOMPARE(lines.first(), QStringLiteral("Licence and Warranty"));
    QVERIFY(lines.contains(QStringLiteral("The author makes no warranty that:")));
    // Splitting keeps empty lines, so the three counted here are the gaps between the blocks.
    QCOMPARE(lines.count(QString()), 3); // four blocks
    for (const QString &line : lines)
        QVERIFY(line.size() <= 43);
    // Symmetric about x = 133.5.
    for (const char *name : {"sLabel5", "Label2", "sWebLabel1", "sHTMLLabel3", "sButton1"}) {
        const QRect box = w.form2->findChild<QWidget *>(QLatin1String(name))->geometry();
        // QRect::right() is left + width - 1, so the sum is twice the control's centre, which is
        // 267 when centred. An even width can't centre exactly in an odd window, hence the
        // tolerance of one.
        QVERIFY2(qAbs(box.left() + box.right() + 1 - 267) <= 1, name);
    }
    // Two labels make up one line of text, so the left edge of the first and the right edge of the
    // second are tested as if they were one control.
    const int lineLeft = w.form2->findChild<QLabel *>(QStringLiteral("sHTMLLabel1"))->x();
    const QRect lineEnd = w.form2->findChild<QLabel *>(QStringLiteral("sHTMLLabel2"))->geometry();
    QVERIFY(qAbs(lineLeft + lineEnd.right() + 1 - 267) <= 1);
}

void Form2Test::centredPosition_data()
{
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<bool>("landsOnSameMonitor");
    QTest::addColumn<QPoint>("expected");

    const QRect desktop(0, 0, 1024, 768);
    // x is 100 + (401 - 275) / 2 = 163, and y is 100 + (313 - 228) / 2 = 142, with 42.5 cut to 42.
    QTest::newRow("centred") << QRect(100, 100, 401, 313) << QSize(275, 228) << desktop << true << QPoint(163, 142);
    QTest::newRow("odd differences truncate")
        << QRect(0, 0, 400, 300) << QSize(275, 227) << desktop << true << QPoint(62, 36);
    // Half of 100 - 275 is -87.5, cut to -87, so x is 10 - 87 = -77. Rounding down would give -78.
    // The wide desktop keeps the limit at its edges out of play.
    QTest::newRow("negative halves truncate toward zero")
        << QRect(10, 10, 100, 100) << QSize(275, 227) << QRect(-1000, -1000, 3000, 3000) << true << QPoint(-77, -53);
    QTest::newRow("kept within the desktop's top-left")
        << QRect(-300, -200, 401, 313) << QSize(275, 228) << desktop << true << QPoint(0, 0);
    // Centring gives x = -1500 + 63 = -1437, which is moved to the desktop's left edge at -1280,
    // not to zero. y stays at 50 + 42 = 92.
    QTest::newRow("desktop starting left of zero")
        << QRect(-1500, 50, 401, 313) << QSize(275, 228) << QRect(-1280, 0, 2304, 1024) << true << QPoint(-1280, 92);
    // Here the calculator's own position drops out: (1024 - 275) / 2 = 374 and (768 - 228) / 2 =
    // 270 centre the window on the monitor.
    QTest::newRow("other monitor: centred on the calculator's")
        << QRect(1000, 100, 401, 313) << QSize(275, 228) << desktop << false << QPoint(374, 270);
}

void Form2Test::centredPosition()
{
    QFETCH(QRect, over);
    QFETCH(QSize, size);
    QFETCH(QRect, desktop);
    QFETCH(bool, landsOnSameMonitor);
    QFETCH(QPoint, expected);
    // The same monitor serves each row, but it decides the result only where landsOnSameMonitor is
    // false.
    const QRect monitor(0, 0, 1024, 768);
    QCOMPARE(ui::centredPosition(over, size, desktop, monitor, landsOnSameMonitor), expected);
}

void Form2Test::firstShowingIsCentredOverTheCalculator()
{
    Windows w;
    w.form1->move(200, 150);
    QPoint shownAt;
    w.showAbout([&] {
        // Read while the window is open, and with its frame, because the expected place is worked
        // out from outer sizes.
        shownAt = w.form2->frameGeometry().topLeft();
        w.closeButton()->click();
    });
    const QRect over = w.form1->frameGeometry();
    const QSize outer = w.form2->frameGeometry().size();
    QCOMPARE(shownAt,
        QPoint(over.x() + (over.width() - outer.width()) / 2, over.y() + (over.height() - outer.height()) / 2));
}

void Form2Test::laterShowingsKeepTheirPlace()
{
    Windows w;
    w.showAbout([&] {
        w.form2->move(321, 123);
        w.closeButton()->click();
    });
    // Moved between the showings, so that centring again would put the window somewhere other than
    // (321, 123).
    w.form1->move(500, 400);
    QPoint shownAt;
    w.showAbout([&] {
        shownAt = w.form2->pos();
        w.closeButton()->click();
    });
    QCOMPARE(shownAt, QPoint(321, 123));
}

void Form2Test::focusStartsOnCloseAndReturnsToTheMemo()
{
    Windows w;
    bool closeHadFocus = false;
    const int first = w.showAbout([&] {
        closeHadFocus = w.closeButton()->hasFocus();
        // A text edit receives its mouse events through its viewport, so the click goes there to
        // give the memo the focus.
        QTest::mouseClick(w.memo()->viewport(), Qt::LeftButton);
        w.form2->close(); // the title bar's close button
    });
    QVERIFY(closeHadFocus);
    // Closing from the title bar rejects the dialog, while the Close button accepts it, as the Esc
    // test shows.
    QCOMPARE(first, int(QDialog::Rejected));

    bool memoHadFocus = false;
    QString memoAfterEnter;
    w.showAbout([&] {
        memoHadFocus = w.memo()->hasFocus();
        QTest::keyClick(w.memo(), Qt::Key_Return); // a new line, not a close
        memoAfterEnter = w.memo()->toPlainText();
        w.form2->close();
    });
    QVERIFY(memoHadFocus);
    // The 27 lines of the memo hold 26 line breaks, and Return adds one.
    QCOMPARE(memoAfterEnter.count(u'\n'), 27);
}

void Form2Test::enterOnCloseClosesEscDoesNothing()
{
    Windows w;
    bool stillOpenAfterEsc = false;
    const int result = w.showAbout([&] {
        // QDialog by default rejects on Escape, but this window has to stay open. The Enter that
        // follows then closes it within the same showing.
        QTest::keyClick(w.form2, Qt::Key_Escape);
        stillOpenAfterEsc = w.form2->isVisible();
        QTest::keyClick(w.closeButton(), Qt::Key_Return);
    });
    QVERIFY(stillOpenAfterEsc);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!w.form2->isVisible());
}

void Form2Test::memoTextIsKept()
{
    Windows w;
    w.showAbout([&] {
        w.memo()->setPlainText(QStringLiteral("my notes"));
        w.closeButton()->click();
    });
    QString seen;
    w.showAbout([&] {
        seen = w.memo()->toPlainText();
        w.closeButton()->click();
    });
    QCOMPARE(seen, QStringLiteral("my notes"));
}

void Form2Test::aboutButtonLeavesTheCalculatorUnchanged()
{
    Windows w;
    auto *dia = w.form1->findChild<ui::TDecimalEntry *>(QStringLiteral("eDia"));
    auto *offset = w.form1->findChild<ui::TDecimalEntry *>(QStringLiteral("eOffset"));
    auto *width = w.form1->findChild<ui::TDecimalEntry *>(QStringLiteral("eWidth"));
    auto *units = w.form1->findChild<ui::TRadioGroup *>(QStringLiteral("RadioGroup1"));
    auto *result = w.form1->findChild<QLabel *>(QStringLiteral("Label10"));
    dia->setText(QStringLiteral("50"));
    offset->setText(QStringLiteral("5"));
    width->setText(QStringLiteral("5"));
    // Calls the Calculate handler directly, which gives the label a result to compare.
    w.form1->Button3Click(nullptr);
    const QStringList before{
        dia->text(), offset->text(), width->text(), result->text(), QString::number(units->ItemIndex())};

    // Has to come before the click, which doesn't return until the About window has closed.
    whenShown(w.form2, [&] { w.closeButton()->click(); });
    QTest::mouseClick(w.form1->findChild<QPushButton *>(QStringLiteral("Button4")), Qt::LeftButton);

    const QStringList after{
        dia->text(), offset->text(), width->text(), result->text(), QString::number(units->ItemIndex())};
    QCOMPARE(after, before);
    // Shows that a real result was compared, since two empty labels would also have matched.
    QCOMPARE(before[3], QStringLiteral("7.433mm"));
}

QTEST_MAIN(Form2Test)
#include "about_window_test.moc"
