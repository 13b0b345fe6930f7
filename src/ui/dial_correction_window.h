#pragma once

#include <packing.h>

#include <QDialog>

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

private:
    void showCorrection();
    QString length(calc::TenThousandths count) const;

    std::unique_ptr<Ui::DialCorrection> ui;
    calc::PartInJaws m_part;
    calc::TenThousandths m_wantedOffset = 0;
    int m_unitIndex = 1;
    std::optional<calc::TenThousandths> m_shimUsed;
};

} // namespace kestrova::ui
