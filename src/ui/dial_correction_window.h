#pragma once

#include "shims_on_any_jaw_window.h"

#include <dial_correction.h>

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class DialCorrection;
}

namespace kestrova::ui {

// The last step at the lathe: with the shim in, a dial indicator on the
// part gives its total swing, and the window answers which shim to use
// instead. It takes the calculator's diameter, jaw width, offset and unit;
// the shim used starts as the calculator's result when there is one. The
// answer follows every change of the two entries.
class TDialCorrection : public QDialog {
    Q_OBJECT

public:
    TDialCorrection(const calc::PartInJaws &part, calc::TenThousandths wantedOffset, int unitIndex,
        std::optional<calc::TenThousandths> shimUsed, QWidget *parent = nullptr);
    ~TDialCorrection() override;

    // Handlers, named after the control and the event.
    void FormCreate(QObject *Sender);
    void eShimUsedChange(QObject *Sender);
    void eReadingChange(QObject *Sender);
    void bAnyJawClick(QObject *Sender);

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
    QString length(calc::TenThousandths count) const;

    std::unique_ptr<Ui::DialCorrection> ui;
    calc::PartInJaws m_part;
    calc::TenThousandths m_wantedOffset = 0;
    int m_unitIndex = 1;
    std::optional<calc::TenThousandths> m_shimUsed;
    std::optional<AnyJawSetUp> m_otherJaws; // the set-up bAnyJaw opens
};

} // namespace kestrova::ui
