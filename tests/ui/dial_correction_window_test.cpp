// The dial-reading window: opened from the calculator with its values,
// and what it answers as the user types the shim used and the reading.

#include <calculator_window.h>
#include <dial_correction_window.h>
#include <error_box.h>
#include <event_guard.h>
#include <test_environment.h>

#include <decimal_entry.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace kestrova;

namespace {

// 50 mm part, 10 mm jaws, 2 mm wanted: the calculated shim is 3 mm.
constexpr calc::PartInJaws kPart{500000, 100000};

struct Correction {
    test::TemporaryStores stores;
    std::unique_ptr<ui::TDialCorrection> window;

    Correction(calc::TenThousandths wanted, std::optional<calc::TenThousandths> shimUsed, int unitIndex = 1,
        calc::PartInJaws part = kPart)
        : window(std::make_unique<ui::TDialCorrection>(part, wanted, unitIndex, shimUsed, stores.locations()))
    {
        window->show();
    }
    ui::TDecimalEntry *entry(const char *name) const
    {
        return window->findChild<ui::TDecimalEntry *>(QLatin1String(name));
    }
    QString label(const char *name) const { return window->findChild<QLabel *>(QLatin1String(name))->text(); }
    // Typed as a user types, key by key, over what the entry held.
    void type(const char *name, const QString &text) const
    {
        ui::TDecimalEntry *e = entry(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }
};

} // namespace

class DialCorrectionWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_reporter.emplace(app::showErrorBox); }
    void cleanup() { m_reporter.reset(); }

    void openedFromTheCalculatorWithItsValues();
    void answersAsTheUserTypes_data();
    void answersAsTheUserTypes();
    void waitsForBothEntries();
    void emptyEntriesStayEmpty_data();
    void emptyEntriesStayEmpty();
    void enterKeepsTheAnswerAndEscCloses();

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
        QTimer::singleShot(0, &form, [&] {
            auto *window = qobject_cast<ui::TDialCorrection *>(QApplication::activeModalWidget());
            QVERIFY(window);
            info = window->findChild<QLabel *>(QStringLiteral("lInfo"))->text();
            shown = window->findChild<ui::TDecimalEntry *>(QStringLiteral("eShimUsed"))->text();
            window->reject();
        });
        form.FormContextPopup(&form, form.mapToGlobal(QPoint(10, 10))); // the right-click menu
        form.PopupMenu1->hide();
        form.CorrectFromDial1->trigger();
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

    QTest::newRow("the chuck adds 0.075")
        << calc::TenThousandths{20000} << "3"
        << "4.15"
        << "2.075mm"
        << "0.075mm"
        << "2.888mm"
        << "That shim packs for an offset of 1.925mm; with the chuck's error the part runs at 2.000mm.";
    QTest::newRow("reading gives the offset") << calc::TenThousandths{20000} << "3"
                                              << "4"
                                              << "2.000mm"
                                              << "0.000mm"
                                              << "3.000mm"
                                              << "The reading gives the offset wanted: keep the shim.";
    QTest::newRow("part runs true")
        << calc::TenThousandths{20000} << "3"
        << "0"
        << "0.000mm"
        << "-2.000mm"
        << "6.000mm"
        << "That shim packs for an offset of 4.000mm; with the chuck's error the part runs at 2.000mm.";
    QTest::newRow("no shim gives it") << calc::TenThousandths{500} << "0.075"
                                      << "0.3"
                                      << "0.150mm"
                                      << "0.100mm"
                                      << "none"
                                      << "Without a shim the chuck alone sets the part 0.100mm off centre in the "
                                         "shim's direction, further than the 0.050mm wanted: no shim under this jaw "
                                         "can give the offset.\nTake the shim out and put 0.075mm under jaw 2 and "
                                         "0.075mm under jaw 3.";
    QTest::newRow("the figures shown add up") << calc::TenThousandths{20000} << "3"
                                              << "3.999"
                                              << "2.000mm"
                                              << "0.000mm"
                                              << "3.000mm"
                                              << "The reading gives the offset wanted: keep the shim.";
    QTest::newRow("no shim in, the chuck alone sets the part off")
        << calc::TenThousandths{0} << "0"
        << "4"
        << "2.000mm"
        << "2.000mm"
        << "none"
        << "With no shim in, the chuck alone sets the part 2.000mm off centre, away "
           "from the jaw to be packed, further than the 0.000mm wanted: no shim under "
           "that jaw can give the offset.\nPut 3.000mm under jaw 2 and 3.000mm under "
           "jaw 3.";
    QTest::newRow("no shim needed") << calc::TenThousandths{500} << "0.001"
                                    << "0.102"
                                    << "0.051mm"
                                    << "0.050mm"
                                    << "0.000mm"
                                    << "The chuck's error alone gives the offset wanted: no shim is needed.";
    QTest::newRow("falls through") << calc::TenThousandths{200000} << "26.753"
                                   << "39"
                                   << "19.500mm"
                                   << "-0.500mm"
                                   << "none"
                                   << "With these settings\nwork piece may fall through unpacked jaws.\n"
                                      "The thickest packing that holds the part: 26.961mm";
    QTest::newRow("shim used falls through") << calc::TenThousandths{20000} << "30"
                                             << "4"
                                             << "2.000mm"
                                             << ""
                                             << "none"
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

    Correction correction(wanted, std::nullopt);
    correction.type("eShimUsed", shimUsed);
    correction.type("eReading", reading);
    QCOMPARE(correction.label("lOffsetNow"), offsetNow);
    QCOMPARE(correction.label("lChuckError"), chuckError);
    QCOMPARE(correction.label("lShimToUse"), shimToUse);
    QCOMPARE(correction.label("lReason"), reason);
}

void DialCorrectionWindowTest::waitsForBothEntries()
{
    Correction correction(20000, 30000);
    QCOMPARE(correction.entry("eShimUsed")->text(), QStringLiteral("3.000"));
    QCOMPARE(correction.label("lShimToUse"), QString());
    QCOMPARE(correction.label("lReason"), QStringLiteral("Enter the dial's total swing."));
    correction.type("eReading", QStringLiteral("4.1"));
    // It follows each key: at 4.1 the part runs at 2.05, 0.05 out, so 1.95 is packed for.
    QCOMPARE(correction.label("lShimToUse"), QStringLiteral("2.925mm"));
    QTest::keyClick(correction.entry("eReading"), Qt::Key_5);
    QCOMPARE(correction.label("lShimToUse"), QStringLiteral("2.888mm"));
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
    QApplication::setActiveWindow(correction.window.get());
    ui::TDecimalEntry *reading = correction.entry("eReading");
    ui::TDecimalEntry *shim = correction.entry("eShimUsed");
    QTRY_VERIFY(reading->hasFocus());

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
        QTest::keyClick(shim, Qt::Key_Tab);
    }
    QTest::keyClick(correction.window->focusWidget(), Qt::Key_Tab);
    QCOMPARE(reading->text(), QString());
    QCOMPARE(shim->text(), QString());
    QCOMPARE(correction.label("lShimToUse"), QString());
    QCOMPARE(correction.label("lOffsetNow"), QString());
    QCOMPARE(correction.label("lReason"), QStringLiteral("Enter the shim used and the dial's total swing."));

    // Typing the shim alone asks for the reading still.
    correction.type("eShimUsed", QStringLiteral("3"));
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
    for (const char *focused : {"eReading", "eShimUsed", "bClose"}) {
        QWidget *widget = correction.window->findChild<QWidget *>(QLatin1String(focused));
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(correction.window->isVisible(), focused);
        QCOMPARE(correction.label("lShimToUse"), QStringLiteral("2.888mm"));
    }
    QTest::keyClick(correction.entry("eReading"), Qt::Key_Escape);
    QVERIFY(!correction.window->isVisible());
}

QTEST_MAIN(DialCorrectionWindowTest)
#include "dial_correction_window_test.moc"
