#include "shim_chart_window.h"

#include "click_handler.h"
#include "event_guard.h"
#include "grow_to_fit.h"
#include "help.h"
#include "paper_output.h"
#include "stack_tolerance_choice.h"
#include "ui_shimchart.h"
#include "user_number_format.h"

#include <length_text.h>
#include <nice_settings.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <numeric>

namespace kestrova::ui {

using settings::userNumberFormat;

namespace {

// The chart's stacks straight from the drawer, within the tolerance in its own unit.
std::optional<calc::Stack> stackFromStock(calc::TenThousandths wanted, calc::Unit unit,
    std::span<const calc::StockShim> stock, const std::optional<calc::LengthInUnit> &within)
{
    return within ? calc::stackFor(wanted, unit, stock, *within) : calc::stackFor(wanted, unit, stock, std::nullopt);
}

constexpr int kReadablePage = 25; // rows the default step aims at

constexpr int kStackColumn = 3; // the offsets table's stack, then the offset it gives
// Stacks kept for packings met before; past this many the keeping starts over.
constexpr std::size_t kMostKeptStacks = 100'000;
// Stacks for the rows in view are worked out for this long at a time, then
// the window answers the user before it goes on.
constexpr qint64 kStacksAtOnceMs = 30;
// Copying or printing every row shows its progress once it has taken this long.
constexpr int kProgressAfterMs = 500;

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

// A cell's text, "falls through" set apart.
void setCellText(QTableWidgetItem *item, const QString &text)
{
    item->setText(text);
    QFont font = item->font();
    font.setItalic(text == fallsThroughText());
    item->setFont(font);
    if (text == fallsThroughText())
        item->setForeground(QColor(0xa0, 0x20, 0x20));
    else
        item->setData(Qt::ForegroundRole, QVariant());
}

// The cells right-aligned as numbers are, but for `textColumn`'s.
void fillTable(QTableWidget *table, const QStringList &header, std::size_t rows,
    const std::function<QStringList(std::size_t)> &cellsOf, int textColumn = -1)
{
    table->clear();
    table->setColumnCount(static_cast<int>(header.size()));
    table->setHorizontalHeaderLabels(header);
    table->setRowCount(static_cast<int>(rows));
    for (int r = 0; r < static_cast<int>(rows); ++r) {
        const QStringList cells = cellsOf(static_cast<std::size_t>(r));
        for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment((c == textColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            setCellText(item, cells[c]);
            table->setItem(r, c, item);
        }
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}

// A common set's name in the Start from menu: what it is, how many blades,
// the thinnest and the thickest.
QString setName(calc::CommonStock set, int unitIndex)
{
    const std::vector<calc::StockShim> stock = calc::commonStock(set, unitOf(unitIndex));
    const int count = static_cast<int>(stock.size());
    const auto blade = [](const calc::StockShim &shim) {
        return lengthWithMark(shim.count, shim.unit == calc::Unit::Inch ? 0 : 1, userNumberFormat());
    };
    const QString thinnest = blade(stock.front()), thickest = blade(stock.back()); // kept thinnest first
    // %n, the count, takes the plural form its number needs in each language.
    switch (set) {
    case calc::CommonStock::StartingFeelers:
        //: A common set in the Start from menu: how many blades, the thinnest and the thickest
        return TShimChart::tr("The first feeler set: %n blade(s), %1 to %2", nullptr, count).arg(thinnest, thickest);
    case calc::CommonStock::MetricFeelers:
        return TShimChart::tr("Metric feeler set: %n blade(s), %1 to %2", nullptr, count).arg(thinnest, thickest);
    case calc::CommonStock::InchFeelers:
        return TShimChart::tr("Inch feeler set: %n blade(s), %1 to %2", nullptr, count).arg(thinnest, thickest);
    case calc::CommonStock::GaugeBlocks:
        return TShimChart::tr("Metric gauge blocks: %n piece(s), %1 to %2", nullptr, count).arg(thinnest, thickest);
    }
    return {};
}

// The order the chart lists a stock in, and stores it: by exact thickness,
// whatever the unit; of two blades the same, the inch one first.
void sortThinnestFirst(std::vector<calc::StockShim> &stock)
{
    std::stable_sort(stock.begin(), stock.end(), [](const calc::StockShim &a, const calc::StockShim &b) {
        const std::int64_t aLength = calc::gridLength(a.count, a.unit), bLength = calc::gridLength(b.count, b.unit);
        return aLength != bLength ? aLength < bLength : a.unit < b.unit;
    });
}

int bladeCount(const std::vector<calc::StockShim> &stock)
{
    return std::accumulate(
        stock.begin(), stock.end(), 0, [](int sum, const calc::StockShim &shim) { return sum + shim.held; });
}

} // namespace

TShimChart::TShimChart(calc::TenThousandths diameter, calc::TenThousandths width, int unitIndex,
    const settings::StoreLocations &stores, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ShimChart>()), m_stackSource(stackFromStock)
{
    ui->setupUi(this);
    scrollWhereTheScreenEnds(this);
    m_moreStacksInView = new QTimer(this);
    m_moreStacksInView->setSingleShot(true);
    m_moreStacksInView->setInterval(0);
    connect(m_moreStacksInView, &QTimer::timeout, this, [this] { runGuarded([this] { showStacksInView(); }); });
    m_page.diameter = diameter;
    m_page.width = width;
    m_page.unitIndex = unitIndex == 0 ? 0 : 1;
    m_stock = calc::commonStock(calc::CommonStock::StartingFeelers, unit());

    NiceSettings1 = new settings::TNiceSettings(this);
    NiceSettings1->setObjectName(QStringLiteral("NiceSettings1"));
    NiceSettings1->setStoredProps(
        {QStringLiteral("ShimStock"), QStringLiteral("PdfFolder"), QStringLiteral("StackTolerance.Value")});
    NiceSettings1->setRegKey(QStringLiteral("Software\\Kestrova"));
    NiceSettings1->setStoreTarget(settings::TNiceSettings::stRegistry);
    NiceSettings1->setStoreLocations(stores);

    attachHandlers();
    FormCreate(this); // errors reach whoever opens the chart
    fitToScreen();
}

TShimChart::~TShimChart()
{
    ui->eFrom->OnChange = nullptr;
    ui->eTo->OnChange = nullptr;
    ui->eStep->OnChange = nullptr;
    ui->eShim->OnChange = nullptr;
    ui->StackTolerance->OnChange = nullptr;
    ui->tOffsets->viewport()->removeEventFilter(this);
    ui->tOffsets->verticalScrollBar()->disconnect(this);
}

void TShimChart::attachHandlers()
{
    attachClick(ui->bAddShim, this, &TShimChart::bAddShimClick);
    attachClick(ui->bSetHeld, this, &TShimChart::bSetHeldClick);
    attachClick(ui->bRemoveShim, this, &TShimChart::bRemoveShimClick);
    attachClick(ui->bCopy, this, &TShimChart::bCopyClick);
    attachClick(ui->bPrint, this, &TShimChart::bPrintClick);
    attachClick(ui->bSavePdf, this, &TShimChart::bSavePdfClick);
    connect(ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
        [this] { runGuarded([this] { FormHelp(this); }); });
    // Enter in the shim entry adds the shim (keyPressEvent); nowhere does it press another button.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    for (TDecimalEntry *entry : {ui->eFrom, ui->eTo, ui->eStep})
        entry->OnChange = [this, entry] { RangeChange(entry); };
    ui->eShim->OnChange = [this] { ShimChange(ui->eShim); };
    connect(ui->sHeld, &QSpinBox::valueChanged, this, [this] { runGuarded([this] { ShimChange(ui->sHeld); }); });

    auto *sets = new QMenu(ui->bStartFrom);
    sets->setObjectName(QStringLiteral("StartFromMenu"));
    const std::pair<calc::CommonStock, const char *> kSets[] = {
        {calc::CommonStock::StartingFeelers, "aStartingFeelers"}, {calc::CommonStock::MetricFeelers, "aMetricFeelers"},
        {calc::CommonStock::InchFeelers, "aInchFeelers"}, {calc::CommonStock::GaugeBlocks, "aGaugeBlocks"}};
    for (const auto &[set, name] : kSets) {
        QAction *action = sets->addAction(setName(set, m_page.unitIndex));
        action->setObjectName(QLatin1String(name));
        action->setData(static_cast<int>(set));
        connect(action, &QAction::triggered, this, [this, action] { runGuarded([&] { StartFromClick(action); }); });
    }
    ui->bStartFrom->setMenu(sets);
    ui->bStartFrom->setToolTip(tr("Replaces the stock with a common set; asks first"));
    ui->bAddShim->setToolTip(tr("Adds as many of the shim as given to those the stock holds"));
    ui->bSetHeld->setToolTip(tr("Makes the stock hold exactly as many of the shim as given"));

    ui->StackTolerance->OnChange = [this] { StackToleranceChange(ui->StackTolerance); };
    connect(ui->tOffsets->verticalScrollBar(), &QScrollBar::valueChanged, this,
        [this] { runGuarded([this] { showStacksInView(); }); });
    ui->tOffsets->viewport()->installEventFilter(this);
}

bool TShimChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->tOffsets->viewport() && event->type() == QEvent::Resize)
        runGuarded([this] { showStacksInView(); });
    return QDialog::eventFilter(watched, event);
}

void TShimChart::keyPressEvent(QKeyEvent *event)
{
    // The entries pass Enter on to their window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (focusWidget() == ui->eShim || focusWidget() == ui->sHeld)) {
        runGuarded([this] { bAddShimClick(ui->eShim); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TShimChart::FormHelp(QObject *) { openHelp(this, QString::fromUtf16(help_page::shimChart)); }

void TShimChart::FormCreate(QObject *)
{
    setObjectName(QStringLiteral("ShimChart"));         // the settings key
    ui->StackTolerance->setUnitIndex(m_page.unitIndex); // before its value is read
    NiceSettings1->LoadSettings();
    m_loadedTolerance = ui->StackTolerance->value();
    m_page.within = ui->StackTolerance->within();

    m_page.limit = calc::fallThroughLimit(m_page.part());
    showInfo();
    showStockProblem(QString());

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
        fitToScreen(); // the words of another language
    }
    QDialog::changeEvent(event);
}

void TShimChart::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Moved to another screen, or the screen's scale or free area changed,
    // the panes are placed for the room there.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &TShimChart::followScreen, Qt::UniqueConnection);
    followScreen(screen());
}

void TShimChart::followScreen(QScreen *now)
{
    if (m_screen != now) {
        if (m_screen != nullptr)
            m_screen->disconnect(this);
        m_screen = now;
        if (now != nullptr) {
            const auto refit = [this] { fitToScreen(); };
            connect(now, &QScreen::availableGeometryChanged, this, refit);
            connect(now, &QScreen::logicalDotsPerInchChanged, this, refit);
            connect(now, &QScreen::physicalDotsPerInchChanged, this, refit);
        }
    }
    fitToScreen();
}

void TShimChart::fitToScreen()
{
    placePanes();
    growToFitItsContents(this); // no larger than the screen, at any scale: past that the contents scroll
}

void TShimChart::placePanes()
{
    // The chart and the drawer side by side where the screen has the room
    // for both across, a scroll bar beside them; else the drawer goes under
    // the chart, where the height scrolls and the width need not. The order
    // of the controls, and so of Tab, is the same either way.
    QBoxLayout *panes = ui->chartsLayout;
    panes->setDirection(QBoxLayout::LeftToRight);
    QLayout *contents = ui->mainLayout;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    contents->activate();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (contents->totalMinimumSize().width() + scrollBar > roomOnScreen(this).width())
        panes->setDirection(QBoxLayout::TopToBottom);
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
        //: %1 is the most rows a chart has (10,000), written with the user's thousands separator; the plural
        //: form follows it
        problem = tr("That range has more than %1 row(s): make the step larger.", nullptr,
            static_cast<int>(calc::kMostChartRows))
                      .arg(QString::fromStdU16String(calc::wholeNumberText(calc::kMostChartRows, userNumberFormat())));
    ui->lRangeProblem->setText(problem);
    ui->lRangeProblem->setVisible(!problem.isEmpty());
    growToFitItsContents(this); // the table takes the line's room now, not once the window gets to it
    if (!problem.isEmpty())
        return; // the table keeps the last range that worked

    m_page.byOffset = calc::offsetChart(m_page.part(), {*from, *to, *step});
    m_page.stackByOffset.assign(m_page.byOffset.size(), std::nullopt);
    const calc::NumberFormat format = userNumberFormat();
    fillTable(
        ui->tOffsets, offsetColumns(m_page.unitIndex) + stackColumns(m_page.unitIndex), m_page.byOffset.size(),
        [&](std::size_t r) { return offsetRowCells(m_page, r, format); }, kStackColumn);
    // Each column of numbers as wide as the widest it holds, never narrower
    // than its title, whatever the language and the rows in view (the
    // numbers grow down the chart: the first row and the last say it); the
    // stack's takes the room left, so that the offset the stack gives is
    // always in view beside it. A stack longer than that room is shortened
    // in its middle, its total kept, and shown whole as the cell's tip.
    QTableWidget *table = ui->tOffsets;
    QHeaderView *header = table->horizontalHeader();
    header->setStretchLastSection(false);
    table->setTextElideMode(Qt::ElideMiddle);
    QFont italic = table->font();
    italic.setItalic(true);
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 4;
    const int fallsThrough = QFontMetrics(italic).horizontalAdvance(fallsThroughText()) + margins;
    const auto widestOf = [&](int column) {
        int widest = header->sectionSizeHint(column);
        for (const int r : {0, table->rowCount() - 1}) {
            const QString text = table->item(r, column)->text();
            widest = std::max(widest,
                text == fallsThroughText() ? fallsThrough : table->fontMetrics().horizontalAdvance(text) + margins);
        }
        return widest;
    };
    int columns = 0;
    for (int c = 0; c < table->columnCount(); ++c) {
        if (c == kStackColumn) {
            header->setSectionResizeMode(c, QHeaderView::Stretch);
            columns += header->sectionSizeHint(c);
            continue;
        }
        // The stack's offset is never far from the row's own, or falls through.
        const int width =
            c > kStackColumn ? std::max({header->sectionSizeHint(c), widestOf(0), fallsThrough}) : widestOf(c);
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        header->resizeSection(c, width);
        columns += width;
    }
    table->setMinimumWidth(columns + table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth());
    showStacksInView();
}

void TShimChart::StackToleranceChange(QObject *)
{
    m_page.within = ui->StackTolerance->within();
    restack();
}

StackFinding TShimChart::stackFor(calc::TenThousandths packing) const
{
    if (const auto kept = m_stacks.find(packing); kept != m_stacks.end())
        return kept->second;
    const calc::TenThousandths wanted = std::max<calc::TenThousandths>(packing, 0);
    StackFinding finding;
    finding.stack = m_stackSource(wanted, unit(), m_stock, m_page.within);
    if (finding.stack)
        finding.offset = calc::offsetFor(m_page.part(), finding.stack->total);
    if (m_stacks.size() >= kMostKeptStacks)
        m_stacks.clear();
    m_stacks.emplace(packing, finding);
    return finding;
}

void TShimChart::showStacksInView()
{
    QTableWidget *table = ui->tOffsets;
    const int rows = static_cast<int>(m_page.byOffset.size());
    if (rows == 0 || table->rowCount() != rows)
        return;
    // The rows the viewport shows, at least the first while it has no height.
    const int first = std::max(table->rowAt(0), 0);
    const int height = table->viewport()->height();
    int last = height > 0 ? table->rowAt(height - 1) : first;
    if (last < 0)
        last = rows - 1; // the rows end above the viewport's foot
    const calc::NumberFormat format = userNumberFormat();
    QElapsedTimer working;
    working.start();
    for (int r = first; r <= last; ++r) {
        const auto i = static_cast<std::size_t>(r);
        const calc::ChartRow &row = m_page.byOffset[i];
        if (m_page.stackByOffset[i] || !row.found)
            continue;
        if (working.hasExpired(kStacksAtOnceMs)) {
            m_moreStacksInView->start(); // the rest once the window has answered; those then in view
            return;
        }
        m_page.stackByOffset[i] = stackFor(row.found->length);
        const QStringList cells =
            stackCells(row, m_page.stackByOffset[i], m_page.unitIndex, m_page.within.has_value(), format);
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            setCellText(table->item(r, kStackColumn + c), cells[c]);
        table->item(r, kStackColumn)->setToolTip(cells.constFirst()); // whole, where the cell is too narrow
    }
}

void TShimChart::restack()
{
    m_stacks.clear();
    QTableWidget *table = ui->tOffsets;
    for (std::size_t i = 0; i < m_page.stackByOffset.size(); ++i) {
        if (!m_page.stackByOffset[i])
            continue;
        m_page.stackByOffset[i].reset();
        for (int c = kStackColumn; c < table->columnCount(); ++c)
            setCellText(table->item(static_cast<int>(i), c), QString());
        table->item(static_cast<int>(i), kStackColumn)->setToolTip(QString());
    }
    showStacksInView();
}

void TShimChart::stockEdited()
{
    m_stockChanged = true;
    showPackings();
    restack();
    saveSettings();
}

bool TShimChart::workOutEveryRow()
{
    // Room to keep every row's stack, so that none is worked out twice.
    if (m_stacks.size() + m_page.byOffset.size() > kMostKeptStacks)
        m_stacks.clear();
    std::vector<calc::TenThousandths> missing; // each packing without its stack, once
    for (std::size_t i = 0; i < m_page.byOffset.size(); ++i) {
        const calc::ChartRow &row = m_page.byOffset[i];
        if (!m_page.stackByOffset[i] && row.found && !m_stacks.contains(row.found->length))
            missing.push_back(row.found->length);
    }
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    if (missing.empty())
        return true;

    // The dialog (its Cancel in Qt's own words) keeps the window answering
    // between stacks, and shows itself only when the work takes a while.
    QProgressDialog progress(this);
    progress.setObjectName(QStringLiteral("StacksProgress"));
    progress.setWindowTitle(windowTitle());
    //: Shown while Copy, Print or Save as PDF works out the stacks of a long shim chart
    progress.setLabelText(tr("Working out the stack of blades for each row\u2026"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kProgressAfterMs);
    progress.setRange(0, static_cast<int>(missing.size()));
    for (std::size_t i = 0; i < missing.size(); ++i) {
        progress.setValue(static_cast<int>(i));
        if (progress.wasCanceled())
            return false;
        stackFor(missing[i]);
    }
    progress.setValue(progress.maximum());
    return true;
}

void TShimChart::setStackSource(StackSource source)
{
    m_stackSource = std::move(source);
    restack();
}

ChartPage TShimChart::wholePage() const
{
    // Thousands of rows from a deep stock take a while: the cursor says so.
    struct WaitCursor {
        WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
        ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
        WaitCursor(const WaitCursor &) = delete;
        WaitCursor &operator=(const WaitCursor &) = delete;
    } waiting;
    ChartPage page = m_page;
    for (std::size_t i = 0; i < page.byOffset.size(); ++i) {
        if (!page.stackByOffset[i] && page.byOffset[i].found)
            page.stackByOffset[i] = stackFor(page.byOffset[i].found->length);
    }
    return page;
}

calc::Unit TShimChart::unit() const { return unitOf(m_page.unitIndex); }

void TShimChart::showPackings()
{
    // A row for each blade, as exact as a count of the chart's unit: a
    // 0.500 mm blade in an inch chart is 0.0197", beside a 0.020" one.
    std::vector<calc::TenThousandths> packings;
    for (const calc::StockShim &shim : m_stock)
        packings.push_back(calc::countOfGrid(calc::gridLength(shim.count, shim.unit), unit()));
    m_page.byPacking = calc::packingChart(m_page.part(), packings);
    m_page.bladeByPacking = m_stock;
    const calc::NumberFormat format = userNumberFormat();
    fillTable(ui->tPackings, packingColumns(m_page.unitIndex) << heldColumn(), m_page.byPacking.size(),
        [&](std::size_t r) { return packingRowCells(m_page, r, format); });
    // Each column as wide as its title and numbers (a long title in another
    // language widens its column rather than being cut).
    ui->tPackings->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // And the table as wide as its columns, with room for the scroll bar a
    // full drawer brings: the offsets chart beside it gives the room, so
    // the count held is never scrolled out of view.
    const QAbstractItemView *view = ui->tPackings;
    int columns = 0;
    for (int c = 0; c < ui->tPackings->columnCount(); ++c)
        columns += std::max(ui->tPackings->horizontalHeader()->sectionSizeHint(c), view->sizeHintForColumn(c));
    ui->tPackings->setMinimumWidth(
        columns + ui->tPackings->verticalScrollBar()->sizeHint().width() + 2 * ui->tPackings->frameWidth());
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
    sortThinnestFirst(m_stock);
    m_storedStock = stored;
    m_stockChanged = false;
}

QString TShimChart::PdfFolder() const { return m_pdfFolder; }

void TShimChart::setPdfFolder(const QString &folder) { m_pdfFolder = folder; }

void TShimChart::saveSettings() { NiceSettings1->SaveSettings(); }

void TShimChart::showStockProblem(const QString &problem)
{
    ui->lStockProblem->setText(problem);
    ui->lStockProblem->setVisible(!problem.isEmpty());
    growToFitItsContents(this);
}

void TShimChart::ShimChange(QObject *) { showStockProblem(QString()); }

void TShimChart::bAddShimClick(QObject *) { changeHeld(calc::addToStock); }

void TShimChart::bSetHeldClick(QObject *) { changeHeld(calc::setHeldInStock); }

void TShimChart::changeHeld(StockChanger change)
{
    const auto thickness = countIn(ui->eShim->text());
    if (!thickness || *thickness <= 0) {
        //: Under the shim entry when Add is pressed with no thickness, or 0, in it
        showStockProblem(tr("Give the shim's thickness, more than 0, to add it."));
        return;
    }
    // The blade typed is of the chart's unit: another unit's blade that
    // shows the same (0.500 mm as 0.020") is another blade.
    const calc::StockShim shim{unit(), *thickness, ui->sHeld->value()};
    const calc::StockChange changed = change(m_stock, shim, calc::kMostChartRows);
    const QString blade = lengthWithMark(shim.count, m_page.unitIndex, userNumberFormat());
    switch (changed.outcome) {
    case calc::StockChange::Outcome::Done: break;
    case calc::StockChange::Outcome::HeldAlready:
        //: Under the shim entry when Set count asks for as many as are held already: "0.050mm × 2", as the
        //: × box beside the entry counts
        showStockProblem(tr("The stock holds %1 \u00d7 %2 already.").arg(blade).arg(changed.held));
        return;
    case calc::StockChange::Outcome::TooMany:
        //: Under the shim entry when Add would make more of one shim than a stock holds: "0.050mm × 1000", then 999
        showStockProblem(tr("That would make %1 \u00d7 %2: a stock holds at most %3 of one shim.")
                             .arg(blade)
                             .arg(changed.held)
                             .arg(calc::kMostOfABlade));
        return;
    case calc::StockChange::Outcome::Full:
        //: Under the shim entry when Add is pressed with the stock full; %1 is how many shims it holds
        showStockProblem(
            tr("The stock holds %1 different shims, as many as a chart lists: remove one first.")
                .arg(QString::fromStdU16String(calc::wholeNumberText(calc::kMostChartRows, userNumberFormat()))));
        return;
    }
    sortThinnestFirst(m_stock);
    showStockProblem(QString());
    stockEdited();
}

void TShimChart::bRemoveShimClick(QObject *)
{
    // The rows are the stock's blades, in order: exactly the blades selected go.
    std::vector<calc::StockShim> kept;
    for (std::size_t i = 0; i < m_stock.size(); ++i) {
        if (!ui->tPackings->selectionModel()->isRowSelected(static_cast<int>(i), {}))
            kept.push_back(m_stock[i]);
    }
    if (kept.size() == m_stock.size()) {
        //: Under the shim entry when Remove is pressed with no row of the table selected
        showStockProblem(tr("Select the shims to remove in the table first."));
        return;
    }
    m_stock = std::move(kept);
    showStockProblem(QString());
    stockEdited();
}

void TShimChart::StartFromClick(QObject *Sender)
{
    const auto *action = qobject_cast<const QAction *>(Sender);
    if (action == nullptr)
        return;
    const auto set = static_cast<calc::CommonStock>(action->data().toInt());
    std::vector<calc::StockShim> stock = calc::commonStock(set, unit());
    sortThinnestFirst(stock);
    if (stock == m_stock)
        return; // the stock is that set already
    if (!m_stock.empty()) {
        // Nothing the user stored goes by a slip of the mouse.
        const QString question =
            tr("Replace your stock of %n blade(s) with this set?\n%1", nullptr, bladeCount(m_stock))
                .arg(setName(set, m_page.unitIndex));
        if (QMessageBox::question(
                this, tr("Start from a set"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return;
    }
    m_stock = std::move(stock);
    stockEdited();
}

void TShimChart::done(int result)
{
    if (ui->StackTolerance->value() != m_loadedTolerance) {
        runGuarded([this] { saveSettings(); });
        m_loadedTolerance = ui->StackTolerance->value();
    }
    QDialog::done(result);
}

void TShimChart::bCopyClick(QObject *)
{
    // Cancelled, the clipboard keeps what it held.
    if (!workOutEveryRow())
        return;
    QGuiApplication::clipboard()->setText(chartAsTabSeparated(wholePage(), userNumberFormat()));
}

void TShimChart::bPrintClick(QObject *)
{
    printThroughDialog(this, windowTitle(),
        tr("No printer is installed. Save as PDF keeps the chart as a file to print elsewhere."),
        [this](QPagedPaintDevice &device) {
            // Cancelled while the stacks are worked out, no page is started; while
            // the pages are, the print job is aborted.
            return workOutEveryRow() && printChart(device);
        });
}

bool TShimChart::printChart(QPagedPaintDevice &device)
{
    // Laid out on the page itself, in points, so the chart reads the same
    // on any page size and at any resolution.
    QFont font = this->font();
    font.setPointSizeF(10);
    return printTablesShowingProgress(
        this, device, chartAsHtml(wholePage(), userNumberFormat(), QDate::currentDate()), font);
}

void TShimChart::bSavePdfClick(QObject *)
{
    //: The file name the PDF is first offered under
    const std::optional<QString> path = askPdfPath(this, m_pdfFolder, tr("Shim chart.pdf"));
    if (!path || !workOutEveryRow()) // cancelled, no file is written
        return;
    if (!saveAsPdf(*path, localPageSize()))
        return; // cancelled while the pages were painted: the file is as it was
    m_pdfFolder = QFileInfo(*path).absolutePath();
    saveSettings();
}

bool TShimChart::saveAsPdf(const QString &path, const QPageSize &pageSize)
{
    return writePdf(path, pageSize, tr("Shim chart"), [this](QPagedPaintDevice &device) { return printChart(device); });
}

QPageSize TShimChart::localPageSize() { return ui::localPageSize(); }

} // namespace kestrova::ui
