#pragma once

#include <tenthousandths.h>

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace kestrova::ui {

class RememberedEntry;
class TDecimalEntry;

// How a shim's stack of blades is chosen: the nearest the shim, or, with
// "Within" ticked and a tolerance entered, the fewest blades within it.
// Its Value is what the settings keep: "nearest" or "within", a space and
// the tolerance as a RememberedEntry keeps a length ("within mm:0.010"),
// so the tolerance comes back digit for digit in either unit.
class StackToleranceChoice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Value READ value WRITE setValue)

public:
    explicit StackToleranceChoice(QWidget *parent = nullptr);

    // The unit the tolerance is entered in (0 inch, 1 mm); set before the value.
    void setUnitIndex(int unitIndex);

    // The tolerance as a count of the unit; nothing for the nearest stack
    // (also while "Within" is ticked and no tolerance is entered).
    std::optional<calc::TenThousandths> within() const;

    QString value() const;
    void setValue(const QString &stored);

    // Runs after every change of the choice or the tolerance.
    std::function<void()> OnChange;

    QCheckBox *withinBox() const { return m_within; }
    TDecimalEntry *toleranceEntry() const { return m_tolerance; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void notify();

    QCheckBox *m_within;
    TDecimalEntry *m_tolerance;
    QLabel *m_unit;
    RememberedEntry *m_remembered = nullptr;
    int m_unitIndex = 1;
};

} // namespace kestrova::ui
