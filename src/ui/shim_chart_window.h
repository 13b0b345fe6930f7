#pragma once

#include "chart_page.h"

#include <shim_stock.h>
#include <stock_counts.h>

#include <QDialog>
#include <QPageSize>

class QPagedPaintDevice;
class QScreen;
class QTimer;

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

namespace Ui {
class ShimChart;
}

namespace kestrova::settings {
class TNiceSettings;
struct StoreLocations;
} // namespace kestrova::settings

namespace kestrova::ui {

// The shim chart: for the calculator's diameter, jaw width and unit, the
// packing for a range of offsets and the offset for each shim of the
// user's own stock, with the swing diameter and the fall-through limit.
// The shim stock is remembered with the other settings, under its own key.
class TShimChart : public QDialog {
    Q_OBJECT
    // The shim stock as stored (shim_stock.h): "mm:0.050;0.100",
    // "inch:0.002;0.005" or both, three decimals with '.', whatever the
    // locale. Until the user adds or removes a shim it is the text read,
    // unchanged, so that a save of the other settings writes it as it was.
    Q_PROPERTY(QString ShimStock READ ShimStock WRITE setShimStock)
    // The folder a chart was last saved to as a PDF; empty until then.
    Q_PROPERTY(QString PdfFolder READ PdfFolder WRITE setPdfFolder)

public:
    TShimChart(calc::TenThousandths diameter, calc::TenThousandths width, int unitIndex,
        const settings::StoreLocations &stores, QWidget *parent = nullptr);
    ~TShimChart() override;

    QString ShimStock() const;
    void setShimStock(const QString &stored);
    QString PdfFolder() const;
    void setPdfFolder(const QString &folder);

    settings::TNiceSettings *NiceSettings1 = nullptr;

    // Handlers, named after the control and the event.
    void FormCreate(QObject *Sender);
    void RangeChange(QObject *Sender);
    void ShimChange(QObject *Sender);
    void bAddShimClick(QObject *Sender);
    void bSetHeldClick(QObject *Sender);
    void bRemoveShimClick(QObject *Sender);
    void StartFromClick(QObject *Sender); // Sender: the menu's action for a set
    void StackToleranceChange(QObject *Sender);
    void bCopyClick(QObject *Sender);
    void bPrintClick(QObject *Sender);
    void bSavePdfClick(QObject *Sender);
    void FormHelp(QObject *Sender); // F1: the chart's page of the guide

    // Where every stack of the chart comes from, called in this one place:
    // calc::stackFor, or in a test a source that counts or takes its time.
    // Setting it starts the stacks over.
    using StackSource = std::function<std::optional<calc::Stack>(calc::TenThousandths wanted, calc::Unit unit,
        std::span<const calc::StockShim> stock, const std::optional<calc::LengthInUnit> &within)>;
    void setStackSource(StackSource source);

    // Writes the printed chart as a PDF in one step: the file is either
    // complete or left as it was, as it is when the user cancels (then
    // false). Raises std::runtime_error on failure.
    bool saveAsPdf(const QString &path, const QPageSize &pageSize);

    // The page size for the user's locale: Letter where paper is US Letter, A4 elsewhere.
    static QPageSize localPageSize();

    const ChartPage &page() const { return m_page; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void attachHandlers();
    // The panes placed for the room on the window's screen, then the window
    // fitted to its contents there.
    void fitToScreen();
    void placePanes();
    void followScreen(QScreen *now); // the screen the window is on, and whose changes it follows: fitted to it
    // The part, the jaws and the limit above the tables.
    void showInfo();
    void showOffsets();
    void showPackings();
    // What stopped the last Add, Set count or Remove, under the shim entry; empty hides it.
    void showStockProblem(const QString &problem);
    // Add and Set count: the shim typed, as many as given, added to the
    // stock or held exactly so; a change refused says why.
    using StockChanger = calc::StockChange (*)(std::vector<calc::StockShim> &, const calc::StockShim &, std::size_t);
    void changeHeld(StockChanger change);
    void saveSettings();
    // False when the user cancels: the device is to drop what it has.
    bool printChart(QPagedPaintDevice &device);
    // Stacks: worked out for the offset rows in view, as the table scrolls
    // and the window grows, a few at a time so the window keeps answering;
    // for every row before the chart is copied or printed, under a
    // progress dialog with Cancel. Each packing's stack is kept until the
    // stock or the tolerance changes.
    void stockEdited();
    void restack();
    void showStacksInView();
    // Every row's stack worked out and kept, showing progress where it
    // takes a while; false when the user cancels.
    bool workOutEveryRow();
    StackFinding stackFor(calc::TenThousandths packing) const;
    ChartPage wholePage() const;

    std::unique_ptr<Ui::ShimChart> ui;
    ChartPage m_page;
    calc::Unit unit() const;

    // Each blade in the unit it was entered in, thinnest first: the packing table's rows.
    std::vector<calc::StockShim> m_stock;
    QString m_storedStock; // as read; empty when none was
    bool m_stockChanged = false;
    QString m_pdfFolder;
    QString m_loadedTolerance; // the tolerance choice as loaded or last saved
    mutable std::unordered_map<calc::TenThousandths, StackFinding> m_stacks; // by packing
    StackSource m_stackSource;
    QScreen *m_screen = nullptr;
    QTimer *m_moreStacksInView = nullptr; // goes on with the rows in view after the window has answered
};

} // namespace kestrova::ui
