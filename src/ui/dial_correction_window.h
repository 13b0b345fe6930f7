#pragma once

#include "shims_on_any_jaw_window.h"

#include "set_up_card.h"

#include <dial_correction.h>
#include <shim_stack.h>
#include <shim_stock.h>
#include <store_locations.h>

#include <QDialog>
#include <QPageSize>

class QPagedPaintDevice;

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class DialCorrection;
}

namespace kestrova::settings {
class TNiceSettings;
}

namespace kestrova::ui {

// The last step at the lathe: with the shim in, a dial indicator on the
// part gives its total swing, and the window answers which shim to use
// instead. It takes the calculator's diameter, jaw width, offset and unit;
// the shim used starts as the calculator's result when there is one. The
// answer follows every change of the two entries. Under the shim to use
// stands its stack of blades from the user's stock (the shim chart's), and
// where that stack puts the part; how the stack is chosen is remembered
// under the window's own key. A set-up card of it all prints or goes to a
// PDF.
class TDialCorrection : public QDialog {
    Q_OBJECT

public:
    TDialCorrection(const calc::PartInJaws &part, calc::TenThousandths wantedOffset, int unitIndex,
        std::optional<calc::TenThousandths> shimUsed, const settings::StoreLocations &stores,
        QWidget *parent = nullptr);
    ~TDialCorrection() override;

    // Closing saves how the stack is chosen, when the user changed it.
    void done(int result) override;

    // The set-up card for the entries as they are, and the card written as
    // a PDF in one step (std::runtime_error on failure).
    SetUpCard card() const;
    void saveCardAsPdf(const QString &path, const QPageSize &pageSize) const;

    // Handlers, named after the control and the event.
    void FormCreate(QObject *Sender);
    void eShimUsedChange(QObject *Sender);
    void eReadingChange(QObject *Sender);
    void bAnyJawClick(QObject *Sender);
    void bPrintClick(QObject *Sender);
    void bSavePdfClick(QObject *Sender);
    void FormHelp(QObject *Sender); // F1: the window's page of the guide

    // Opens the shims-on-any-jaw window with this reading filled in, where
    // no shim under this jaw gives the offset and the other two jaws can.
    std::function<void(const AnyJawSetUp &)> OpenShimsOnAnyJaw;

protected:
    void changeEvent(QEvent *event) override;

private:
    // The texts above the entries, which name the part and the unit.
    void showTexts();
    void showCorrection();
    // The labels and the set-up the button opens, for the entries as they are.
    void describeCorrection();
    // The line asking to check the set-up, under a reading that cannot be.
    void showReadingDoubt();
    // The stack for the shim to use, and the sentence on what it gives.
    void describeStack(const calc::DialCorrection &found);
    // The large answer where no shim under this jaw gives the offset, and why.
    QString noShimWorks(const calc::DialCorrection &found) const;
    QString length(calc::TenThousandths count) const;

    std::unique_ptr<Ui::DialCorrection> ui;
    calc::PartInJaws m_part;
    calc::TenThousandths m_wantedOffset = 0;
    int m_unitIndex = 1;
    std::optional<calc::TenThousandths> m_shimUsed;
    std::optional<AnyJawSetUp> m_otherJaws; // the set-up bAnyJaw opens

    settings::StoreLocations m_stores;
    settings::TNiceSettings *m_settings = nullptr;
    QString m_loadedTolerance;
    std::vector<calc::StockShim> m_stock;
    // What the card shows: the answer for the entries as they are.
    std::optional<calc::DialCorrection> m_found;
    std::optional<calc::Stack> m_stack;
    std::optional<calc::TenThousandths> m_stackOffset; // what the stack gives, without the chuck's error
};

} // namespace kestrova::ui
