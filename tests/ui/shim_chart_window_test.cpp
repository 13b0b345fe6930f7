// The shim chart: the calculator's right-click menu, the chart window for
// a known part, its range and shim stock, the copy, and the PDF it writes.

#include <calculator_window.h>
#include <error_box.h>
#include <event_guard.h>
#include <modal_boxes.h>
#include <shim_chart_window.h>
#include <test_environment.h>

#include <decimal_entry.h>
#include <languages.h>
#include <shim_stock.h>
#include <stack_tolerance_choice.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

using namespace kestrova;

namespace {

// D 50 mm, jaw width 10 mm: the part falls through beyond 20.207 mm.
constexpr calc::TenThousandths kDiameter = 500000;
constexpr calc::TenThousandths kWidth = 100000;

// The chart window over the stores of the test that opens it.
struct Chart {
    std::unique_ptr<ui::TShimChart> window;

    explicit Chart(const test::TemporaryStores &stores, int unitIndex = 1, calc::TenThousandths diameter = kDiameter,
        calc::TenThousandths width = kWidth)
        : window(std::make_unique<ui::TShimChart>(diameter, width, unitIndex, stores.locations()))
    {
    }

    template <typename T> T *find(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    ui::TDecimalEntry *entry(const char *name) const { return find<ui::TDecimalEntry>(name); }
    QTableWidget *table(const char *name) const { return find<QTableWidget>(name); }
    void click(const char *name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // The chart's own columns of a row (length given, what it gives, swing),
    // or `count` columns from `first`.
    QStringList row(const char *tableName, int r, int first = 0, int count = 3) const
    {
        QStringList cells;
        const QTableWidget *t = table(tableName);
        for (int c = first; c < first + count && c < t->columnCount(); ++c)
            cells << t->item(r, c)->text();
        return cells;
    }
    // An offset row's stack and the offset it gives.
    QStringList stack(int r) const { return row("tOffsets", r, 3, 2); }
    // How many of a listed shim the stock holds.
    QString held(int r) const { return table("tPackings")->item(r, 3)->text(); }

    // Types into an entry as a user does: the old text selected and typed over.
    void type(QWidget *widget, const QString &text) const
    {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget, text);
    }
    void addShim(const QString &thickness, int held) const
    {
        type(entry("eShim"), thickness);
        type(find<QSpinBox>("sHeld"), QString::number(held));
        QTest::keyClick(find<QSpinBox>("sHeld"), Qt::Key_Return); // adds, as the button does
    }
    void setHeld(const QString &thickness, int held) const
    {
        type(entry("eShim"), thickness);
        type(find<QSpinBox>("sHeld"), QString::number(held));
        click("bSetHeld");
    }
    void showOffsets(const QString &from, const QString &to, const QString &step = QStringLiteral("1")) const
    {
        type(entry("eFrom"), from);
        type(entry("eTo"), to);
        type(entry("eStep"), step);
    }
    void within(const QString &tolerance) const
    {
        auto *choice = find<ui::StackToleranceChoice>("StackTolerance");
        if (!choice->withinBox()->isChecked())
            QTest::mouseClick(choice->withinBox(), Qt::LeftButton);
        type(choice->toleranceEntry(), tolerance);
    }
    QStringList lastRow(const char *tableName) const { return row(tableName, table(tableName)->rowCount() - 1); }
};

QStringList cells(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *text : texts)
        out << QString::fromUtf8(text);
    return out;
}

// A setting of the chart as a user might leave it after editing the
// settings by hand (the settings file, or the registry on Windows).
void writeChartSetting(const test::TemporaryStores &stores, const std::u16string &name, const QString &value)
{
    const auto store = settings::openRegistryStore(stores.locations(), u"Software\\Kestrova\\ShimChart");
    store->write(name, value.toStdU16String());
    store->close();
}

void writeShimStock(const test::TemporaryStores &stores, const QString &shimStock)
{
    writeChartSetting(stores, u"ShimStock", shimStock);
}

QString storedShimStock(const test::TemporaryStores &stores)
{
    const auto store = settings::openRegistryStore(stores.locations(), u"Software\\Kestrova\\ShimChart");
    const QString stored = QString::fromStdU16String(store->read(u"ShimStock"));
    store->close();
    return stored;
}

QStringList firstColumn(const QTableWidget *table)
{
    QStringList column;
    for (int r = 0; r < table->rowCount(); ++r)
        column << table->item(r, 0)->text();
    return column;
}

// The PDF checks read the file with poppler's tools, where they are installed.
bool canReadPdf() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

// Answers a file dialog and the questions it asks as a user would, from
// the event loop of whatever modal window is open.
class User : public QObject {
public:
    std::function<void(QFileDialog *)> inFileDialog;
    QStringList questions; // answered with `answer`
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QString fileDialogFolder;
    bool cancelProgress = false; // a progress dialog's Cancel pressed as soon as it shows
    QString cancelProgressAt;    // or once its label says this
    int progressSeen = 0;
    bool progressWasWindowModal = false;

    User()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { act(); });
        m_timer.start(10);
    }

private:
    void act()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property("answered").toBool())
            return;
        if (auto *progress = qobject_cast<QProgressDialog *>(modal); progress && !cancelProgressAt.isEmpty()) {
            if (!progress->labelText().contains(cancelProgressAt))
                return; // not there yet
            modal->setProperty("answered", true);
            ++progressSeen;
            QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
            return;
        }
        modal->setProperty("answered", true);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            questions << box->text();
            box->button(answer)->click();
        } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            fileDialogFolder = dialog->directory().absolutePath();
            inFileDialog(dialog);
        } else if (auto *progress = qobject_cast<QProgressDialog *>(modal)) {
            ++progressSeen;
            progressWasWindowModal = progress->windowModality() == Qt::WindowModal;
            if (cancelProgress)
                QTest::mouseClick(progress->findChild<QPushButton *>(), Qt::LeftButton);
        }
    }
    QTimer m_timer;
};

// The chart's stacks, counted as the chart asks for them, each taking
// `delay` as a slow drawer's would.
struct CountedStacks {
    int asked = 0;
    std::chrono::milliseconds delay{0};

    ui::TShimChart::StackSource source()
    {
        return [this](calc::TenThousandths wanted, calc::Unit unit, std::span<const calc::StockShim> stock,
                   const std::optional<calc::LengthInUnit> &within) {
            ++asked;
            std::this_thread::sleep_for(delay);
            return within ? calc::stackFor(wanted, unit, stock, *within)
                          : calc::stackFor(wanted, unit, stock, std::nullopt);
        };
    }
};

int rowsInView(const QTableWidget *table)
{
    const int last = table->rowAt(table->viewport()->height() - 1);
    return (last < 0 ? table->rowCount() - 1 : last) - table->rowAt(0) + 1;
}

// How many offset rows show their stack.
int rowsStacked(const QTableWidget *table)
{
    int stacked = 0;
    for (int r = 0; r < table->rowCount(); ++r)
        stacked += table->item(r, 3)->text().isEmpty() ? 0 : 1;
    return stacked;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ShimChartWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_reporter.emplace(app::showErrorBox); }
    void cleanup()
    {
        m_reporter.reset();
        ui::setLanguage(QStringLiteral("en"));
    }

    void calculatorMenuCopiesTheResult();
    void chartShowsTheLimitAndADefaultRange();
    void rangeEntriesRedrawTheTable_data();
    void rangeEntriesRedrawTheTable();
    void shimStockIsEditedAndKeptAcrossARestart();
    void shimStockFollowsTheCalculatorsUnit();
    void shimStockKeepsItsUnitsThroughAnInchSession();
    void shimStockIsReadStrictlyFromAHandEditedFile();
    void shimStockTakesCounts();
    void shimStockStartsFromACommonSet();
    void bladesAreAddedAndRemovedInTheirOwnUnit_data();
    void bladesAreAddedAndRemovedInTheirOwnUnit();
    void theStockEditorSaysWhyNothingChanged();
    void storedStockIsKeptAsItWasRead_data();
    void storedStockIsKeptAsItWasRead();
    void eachPackingHasItsStack_data();
    void eachPackingHasItsStack();
    void toleranceChoiceChangesTheStacks();
    void aToleranceKeptInTheOtherUnitIsShownAndUsed();
    void stacksFollowTheRowsInView();
    void stacksAreWorkedOutOnceAsTheRowsComeIntoView();
    void copyShowsItsProgressAndCanBeCancelled();
    void pdfCancelledWhileWorkingWritesNothing();
    void pdfCancelledWhilePaintingThePagesWritesNothing();
    void chartWritesEveryDigit();
    void copyIsTabSeparated();
    void pdfHoldsTheChart_data();
    void pdfHoldsTheChart();
    void aLongChartRepeatsItsHeadingsAndLeavesNoRowAlone();
    void pdfIsNotLeftHalfWritten();
    void pdfDialogAsksBeforeReplacingAndRemembersItsFolder();
    void printWithoutAPrinterSaysSo();

private:
    std::optional<ui::ScopedExceptionReporter> m_reporter;
};

void ShimChartWindowTest::calculatorMenuCopiesTheResult()
{
    test::ModalBoxes boxes;
    test::TemporaryStores stores;
    calc::StoredLengths values;
    ui::TForm1 form(values, stores.locations());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // A right-click beside the entries (on the illustration) opens the menu.
    QWidget *picture = form.findChild<QWidget *>(QStringLiteral("sImage1"));
    QVERIFY(picture);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), picture->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(picture, &click);
    QMenu *menu = form.findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 8);
    QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Copy result"));
    QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Shim chart\u2026"));
    QCOMPARE(menu->actions()[2]->text(), QStringLiteral("Correct from a dial reading\u2026"));
    QCOMPARE(menu->actions()[3]->text(), QStringLiteral("Shims on any jaw\u2026"));
    QVERIFY(menu->actions()[4]->isSeparator());
    QCOMPARE(menu->actions()[5]->text(), QStringLiteral("Language"));
    QVERIFY(menu->actions()[5]->menu() != nullptr);
    QVERIFY(menu->actions()[6]->isSeparator());
    QCOMPARE(menu->actions()[7]->text(), QStringLiteral("Help"));
    QVERIFY2(!form.CopyResult1->isEnabled(), "nothing to copy while the result label is empty");
    menu->hide();

    auto *dia = form.findChild<ui::TDecimalEntry *>(QStringLiteral("eDia"));
    auto *offset = form.findChild<ui::TDecimalEntry *>(QStringLiteral("eOffset"));
    auto *width = form.findChild<ui::TDecimalEntry *>(QStringLiteral("eWidth"));
    dia->setText(QStringLiteral("50"));
    offset->setText(QStringLiteral("5"));
    width->setText(QStringLiteral("5"));
    QTest::mouseClick(form.findChild<QPushButton *>(QStringLiteral("Button3")), Qt::LeftButton);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label10"))->text(), QStringLiteral("7.433mm"));

    QApplication::sendEvent(picture, &click);
    QVERIFY(form.CopyResult1->isEnabled());
    form.CopyResult1->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7.433mm"));
    menu->hide();

    // The entries keep their own edit menu: the window's does not open.
    QContextMenuEvent onEntry(QContextMenuEvent::Keyboard, QPoint(5, 5), dia->mapToGlobal(QPoint(5, 5)));
    QTimer::singleShot(0, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    QApplication::sendEvent(dia, &onEntry);
    QVERIFY(!menu->isVisible());
}

void ShimChartWindowTest::chartShowsTheLimitAndADefaultRange()
{
    test::TemporaryStores stores;
    Chart chart(stores);
    QCOMPARE(chart.find<QLabel>("lInfo")->text(),
        QStringLiteral("Part diameter 50.000mm, jaw width 10.000mm.\nThe part falls through between the unpacked "
                       "jaws beyond an offset of 20.207mm (packing 26.961mm)."));
    // From 0 to the limit, in a step that fits a page.
    QCOMPARE(chart.entry("eFrom")->text(), QStringLiteral("0.000"));
    QCOMPARE(chart.entry("eTo")->text(), QStringLiteral("20.207"));
    QCOMPARE(chart.entry("eStep")->text(), QStringLiteral("1.000"));
    QCOMPARE(chart.table("tOffsets")->rowCount(), 21);
    QCOMPARE(chart.table("tOffsets")->horizontalHeaderItem(0)->text(), QStringLiteral("Offset (mm)"));
    QCOMPARE(chart.row("tOffsets", 5), cells({"5.000", "7.500", "60.000"}));    // flat faces
    QCOMPARE(chart.row("tOffsets", 10), cells({"10.000", "14.731", "70.000"})); // edges
    QCOMPARE(chart.lastRow("tOffsets"), cells({"20.000", "26.753", "90.000"}));
    // The default stock: a feeler gauge set.
    QCOMPARE(chart.row("tPackings", 0), cells({"0.050", "0.033", "50.067"}));
}

void ShimChartWindowTest::rangeEntriesRedrawTheTable_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<bool>("problemShown");

    QTest::newRow("past the limit") << QStringLiteral("19") << QStringLiteral("21") << QStringLiteral("1") << 3
                                    << cells({"21.000", "falls through", "falls through"}) << false;
    QTest::newRow("one row") << QStringLiteral("5") << QStringLiteral("5") << QStringLiteral("1") << 1
                             << cells({"5.000", "7.500", "60.000"}) << false;
    QTest::newRow("step of zero keeps the last table")
        << QStringLiteral("0") << QStringLiteral("20.207") << QStringLiteral("0") << 21
        << cells({"20.000", "26.753", "90.000"}) << true;
    QTest::newRow("from above to keeps the last table")
        << QStringLiteral("10") << QStringLiteral("5") << QStringLiteral("1") << 11
        << cells({"20.000", "26.753", "90.000"}) << true;
    QTest::newRow("too many rows") << QStringLiteral("0") << QStringLiteral("20") << QStringLiteral("0.001") << 21
                                   << cells({"20.000", "26.753", "90.000"}) << true;
}

void ShimChartWindowTest::rangeEntriesRedrawTheTable()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    QFETCH(int, rows);
    QFETCH(QStringList, lastRow);
    QFETCH(bool, problemShown);

    test::TemporaryStores stores;
    Chart chart(stores);
    chart.window->show();
    chart.entry("eFrom")->setText(from);
    chart.entry("eTo")->setText(to);
    chart.entry("eStep")->setText(step);
    QCOMPARE(chart.table("tOffsets")->rowCount(), rows);
    QCOMPARE(chart.lastRow("tOffsets"), lastRow);
    QCOMPARE(chart.find<QLabel>("lRangeProblem")->isVisible(), problemShown);
    if (QLatin1String(QTest::currentDataTag())
        == QLatin1String("too many rows")) // the cap as the user's numbers write it
        QCOMPARE(chart.find<QLabel>("lRangeProblem")->text(),
            QStringLiteral("That range has more than 10,000 rows: make the step larger."));
}

void ShimChartWindowTest::shimStockIsEditedAndKeptAcrossARestart()
{
    test::TemporaryStores stores;
    {
        Chart chart(stores);
        chart.entry("eShim")->setText(QStringLiteral("30"));
        chart.click("bAddShim");
        chart.entry("eShim")->setText(QStringLiteral("25"));
        chart.entry("eShim")->setFocus();
        QTest::keyClick(chart.entry("eShim"), Qt::Key_Return); // adds, as the button does
        QCOMPARE(chart.table("tPackings")->rowCount(), 8);
        // Sorted by thickness; one that lets the part fall through says so.
        QCOMPARE(chart.row("tPackings", 6), cells({"25.000", "18.324", "86.649"}));
        QCOMPARE(chart.lastRow("tPackings"), cells({"30.000", "falls through", "falls through"}));

        chart.table("tPackings")->selectRow(0);
        chart.click("bRemoveShim");
        QCOMPARE(chart.table("tPackings")->rowCount(), 7);
    }
    Chart again(stores); // a new program run reads the stock back
    QCOMPARE(again.window->ShimStock(), QStringLiteral("mm:0.100;0.200;0.300;0.500;1.000;25.000;30.000"));
    QCOMPARE(again.table("tPackings")->rowCount(), 7);
}

void ShimChartWindowTest::shimStockFollowsTheCalculatorsUnit()
{
    test::TemporaryStores stores;
    {
        Chart chart(stores, 1);
        chart.window->setShimStock(QStringLiteral("mm:0.254;2.540"));
        chart.entry("eShim")->setText(QStringLiteral("5.08"));
        chart.click("bAddShim"); // saves
    }
    Chart inInch(stores, 0, 20000, 5000);
    // Each blade as it is kept, the offsets it gives in inch.
    QCOMPARE(firstColumn(inInch.table("tPackings")), cells({"0.254mm", "2.540mm", "5.080mm"}));
    QCOMPARE(inInch.row("tPackings", 1), cells({"2.540mm", "0.067", "2.133"}));
    QCOMPARE(inInch.table("tPackings")->horizontalHeaderItem(0)->text(), QStringLiteral("Packing (inch)"));
    QCOMPARE(inInch.window->ShimStock(), QStringLiteral("mm:0.254;2.540;5.080"));

    // Something that is not a stock of ours leaves the stock as it is.
    inInch.window->setShimStock(QStringLiteral("furlong:1"));
    QCOMPARE(inInch.window->ShimStock(), QStringLiteral("mm:0.254;2.540;5.080"));
}

// A feeler set in mm, opened in an inch chart: shims added there are kept
// in inch, and the mm shims keep every digit through add, remove and Save
// as PDF, which writes the stock back as it was read. Each is listed as it
// is kept, a mm blade with its mark.
void ShimChartWindowTest::shimStockKeepsItsUnitsThroughAnInchSession()
{
    const QString millimetreSet = QStringLiteral("mm:0.500;1.000;2.000;3.000;5.000;10.000");
    test::TemporaryStores stores;
    writeShimStock(stores, millimetreSet);
    {
        Chart chart(stores, 0, 20000, 5000);
        QCOMPARE(firstColumn(chart.table("tPackings")),
            cells({"0.500mm", "1.000mm", "2.000mm", "3.000mm", "5.000mm", "10.000mm"}));
        User user;
        user.inFileDialog = [&](QFileDialog *dialog) {
            dialog->setDirectory(stores.path());
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        };
        chart.click("bSavePdf");
        QVERIFY(QFile::exists(stores.path() + QStringLiteral("/Shim chart.pdf")));
        QCOMPARE(storedShimStock(stores), millimetreSet);

        chart.entry("eShim")->setText(QStringLiteral("0.025"));
        chart.click("bAddShim");
        QCOMPARE(storedShimStock(stores), QStringLiteral("mm:0.500;inch:0.025;mm:1.000;2.000;3.000;5.000;10.000"));
        QCOMPARE(firstColumn(chart.table("tPackings")).mid(0, 3), cells({"0.500mm", "0.025", "1.000mm"}));

        chart.table("tPackings")->selectRow(1); // 0.025 inch
        chart.click("bRemoveShim");
        QCOMPARE(storedShimStock(stores), millimetreSet);
    }
    Chart inMillimetres(stores);
    QCOMPARE(
        firstColumn(inMillimetres.table("tPackings")), cells({"0.500", "1.000", "2.000", "3.000", "5.000", "10.000"}));
}

void ShimChartWindowTest::shimStockIsReadStrictlyFromAHandEditedFile()
{
    test::TemporaryStores stores;
    // Another separator, no number, blanks, signs, exponents, no thickness
    // and a second 2.500 are left out; every shim that reads is kept.
    const QString handEdited = QStringLiteral("mm:abc;0,5;1,000;2.5;0.050; 3;-1;1e2;0;0.0001;2.500;;12.7");
    writeShimStock(stores, handEdited);
    Chart chart(stores);
    QCOMPARE(firstColumn(chart.table("tPackings")), cells({"0.050", "2.500", "12.700"}));
    QCOMPARE(chart.window->ShimStock(), handEdited); // left as the user wrote it until the stock is changed

    // A stock longer than a chart's rows keeps as many as a chart shows.
    QStringList many;
    for (int i = 1; i <= 10'050; ++i)
        many << QString::number(i);
    writeShimStock(stores, QStringLiteral("mm:") + many.join(QLatin1Char(';')));
    Chart full(stores);
    QCOMPARE(full.table("tPackings")->rowCount(), 10'000);
    QCOMPARE(full.row("tPackings", 9'999).first(), QStringLiteral("10000.000"));
}

// Counts typed beside the thickness: Add adds as many again to a shim
// listed already, Set count holds it exactly so; the count is stored as its
// own item after the shim; the table and the stacks use them.
void ShimChartWindowTest::shimStockTakesCounts()
{
    test::TemporaryStores stores;
    {
        Chart chart(stores);
        chart.addShim(QStringLiteral("0.05"), 2); // listed once already: now held three times
        QCOMPARE(storedShimStock(stores), QStringLiteral("mm:0.050;x3;0.100;0.200;0.300;0.500;1.000"));
        chart.addShim(QStringLiteral("0.025"), 2); // new
        QCOMPARE(storedShimStock(stores), QStringLiteral("mm:0.025;x2;0.050;x3;0.100;0.200;0.300;0.500;1.000"));
        QCOMPARE(chart.table("tPackings")->horizontalHeaderItem(3)->text(), QStringLiteral("Held"));
        QCOMPARE(chart.held(0), QStringLiteral("2"));
        QCOMPARE(chart.held(1), QStringLiteral("3"));
        QCOMPARE(chart.held(2), QStringLiteral("1"));
        chart.setHeld(QStringLiteral("0.025"), 2); // as many as held already: nothing changes
        QCOMPARE(chart.table("tPackings")->rowCount(), 7);
        QCOMPARE(chart.held(0), QStringLiteral("2"));
        chart.addShim(QStringLiteral("0.025"), 2); // two more
        QCOMPARE(chart.held(0), QStringLiteral("4"));
        chart.setHeld(QStringLiteral("0.025"), 2); // and back to two
        QCOMPARE(chart.held(0), QStringLiteral("2"));

        // Both 0.025 blades and a 0.050 make 0.100 with three blades, but
        // one 0.100 is fewer: the stack for 0.150 mm takes the 0.100 and a 0.050.
        chart.showOffsets(QStringLiteral("0.1"), QStringLiteral("0.1"));
        QCOMPARE(chart.row("tOffsets", 0), cells({"0.100", "0.150", "50.200"}));
        QCOMPARE(chart.stack(0), cells({"0.100 + 0.050 = 0.150", "0.100"}));
        chart.table("tPackings")->selectRow(2); // 0.100
        chart.click("bRemoveShim");
        QCOMPARE(chart.stack(0), cells({"0.050 \u00d7 3 = 0.150", "0.100"})); // each 0.050 held
    }
    Chart again(stores); // the counts come back with the stock
    QCOMPARE(again.window->ShimStock(), QStringLiteral("mm:0.025;x2;0.050;x3;0.200;0.300;0.500;1.000"));
    QCOMPARE(again.held(1), QStringLiteral("3"));
    again.setHeld(QStringLiteral("0.05"), 1); // back to one: written as a single blade is
    QCOMPARE(storedShimStock(stores), QStringLiteral("mm:0.025;x2;0.050;0.200;0.300;0.500;1.000"));
}

// Start from a common set: the four sets in the menu; a stock with blades
// in it is replaced only when the user says so, an empty one at once.
void ShimChartWindowTest::shimStockStartsFromACommonSet()
{
    const QString handEdited = QStringLiteral("mm:0.050;x2;;0.100");
    test::TemporaryStores stores;
    writeShimStock(stores, handEdited);
    Chart chart(stores);
    auto *menu = chart.find<QMenu>("StartFromMenu");
    QVERIFY(menu);
    QCOMPARE(chart.find<QPushButton>("bStartFrom")->menu(), menu);
    QStringList names;
    for (const QAction *action : menu->actions())
        names << action->text();
    QCOMPARE(names,
        cells({"The first feeler set: 6 blades, 0.050mm to 1.000mm", "Metric feeler set: 32 blades, 0.020mm to 1.000mm",
            "Inch feeler set: 32 blades, 0.002\" to 0.050\"",
            "Metric gauge blocks: 103 pieces, 0.500mm to 100.000mm"}));

    {
        User user;
        user.answer = QMessageBox::No;
        chart.find<QAction>("aGaugeBlocks")->trigger();
        QCOMPARE(user.questions,
            QStringList{
                QStringLiteral("Replace your stock of 3 blades with this set?\nMetric gauge blocks: 103 pieces, "
                               "0.500mm to 100.000mm")});
    }
    QCOMPARE(chart.table("tPackings")->rowCount(), 2); // kept
    QCOMPARE(storedShimStock(stores), handEdited);     // and not written

    {
        User user;
        chart.find<QAction>("aInchFeelers")->trigger();
        QCOMPARE(user.questions.size(), 1);
    }
    const std::vector<calc::StockShim> inchFeelers =
        calc::commonStock(calc::CommonStock::InchFeelers, calc::Unit::Inch);
    const QString inchText = QString::fromStdU16String(calc::shimStockText(inchFeelers, calc::Unit::Millimetre));
    QVERIFY2(inchText.startsWith(QStringLiteral("inch:0.002;0.003;")), qPrintable(inchText)); // kept in inch
    QCOMPARE(storedShimStock(stores), inchText);
    QCOMPARE(chart.table("tPackings")->rowCount(), 32);
    QCOMPARE(chart.row("tPackings", 0).first(), QStringLiteral("0.002\"")); // an inch blade in a mm chart

    // An empty stock has nothing to lose: no question.
    chart.table("tPackings")->selectAll();
    chart.click("bRemoveShim");
    QCOMPARE(storedShimStock(stores), QStringLiteral("mm:"));
    {
        User user;
        chart.find<QAction>("aGaugeBlocks")->trigger();
        QTest::qWait(50);
        QVERIFY(user.questions.isEmpty());
    }
    QCOMPARE(chart.table("tPackings")->rowCount(), 103);
    QVERIFY(storedShimStock(stores).startsWith(QStringLiteral("mm:0.500;1.000;1.005;1.010;1.020;")));
}

// A blade is added and removed as the stock keeps it, by its unit and its
// exact length: a 0.020" blade added to a mm drawer is an inch blade, never
// the 0.500 mm one that shows as 0.020 too; the row selected is the blade
// removed.
void ShimChartWindowTest::bladesAreAddedAndRemovedInTheirOwnUnit_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("removedRow");
    QTest::addColumn<QString>("removed");

    QTest::newRow("two inch blades into a mm drawer")
        << QStringLiteral("mm:0.500;1.000") << 0 << QStringLiteral("0.02") << 2
        << QStringLiteral("mm:0.500;inch:0.020;x2;mm:1.000") << cells({"0.500mm", "0.020", "1.000mm"}) << 1
        << QStringLiteral("mm:0.500;1.000");
    QTest::newRow("one inch blade into a mm drawer")
        << QStringLiteral("mm:0.500;1.000") << 0 << QStringLiteral("0.02") << 1
        << QStringLiteral("mm:0.500;inch:0.020;mm:1.000") << cells({"0.500mm", "0.020", "1.000mm"}) << 0
        << QStringLiteral("inch:0.020;mm:1.000");
    QTest::newRow("a mm blade as long as an inch one")
        << QStringLiteral("inch:0.020") << 1 << QStringLiteral("0.508") << 3 << QStringLiteral("inch:0.020;mm:0.508;x3")
        << cells({"0.020\"", "0.508"}) << 1 << QStringLiteral("inch:0.020");
    QTest::newRow("more of the blade of the chart's unit")
        << QStringLiteral("mm:0.500;inch:0.020") << 0 << QStringLiteral("0.02") << 2
        << QStringLiteral("mm:0.500;inch:0.020;x3") << cells({"0.500mm", "0.020"}) << 0
        << QStringLiteral("inch:0.020;x3");
}

void ShimChartWindowTest::bladesAreAddedAndRemovedInTheirOwnUnit()
{
    QFETCH(QString, stored);
    QFETCH(int, unitIndex);
    QFETCH(QString, thickness);
    QFETCH(int, held);
    QFETCH(QString, added);
    QFETCH(QStringList, listed);
    QFETCH(int, removedRow);
    QFETCH(QString, removed);

    test::TemporaryStores stores;
    writeShimStock(stores, stored);
    Chart chart(stores, unitIndex, unitIndex == 0 ? 20000 : kDiameter, unitIndex == 0 ? 5000 : kWidth);
    chart.addShim(thickness, held);
    QCOMPARE(storedShimStock(stores), added);
    QCOMPARE(firstColumn(chart.table("tPackings")), listed);
    chart.table("tPackings")->selectRow(removedRow);
    chart.click("bRemoveShim");
    QCOMPARE(storedShimStock(stores), removed);
}

// Add, Set count and Remove say why they changed nothing, under the shim entry, until
// the shim is typed again or the stock changes.
void ShimChartWindowTest::theStockEditorSaysWhyNothingChanged()
{
    test::TemporaryStores stores;
    Chart chart(stores);
    chart.window->show();
    auto *problem = chart.find<QLabel>("lStockProblem");
    QVERIFY(problem);
    QVERIFY(!problem->isVisible());

    chart.click("bAddShim"); // nothing typed
    QVERIFY(problem->isVisible());
    QCOMPARE(problem->text(), QStringLiteral("Give the shim's thickness, more than 0, to add it."));
    chart.addShim(QStringLiteral("0"), 1);
    QCOMPARE(problem->text(), QStringLiteral("Give the shim's thickness, more than 0, to add it."));
    chart.setHeld(QStringLiteral("0.05"), 1); // held once already
    QCOMPARE(problem->text(), QStringLiteral("The stock holds 0.050mm \u00d7 1 already."));
    chart.addShim(QStringLiteral("0.05"), 999); // one past what a stock holds of a shim: never clamped
    QCOMPARE(
        problem->text(), QStringLiteral("That would make 0.050mm \u00d7 1000: a stock holds at most 999 of one shim."));
    chart.click("bRemoveShim"); // no row selected
    QCOMPARE(problem->text(), QStringLiteral("Select the shims to remove in the table first."));
    QCOMPARE(storedShimStock(stores), QString()); // nothing written
    chart.type(chart.entry("eShim"), QStringLiteral("0.07"));
    QVERIFY(!problem->isVisible());
    chart.setHeld(QStringLiteral("0.05"), 1);
    QVERIFY(problem->isVisible());
    chart.addShim(QStringLiteral("0.05"), 1);
    QVERIFY(!problem->isVisible());
    QCOMPARE(storedShimStock(stores), QStringLiteral("mm:0.050;x2;0.100;0.200;0.300;0.500;1.000"));

    // A stock as long as a chart lists takes no other blade.
    QStringList many;
    for (int i = 1; i <= 10'000; ++i)
        many << QString::number(i);
    writeShimStock(stores, QStringLiteral("mm:") + many.join(QLatin1Char(';')));
    Chart full(stores);
    full.window->show();
    full.addShim(QStringLiteral("0.5"), 1);
    QCOMPARE(full.find<QLabel>("lStockProblem")->text(),
        QStringLiteral("The stock holds 10,000 different shims, as many as a chart lists: remove one first."));
    QCOMPARE(full.table("tPackings")->rowCount(), 10'000);
}

// A stock stored by an earlier version, or by hand, reads as it always did
// and is written back byte for byte when the window saves its other
// settings (a tolerance chosen, a PDF saved), until the stock is changed.
void ShimChartWindowTest::storedStockIsKeptAsItWasRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("feeler set") << QStringLiteral("mm:0.050;0.100;0.200;0.300;0.500;1.000")
                                << cells({"0.050", "0.100", "0.200", "0.300", "0.500", "1.000"});
    QTest::newRow("both units") << QStringLiteral("mm:0.500;1.000;inch:0.020") << cells({"0.500", "0.020\"", "1.000"});
    QTest::newRow("hand-edited") << QStringLiteral("mm:2.5;abc;0.050; 3;x2") << cells({"0.050", "2.500"});
    QTest::newRow("the other unit first") << QStringLiteral("inch:0.002;x4;mm:1.000") << cells({"0.002\"", "1.000"});
}

void ShimChartWindowTest::storedStockIsKeptAsItWasRead()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, listed);
    test::TemporaryStores stores;
    writeShimStock(stores, stored);
    {
        Chart chart(stores);
        QCOMPARE(firstColumn(chart.table("tPackings")), listed);
        chart.within(QStringLiteral("0.01"));
        chart.click("bClose"); // saves the tolerance chosen
    }
    QCOMPARE(storedShimStock(stores), stored);
    Chart again(stores);
    QVERIFY(again.find<ui::StackToleranceChoice>("StackTolerance")->withinBox()->isChecked());
    QCOMPARE(again.window->ShimStock(), stored);
}

void ShimChartWindowTest::eachPackingHasItsStack_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QStringList>("packing"); // offset, packing, swing
    QTest::addColumn<QStringList>("stack");   // the stack and the offset it gives

    const QString feelers = QStringLiteral("mm:0.050;0.100;0.200;0.300;0.500;1.000");
    QTest::newRow("two blades") << feelers << QStringLiteral("1") << cells({"1.000", "1.500", "52.000"})
                                << cells({"1.000 + 0.500 = 1.500", "1.000"});
    QTest::newRow("one blade") << feelers << QStringLiteral("0.2") << cells({"0.200", "0.300", "50.400"})
                               << cells({"0.300", "0.200"});
    QTest::newRow("no blade") << feelers << QStringLiteral("0") << cells({"0.000", "0.000", "50.000"})
                              << cells({"none", "0.000"});
    // Beyond what the drawer holds: every blade, and what they give.
    QTest::newRow("short of it")
        << feelers << QStringLiteral("5") << cells({"5.000", "7.500", "60.000"})
        << cells({"1.000 + 0.500 + 0.300 + 0.200 + 0.100 + 0.050 = 2.150 \u26a0 misses by 5.350mm", "1.433"});
    QTest::newRow("a blade held three times")
        << QStringLiteral("mm:0.050;x3") << QStringLiteral("0.1") << cells({"0.100", "0.150", "50.200"})
        << cells({"0.050 \u00d7 3 = 0.150", "0.100"});
    // An inch blade in a mm chart keeps its own unit, 25.4 times exactly.
    QTest::newRow("both units") << QStringLiteral("mm:1.000;inch:0.020") << QStringLiteral("1.005")
                                << cells({"1.005", "1.508", "52.010"}) << cells({"1.000 + 0.020\" = 1.508", "1.005"});
    QTest::newRow("the stack falls through")
        << QStringLiteral("mm:30.000") << QStringLiteral("20") << cells({"20.000", "26.753", "90.000"})
        << cells({"30.000 \u26a0 misses by 3.247mm", "falls through"});
    QTest::newRow("the row falls through")
        << feelers << QStringLiteral("21") << cells({"21.000", "falls through", "falls through"})
        << cells({"falls through", "falls through"});
}

void ShimChartWindowTest::eachPackingHasItsStack()
{
    QFETCH(QString, stock);
    QFETCH(QString, offset);
    QFETCH(QStringList, packing);
    QFETCH(QStringList, stack);

    test::TemporaryStores stores;
    writeShimStock(stores, stock);
    Chart chart(stores);
    chart.showOffsets(offset, offset);
    QCOMPARE(chart.table("tOffsets")->horizontalHeaderItem(3)->text(), QStringLiteral("Stack (mm)"));
    QCOMPARE(chart.table("tOffsets")->horizontalHeaderItem(4)->text(), QStringLiteral("Stack's offset (mm)"));
    QCOMPARE(chart.row("tOffsets", 0), packing);
    QCOMPARE(chart.stack(0), stack);
}

// Within a tolerance, the fewest blades: 0.450 mm is three blades exactly,
// or one 0.500 within 0.06. Each key of the tolerance redraws the stacks;
// the choice is kept with the settings, in the unit it was entered in.
void ShimChartWindowTest::toleranceChoiceChangesTheStacks()
{
    test::TemporaryStores stores;
    {
        Chart chart(stores);
        chart.showOffsets(QStringLiteral("0.3"), QStringLiteral("0.3"));
        QCOMPARE(chart.stack(0), cells({"0.300 + 0.100 + 0.050 = 0.450", "0.300"}));
        chart.within(QStringLiteral("0.0"));
        QCOMPARE(chart.stack(0), cells({"0.300 + 0.100 + 0.050 = 0.450", "0.300"})); // nothing else within 0
        QTest::keyClicks(chart.find<ui::StackToleranceChoice>("StackTolerance")->toleranceEntry(), QStringLiteral("6"));
        QCOMPARE(chart.stack(0), cells({"0.500", "0.333"}));
        QTest::mouseClick(chart.find<ui::StackToleranceChoice>("StackTolerance")->withinBox(), Qt::LeftButton);
        QCOMPARE(chart.stack(0), cells({"0.300 + 0.100 + 0.050 = 0.450", "0.300"})); // the nearest again
        QTest::mouseClick(chart.find<ui::StackToleranceChoice>("StackTolerance")->withinBox(), Qt::LeftButton);
        QCOMPARE(chart.stack(0), cells({"0.500", "0.333"}));
        chart.click("bClose");
    }
    {
        Chart inInch(stores, 0, 20000, 5000); // 2 inch part, 0.5 inch jaws
        auto *choice = inInch.find<ui::StackToleranceChoice>("StackTolerance");
        QVERIFY(choice->withinBox()->isChecked());
        QCOMPARE(choice->toleranceEntry()->text(), QStringLiteral("0.060")); // in its own unit
        QCOMPARE(choice->unitBox()->currentText(), QStringLiteral("mm"));
        QCOMPARE(choice->value(), QStringLiteral("within mm:0.060"));
    }
    Chart again(stores);
    again.showOffsets(QStringLiteral("0.3"), QStringLiteral("0.3"));
    QCOMPARE(again.stack(0), cells({"0.500", "0.333"}));
}

// A tolerance kept in mm, in an inch chart: shown and used as kept, 0.010
// mm, which three decimals of inch would show as 0.000. For a packing of
// 0.009" (0.2286 mm) the one blade of 0.220 mm is within it; within 0 only
// the nearest, two blades, would do. The rule is said on the copy.
void ShimChartWindowTest::aToleranceKeptInTheOtherUnitIsShownAndUsed()
{
    test::TemporaryStores stores;
    writeShimStock(stores, QStringLiteral("mm:0.029;0.200;0.220"));
    writeChartSetting(stores, u"StackTolerance.Value", QStringLiteral("within mm:0.010"));
    {
        Chart chart(stores, 0, 20000, 5000); // 2 inch part, 0.5 inch jaws
        auto *choice = chart.find<ui::StackToleranceChoice>("StackTolerance");
        QVERIFY(choice->withinBox()->isChecked());
        QCOMPARE(choice->toleranceEntry()->text(), QStringLiteral("0.010"));
        QCOMPARE(choice->unitBox()->currentText(), QStringLiteral("mm"));
        chart.showOffsets(QStringLiteral("0.006"), QStringLiteral("0.006"));
        QCOMPARE(chart.row("tOffsets", 0), cells({"0.006", "0.009", "2.012"}));
        QCOMPARE(chart.stack(0), cells({"0.220mm = 0.009", "0.006"}));
        chart.click("bCopy");
        QVERIFY2(QGuiApplication::clipboard()->text().contains(QStringLiteral(
                     "\nEach stack is the fewest blades within 0.010mm of its shim, or the nearest where none is.\n")),
            qPrintable(QGuiApplication::clipboard()->text()));
        chart.click("bClose");
        QCOMPARE(choice->value(), QStringLiteral("within mm:0.010"));
    }
    Chart again(stores, 0, 20000, 5000);
    auto *choice = again.find<ui::StackToleranceChoice>("StackTolerance");
    QCOMPARE(choice->value(), QStringLiteral("within mm:0.010")); // stored back as it was
    // The unit box says what the number is in: 0.010" takes no blade at all.
    again.showOffsets(QStringLiteral("0.006"), QStringLiteral("0.006"));
    choice->unitBox()->setCurrentIndex(0);
    QCOMPARE(choice->value(), QStringLiteral("within inch:0.010"));
    QCOMPARE(again.stack(0), cells({"none", "0.000"}));
    QTest::mouseClick(choice->withinBox(), Qt::LeftButton); // unticked: the nearest
    QCOMPARE(again.stack(0), cells({"0.200mm + 0.029mm = 0.009", "0.006"}));
}

// Stacks are worked out for the rows in view: a row scrolled to shows its
// stack, and Copy, which takes every row, has every stack.
void ShimChartWindowTest::stacksFollowTheRowsInView()
{
    test::TemporaryStores stores;
    Chart chart(stores);
    chart.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.window.get()));
    chart.showOffsets(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0.01"));
    QTableWidget *table = chart.table("tOffsets");
    QCOMPARE(table->rowCount(), 2001);
    QCOMPARE(chart.stack(0), cells({"none", "0.000"}));
    QCOMPARE(chart.stack(10), cells({"0.100 + 0.050 = 0.150", "0.100"}));
    table->scrollToItem(table->item(2000, 0));
    QCOMPARE(chart.row("tOffsets", 2000), cells({"20.000", "26.753", "90.000"}));
    QTRY_COMPARE(chart.stack(2000),
        cells({"1.000 + 0.500 + 0.300 + 0.200 + 0.100 + 0.050 = 2.150 \u26a0 misses by 24.603mm", "1.433"}));
    table->scrollToItem(table->item(1000, 0));
    QTRY_COMPARE(chart.stack(1000),
        cells({"1.000 + 0.500 + 0.300 + 0.200 + 0.100 + 0.050 = 2.150 \u26a0 misses by 12.581mm", "1.433"}));

    chart.click("bCopy");
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines[5], QStringLiteral("0.000\t0.000\t50.000\tnone\t0.000"));
    QCOMPARE(lines[5 + 1000],
        QStringLiteral("10.000\t14.731\t70.000\t"
                       "1.000 + 0.500 + 0.300 + 0.200 + 0.100 + 0.050 = 2.150 \u26a0 misses by 12.581mm\t1.433"));
    QCOMPARE(lines[5 + 20], QStringLiteral("0.200\t0.300\t50.400\t0.300\t0.200"));
}

// The rows in view ask for their stacks as they come into view, each
// packing's once: scrolling back asks for none, and Copy only for the rest.
// A slow drawer's stacks come a few at a time, the window answering between.
void ShimChartWindowTest::stacksAreWorkedOutOnceAsTheRowsComeIntoView()
{
    test::TemporaryStores stores;
    Chart chart(stores);
    chart.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.window.get()));
    chart.showOffsets(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0.01")); // 2001 packings
    QTableWidget *table = chart.table("tOffsets");
    CountedStacks counted;
    chart.window->setStackSource(counted.source());
    const int inView = rowsInView(table);
    QVERIFY(inView > 5);
    QCOMPARE(rowsStacked(table), inView);
    QCOMPARE(counted.asked, inView);
    table->scrollToItem(table->item(2000, 0));
    QTRY_COMPARE(chart.stack(2000),
        cells({"1.000 + 0.500 + 0.300 + 0.200 + 0.100 + 0.050 = 2.150 \u26a0 misses by 24.603mm", "1.433"}));
    const int afterScrolling = counted.asked;
    QVERIFY2(afterScrolling <= 2 * inView + 1, qPrintable(QString::number(afterScrolling)));
    table->scrollToTop();
    QCoreApplication::processEvents();
    QCOMPARE(chart.stack(0), cells({"none", "0.000"}));
    // None again; only a row the table has room for now, if it grew when
    // its scroll bar across went.
    QCOMPARE(counted.asked, afterScrolling + std::max(0, rowsInView(table) - inView));
    chart.click("bCopy");
    QCOMPARE(counted.asked, 2001);
    QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 5 + 2001 + 2 + 6);

    // 20 ms a stack: the window answers after the first few and fills in the rest.
    counted.delay = std::chrono::milliseconds(20);
    counted.asked = 0;
    chart.window->setStackSource(counted.source());
    QVERIFY2(counted.asked <= 3, qPrintable(QString::number(counted.asked)));
    QCOMPARE(chart.stack(inView - 1), cells({"", ""}));
    QTRY_VERIFY(!chart.stack(rowsInView(table) - 1).constFirst().isEmpty());
    QCOMPARE(counted.asked, rowsStacked(table));
}

// Copy of a long chart from a slow drawer shows its progress and can be
// cancelled: the clipboard keeps what it held, and the stacks worked out
// so far are kept for the next Copy. A short one shows nothing.
void ShimChartWindowTest::copyShowsItsProgressAndCanBeCancelled()
{
    test::TemporaryStores stores;
    Chart chart(stores);
    chart.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.window.get()));
    CountedStacks counted;
    chart.window->setStackSource(counted.source());
    User user;
    chart.click("bCopy"); // the default range: a screenful more
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("1.000 + 0.500 = 1.500")));
    QCOMPARE(user.progressSeen, 0);

    chart.showOffsets(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0.01"));
    const int inView = counted.asked;
    counted.delay = std::chrono::milliseconds(2);
    user.cancelProgress = true;
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    chart.click("bCopy");
    QCOMPARE(user.progressSeen, 1);
    QVERIFY(user.progressWasWindowModal);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY2(counted.asked < 2001, qPrintable(QString::number(counted.asked)));
    QVERIFY(counted.asked > inView);

    counted.delay = {};
    user.cancelProgress = false;
    chart.click("bCopy");
    QCOMPARE(counted.asked, 2001); // none worked out twice
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines[5 + 2000],
        QStringLiteral("20.000\t26.753\t90.000\t1.000 + 0.500 + 0.300 + 0.200 + 0.100 + 0.050 = 2.150 \u26a0 misses by "
                       "24.603mm\t1.433"));
}

// Save as PDF cancelled while the stacks are worked out writes nothing:
// the file the user chose to replace is left as it was.
void ShimChartWindowTest::pdfCancelledWhileWorkingWritesNothing()
{
    test::TemporaryStores stores;
    QFile existing(stores.path() + QStringLiteral("/chart.pdf"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept until a chart is written whole");
    existing.close();

    Chart chart(stores);
    chart.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.window.get()));
    chart.showOffsets(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0.01"));
    CountedStacks counted;
    counted.delay = std::chrono::milliseconds(2);
    chart.window->setStackSource(counted.source());
    User user;
    user.cancelProgress = true;
    user.inFileDialog = [&](QFileDialog *dialog) {
        dialog->selectFile(existing.fileName());
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    };
    chart.click("bSavePdf");
    QCOMPARE(user.questions.size(), 1); // replace it?
    QCOMPARE(user.progressSeen, 1);
    QVERIFY(counted.asked < 2001);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept until a chart is written whole"));
    QCOMPARE(QDir(stores.path()).entryList({QStringLiteral("*.pdf")}), QStringList{QStringLiteral("chart.pdf")});
}

// Save as PDF of a long chart, cancelled while its pages are painted,
// leaves the file the user chose as it was, and nothing beside it.
void ShimChartWindowTest::pdfCancelledWhilePaintingThePagesWritesNothing()
{
    test::TemporaryStores stores;
    QFile existing(stores.path() + QStringLiteral("/chart.pdf"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept until a chart is written whole");
    existing.close();

    Chart chart(stores);
    chart.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.window.get()));
    chart.showOffsets(QStringLiteral("0"), QStringLiteral("20"), QStringLiteral("0.01")); // 2001 rows, 60 pages
    User user;
    user.cancelProgressAt = QStringLiteral("Page ");
    user.inFileDialog = [&](QFileDialog *dialog) {
        dialog->selectFile(existing.fileName());
        QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
    };
    chart.click("bSavePdf");
    QCOMPARE(user.questions.size(), 1); // replace it?
    QCOMPARE(user.progressSeen, 1);     // cancelled while painting the pages
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept until a chart is written whole"));
    existing.close();
    QCOMPARE(QDir(stores.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("chart")),
        QStringList{QStringLiteral("chart.pdf")});

    // Not cancelled, the same chart is written whole, over it.
    user.cancelProgressAt.clear();
    chart.click("bSavePdf");
    QCOMPARE(user.questions.size(), 2);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QVERIFY(existing.readAll().startsWith("%PDF"));
}

void ShimChartWindowTest::chartWritesEveryDigit()
{
    // A part of 123458.1224 mm is entered as 123458.122; the result label's
    // eight digits would show 123458.120.
    test::TemporaryStores stores;
    Chart chart(stores, 1, 1234581220, 10000);
    QVERIFY(chart.find<QLabel>("lInfo")->text().startsWith(
        QStringLiteral("Part diameter 123458.122mm, jaw width 1.000mm.")));
    QCOMPARE(chart.row("tOffsets", 0), cells({"0.000", "0.000", "123458.122"}));
}

void ShimChartWindowTest::copyIsTabSeparated()
{
    test::TemporaryStores stores;
    Chart chart(stores);
    chart.entry("eFrom")->setText(QStringLiteral("20"));
    chart.entry("eTo")->setText(QStringLiteral("21"));
    chart.window->setShimStock(QStringLiteral("mm:0.050"));
    chart.entry("eShim")->setText(QStringLiteral("30"));
    chart.click("bAddShim");
    chart.click("bCopy");
    QCOMPARE(QGuiApplication::clipboard()->text(),
        QStringLiteral(
            "Part diameter 50.000mm, jaw width 10.000mm\n"
            "The part falls through between the unpacked jaws beyond an offset of 20.207mm (packing 26.961mm).\n"
            "Each stack is the nearest its shim the stock makes.\n"
            "\n"
            "Offset (mm)\tPacking (mm)\tSwing (mm)\tStack (mm)\tStack's offset (mm)\n"
            "20.000\t26.753\t90.000\t30.000 \u26a0 misses by 3.247mm\tfalls through\n"
            "21.000\tfalls through\tfalls through\tfalls through\tfalls through\n"
            "\n"
            "Packing (mm)\tOffset (mm)\tSwing (mm)\tHeld\n"
            "0.050\t0.033\t50.067\t1\n"
            "30.000\tfalls through\tfalls through\t1\n"));
}

void ShimChartWindowTest::pdfHoldsTheChart_data()
{
    QTest::addColumn<QPageSize>("pageSize");
    QTest::addColumn<QString>("pointSize");
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << QStringLiteral("612 x 792 pts (letter)");
}

void ShimChartWindowTest::pdfHoldsTheChart()
{
    QFETCH(QPageSize, pageSize);
    QFETCH(QString, pointSize);

    test::TemporaryStores stores;
    Chart chart(stores);
    chart.entry("eTo")->setText(QStringLiteral("21"));
    const QString pdf = stores.path() + QStringLiteral("/chart.pdf");
    chart.window->saveAsPdf(pdf, pageSize);
    if (!canReadPdf())
        QSKIP("no pdfinfo and pdftotext to read the PDF with");
    if (qEnvironmentVariableIsSet("KEEP_PDF"))
        QFile::copy(pdf,
            qEnvironmentVariable("KEEP_PDF") + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(pointSize), qPrintable(info));
    // One sheet for the figures; the rows past what the starting feelers reach
    // carry their "misses by" mark on a second line, which takes a second sheet.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +2\n"))), qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
                             .replace(QStringLiteral("\uFB00"), QStringLiteral("ff"))
                             .simplified();
    for (const QString &expected :
        {QStringLiteral("Shim chart"), QStringLiteral("Part diameter 50.000mm, jaw width 10.000mm, in mm."),
            QStringLiteral("beyond an offset of 20.207mm (packing 26.961mm)"),
            QStringLiteral("Each stack is the nearest its shim the stock makes."),
            QStringLiteral("Packing for each offset"), QStringLiteral("Offset (mm)"),
            QStringLiteral("Offset for each packing"), QStringLiteral("14.731"), QStringLiteral("falls through"),
            QStringLiteral("Stack (mm)"), QStringLiteral("1.000 + 0.500 = 1.500"),
            QStringLiteral("1.000 + 0.500 + 0.300 + 0.200 + 0.100 + 0.050 = 2.150"), QStringLiteral("Held"),
            QLocale().toString(QDate::currentDate(), QLocale::LongFormat)})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" is missing from:\n") + text));
}

// A chart longer than a page, French on A4 with ten blades: each page that
// continues a table starts with its title and column titles, and no page
// holds a single row of a table; the same for a table over several pages.
void ShimChartWindowTest::aLongChartRepeatsItsHeadingsAndLeavesNoRowAlone()
{
    if (!canReadPdf())
        QSKIP("no pdfinfo and pdftotext to read the PDF with");
    QVERIFY(ui::setLanguage(QStringLiteral("fr")));
    test::TemporaryStores stores;
    writeShimStock(stores, QStringLiteral("mm:0.050;0.100;0.200;0.300;0.400;0.500;0.700;1.000;1.500;2.000"));
    Chart chart(stores);
    const QString byOffset = QStringLiteral("Cale pour chaque excentration");
    const QString byPacking = QStringLiteral("Excentration pour chaque cale");
    // A row: its first two cells lengths (a stack wrapped over lines goes on with "+").
    const QRegularExpression row(QStringLiteral("^ *\\d+\\.\\d{3} +\\d+\\.\\d{3}"));
    for (const QString &step : {QStringLiteral("1"), QStringLiteral("0.25")}) {
        chart.entry("eStep")->setText(step);
        const QString pdf = stores.path() + QStringLiteral("/chart %1.pdf").arg(step);
        chart.window->saveAsPdf(pdf, QPageSize(QPageSize::A4));
        if (qEnvironmentVariableIsSet("KEEP_PDF"))
            QFile::copy(pdf, qEnvironmentVariable("KEEP_PDF") + QStringLiteral("french-a4-step-%1.pdf").arg(step));
        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages: +(\\d+)\n")).match(info);
        QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() > 1, qPrintable(info));
        std::vector<int> rowsOfTable(2, 0);
        for (int p = 1; p <= pages.captured(1).toInt(); ++p) {
            const QString text = run(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                    QString::number(p), pdf, QStringLiteral("-")});
            const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            const auto isTitle = [&](const QString &line) {
                return line.trimmed() == byOffset || line.trimmed() == byPacking;
            };
            if (p > 1) {
                QVERIFY2(isTitle(lines.constFirst()), qPrintable(text));
                QVERIFY2(lines.size() > 2 && lines[1].contains(QStringLiteral("(mm)")), qPrintable(text));
            }
            // The rows under each title on the page.
            std::vector<int> rows;
            for (const QString &line : lines) {
                if (isTitle(line))
                    rows.push_back(0);
                else if (!rows.empty() && row.match(line).hasMatch())
                    ++rows.back();
            }
            for (const int count : rows)
                QVERIFY2(count >= 2,
                    qPrintable(QStringLiteral("%1 row under a heading, page %2:\n%3").arg(count).arg(p).arg(text)));
            std::size_t table = 0;
            for (const QString &line : lines) {
                if (isTitle(line))
                    table = line.trimmed() == byOffset ? 0 : 1;
                else if (row.match(line).hasMatch())
                    ++rowsOfTable[table];
            }
        }
        // Every row printed, once.
        QCOMPARE(rowsOfTable[0], step == QStringLiteral("1") ? 21 : 81);
        QCOMPARE(rowsOfTable[1], 10);
    }
}

void ShimChartWindowTest::pdfIsNotLeftHalfWritten()
{
    test::TemporaryStores stores;
    Chart chart(stores);
    const QString pdf = stores.path() + QStringLiteral("/no such folder/chart.pdf");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, chart.window->saveAsPdf(pdf, QPageSize(QPageSize::A4)));
    QVERIFY(!QFile::exists(pdf));
}

void ShimChartWindowTest::pdfDialogAsksBeforeReplacingAndRemembersItsFolder()
{
    test::TemporaryStores stores;
    const QString folder = stores.path() + QStringLiteral("/charts");
    QVERIFY(QDir().mkpath(folder));
    QFile existing(folder + QStringLiteral("/x.pdf"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept until the user agrees");
    existing.close();

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString firstFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    {
        Chart chart(stores);
        User user;
        user.inFileDialog = [&](QFileDialog *dialog) {
            dialog->setDirectory(folder);
            // Typed without the suffix over the name offered. (selectFile
            // leaves the name alone once the dialog has focused it.)
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->selectAll();
            QTest::keyClicks(name, QStringLiteral("x"));
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        };
        chart.click("bSavePdf");
        QCOMPARE(QFileInfo(user.fileDialogFolder), QFileInfo(firstFolder));
        QCOMPARE(user.questions.size(), 1);
        QVERIFY2(
            user.questions.constFirst().contains(QStringLiteral("x.pdf")), qPrintable(user.questions.constFirst()));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/x")));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QVERIFY(existing.readAll().startsWith("%PDF"));
        existing.close();
    }
    Chart again(stores); // a new program run opens the dialog where the last chart went
    User user;
    user.inFileDialog = [](QFileDialog *dialog) {
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    };
    again.click("bSavePdf");
    QCOMPARE(QFileInfo(user.fileDialogFolder), QFileInfo(folder));
}

void ShimChartWindowTest::printWithoutAPrinterSaysSo()
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed here: Print would open the print dialog");
    test::ModalBoxes boxes;
    test::TemporaryStores stores;
    Chart chart(stores);
    chart.click("bPrint");
    QCOMPARE(boxes.seen.size(), 1);
    QVERIFY2(boxes.seen.constFirst().text.contains(QStringLiteral("No printer is installed")),
        qPrintable(boxes.seen.constFirst().text));
}

QTEST_MAIN(ShimChartWindowTest)
#include "shim_chart_window_test.moc"
