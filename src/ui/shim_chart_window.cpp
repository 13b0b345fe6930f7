#include "shim_chart_window.h"

#include "click_handler.h"
#include "event_guard.h"
#include "paper_output.h"
#include "ui_shimchart.h"
#include "user_number_format.h"

#include <length_text.h>
#include <nice_settings.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

#include <algorithm>
#include <set>

namespace kestrova::ui {

using settings::userNumberFormat;

namespace {

constexpr int kReadablePage = 25; // rows the default step aims at

// A feeler gauge set, for a first start.
const std::vector<calc::StockShim> kMillimetreStock{{calc::Unit::Millimetre, 500}, {calc::Unit::Millimetre, 1000},
    {calc::Unit::Millimetre, 2000}, {calc::Unit::Millimetre, 3000}, {calc::Unit::Millimetre, 5000},
    {calc::Unit::Millimetre, 10000}};
const std::vector<calc::StockShim> kInchStock{{calc::Unit::Inch, 20}, {calc::Unit::Inch, 50}, {calc::Unit::Inch, 100},
    {calc::Unit::Inch, 200}, {calc::Unit::Inch, 300}, {calc::Unit::Inch, 500}};

// The smallest step of 1, 2 or 5 times a power of ten (at least 0.001)
// that shows the whole range in about a page of rows.
calc::TenThousandths readableStep(calc::TenThousandths span)
{
    for (calc::TenThousandths power = 10;; power *= 10) {
        for (const calc::TenThousandths factor : {1, 2, 5}) {
            if (span / (factor * power) <= kReadablePage || power > INT64_MAX / 100)
                return factor * power;
        }
    }
}

std::optional<calc::TenThousandths> countIn(const QString &text) { return lengthInEntry(text, userNumberFormat()); }

QString entryText(calc::TenThousandths count) { return lengthAlone(count, userNumberFormat()); }

void fillTable(QTableWidget *table, const QStringList &header, const std::vector<calc::ChartRow> &rows)
{
    table->clear();
    table->setColumnCount(static_cast<int>(header.size()));
    table->setHorizontalHeaderLabels(header);
    table->setRowCount(static_cast<int>(rows.size()));
    const calc::NumberFormat format = userNumberFormat();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QStringList cells = rowCells(rows[static_cast<std::size_t>(r)], format);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (cells[c] == fallsThroughText()) {
                QFont font = item->font();
                font.setItalic(true);
                item->setFont(font);
                item->setForeground(QColor(0xa0, 0x20, 0x20));
            }
            table->setItem(r, c, item);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

} // namespace

TShimChart::TShimChart(calc::TenThousandths diameter, calc::TenThousandths width, int unitIndex,
    const settings::StoreLocations &stores, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ShimChart>())
{
    ui->setupUi(this);
    m_page.diameter = diameter;
    m_page.width = width;
    m_page.unitIndex = unitIndex == 0 ? 0 : 1;
    m_stock = m_page.unitIndex == 0 ? kInchStock : kMillimetreStock;

    NiceSettings1 = new settings::TNiceSettings(this);
    NiceSettings1->setObjectName(QStringLiteral("NiceSettings1"));
    NiceSettings1->setStoredProps({QStringLiteral("ShimStock"), QStringLiteral("PdfFolder")});
    NiceSettings1->setRegKey(QStringLiteral("Software\\Kestrova"));
    NiceSettings1->setStoreTarget(settings::TNiceSettings::stRegistry);
    NiceSettings1->setStoreLocations(stores);

    attachHandlers();
    FormCreate(this); // errors reach whoever opens the chart
}

TShimChart::~TShimChart()
{
    ui->eFrom->OnChange = nullptr;
    ui->eTo->OnChange = nullptr;
    ui->eStep->OnChange = nullptr;
}

void TShimChart::attachHandlers()
{
    attachClick(ui->bAddShim, this, &TShimChart::bAddShimClick);
    attachClick(ui->bRemoveShim, this, &TShimChart::bRemoveShimClick);
    attachClick(ui->bCopy, this, &TShimChart::bCopyClick);
    attachClick(ui->bPrint, this, &TShimChart::bPrintClick);
    attachClick(ui->bSavePdf, this, &TShimChart::bSavePdfClick);
    connect(ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
    // Enter in the shim entry adds the shim (keyPressEvent); nowhere does it press another button.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    for (TDecimalEntry *entry : {ui->eFrom, ui->eTo, ui->eStep})
        entry->OnChange = [this, entry] { RangeChange(entry); };
}

void TShimChart::keyPressEvent(QKeyEvent *event)
{
    // The entries pass Enter on to their window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == ui->eShim) {
        runGuarded([this] { bAddShimClick(ui->eShim); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TShimChart::FormCreate(QObject *)
{
    setObjectName(QStringLiteral("ShimChart")); // the settings key
    NiceSettings1->LoadSettings();

    m_page.limit = calc::fallThroughLimit(m_page.part());
    showInfo();

    const calc::TenThousandths to = std::max<calc::TenThousandths>(m_page.limit.offset, 0);
    ui->eFrom->setText(entryText(0));
    ui->eTo->setText(entryText(to));
    ui->eStep->setText(entryText(readableStep(to)));
    showOffsets();
    showPackings();
}

void TShimChart::showInfo()
{
    const calc::NumberFormat format = userNumberFormat();
    ui->lInfo->setText(partLine(m_page, format) + QStringLiteral(".\n") + limitLine(m_page, format));
}

void TShimChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showInfo();
        showOffsets();
        showPackings();
    }
    QDialog::changeEvent(event);
}

void TShimChart::RangeChange(QObject *) { showOffsets(); }

void TShimChart::showOffsets()
{
    const auto from = countIn(ui->eFrom->text()), to = countIn(ui->eTo->text()), step = countIn(ui->eStep->text());
    QString problem;
    if (!from || !to || !step)
        problem = tr("Give the first offset, the last and the step.");
    else if (*step <= 0)
        problem = tr("The step must be more than 0.");
    else if (*from > *to)
        problem = tr("The first offset must not be above the last.");
    else if (calc::rowCount({*from, *to, *step}) > calc::kMostChartRows)
        problem = tr("That range has more than %1 rows: make the step larger.")
                      .arg(QString::fromStdU16String(calc::wholeNumberText(calc::kMostChartRows, userNumberFormat())));
    ui->lRangeProblem->setText(problem);
    ui->lRangeProblem->setVisible(!problem.isEmpty());
    if (!problem.isEmpty())
        return; // the table keeps the last range that worked

    m_page.byOffset = calc::offsetChart(m_page.part(), {*from, *to, *step});
    fillTable(ui->tOffsets, offsetColumns(m_page.unitIndex), m_page.byOffset);
}

calc::Unit TShimChart::unit() const { return unitOf(m_page.unitIndex); }

std::vector<calc::TenThousandths> TShimChart::listedShims() const { return calc::thicknessesIn(m_stock, unit()); }

void TShimChart::showPackings()
{
    m_page.byPacking = calc::packingChart(m_page.part(), listedShims());
    fillTable(ui->tPackings, packingColumns(m_page.unitIndex), m_page.byPacking);
}

QString TShimChart::ShimStock() const
{
    if (!m_stockChanged)
        return m_storedStock;
    return QString::fromStdU16String(calc::shimStockText(m_stock, unit()));
}

void TShimChart::setShimStock(const QString &stored)
{
    // Read as it is written: a hand-edited or damaged entry (another
    // separator, no number, no thickness) is left out and the rest kept.
    auto stock = calc::readShimStock(stored.toStdU16String(), calc::kMostChartRows);
    if (!stock)
        return; // not a stock of ours: keep the one we have
    m_stock = std::move(*stock);
    m_storedStock = stored;
    m_stockChanged = false;
}

QString TShimChart::PdfFolder() const { return m_pdfFolder; }

void TShimChart::setPdfFolder(const QString &folder) { m_pdfFolder = folder; }

void TShimChart::saveSettings() { NiceSettings1->SaveSettings(); }

void TShimChart::bAddShimClick(QObject *)
{
    const auto shim = countIn(ui->eShim->text());
    if (!shim || *shim <= 0 || m_stock.size() >= calc::kMostChartRows)
        return;
    const std::vector<calc::TenThousandths> listed = listedShims();
    if (std::find(listed.begin(), listed.end(), *shim) != listed.end())
        return; // listed already: the stock stays as it is
    m_stock.push_back({unit(), *shim});
    std::stable_sort(m_stock.begin(), m_stock.end(), [this](const calc::StockShim &a, const calc::StockShim &b) {
        return calc::thicknessIn(a, unit()) < calc::thicknessIn(b, unit());
    }); // stored thinnest first, as listed
    m_stockChanged = true;
    showPackings();
    saveSettings();
}

void TShimChart::bRemoveShimClick(QObject *)
{
    const std::vector<calc::TenThousandths> listed = listedShims();
    std::set<calc::TenThousandths> removed;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (ui->tPackings->selectionModel()->isRowSelected(static_cast<int>(i), {}))
            removed.insert(listed[i]);
    }
    if (removed.empty())
        return;
    std::erase_if(
        m_stock, [&](const calc::StockShim &shim) { return removed.contains(calc::thicknessIn(shim, unit())); });
    m_stockChanged = true;
    showPackings();
    saveSettings();
}

void TShimChart::bCopyClick(QObject *)
{
    QGuiApplication::clipboard()->setText(chartAsTabSeparated(m_page, userNumberFormat()));
}

void TShimChart::bPrintClick(QObject *)
{
    printThroughDialog(this, windowTitle(),
        tr("No printer is installed. Save as PDF keeps the chart as a file to print elsewhere."),
        [this](QPagedPaintDevice &device) { printChart(device); });
}

void TShimChart::printChart(QPagedPaintDevice &device) const
{
    // Laid out on the page itself, in points, so the chart reads the same
    // on any page size and at any resolution.
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    QFont font = this->font();
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    document.setPageSize(device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    document.setHtml(chartAsHtml(m_page, userNumberFormat(), QDate::currentDate()));
    document.print(&device);
}

void TShimChart::bSavePdfClick(QObject *)
{
    //: The file name the PDF is first offered under
    const std::optional<QString> path = askPdfPath(this, m_pdfFolder, tr("Shim chart.pdf"));
    if (!path)
        return;
    saveAsPdf(*path, localPageSize());
    m_pdfFolder = QFileInfo(*path).absolutePath();
    saveSettings();
}

void TShimChart::saveAsPdf(const QString &path, const QPageSize &pageSize) const
{
    writePdf(path, pageSize, tr("Shim chart"), [this](QPagedPaintDevice &device) { printChart(device); });
}

QPageSize TShimChart::localPageSize() { return ui::localPageSize(); }

} // namespace kestrova::ui
