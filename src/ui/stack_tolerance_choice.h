#pragma once

#include <length_in_unit.h>

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;

namespace kestrova::ui {

class TDecimalEntry;

// How a shim's stack of blades is chosen: the nearest the shim, or, with
// "Within" ticked and a tolerance entered, the fewest blades within it.
// The tolerance has a unit of its own beside it, the window's to start
// with: one kept in mm is shown and used as it is in an inch window
// (0.010 mm, which no three decimals of inch could show). Its Value is
// what the settings keep: "nearest" or "within", a space and the
// tolerance as a stored length ("within mm:0.010"), empty for none.
class StackToleranceChoice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Value READ value WRITE setValue)

public:
    explicit StackToleranceChoice(QWidget *parent = nullptr);

    // The window's unit (0 inch, 1 mm), the tolerance's until one is read
    // in another; set before the value.
    void setUnitIndex(int unitIndex);

    // The tolerance in its own unit; nothing for the nearest stack (also
    // while "Within" is ticked and no tolerance is entered).
    std::optional<calc::LengthInUnit> within() const;

    QString value() const;
    void setValue(const QString &stored);

    // Runs after every change of the choice, the tolerance or its unit.
    std::function<void()> OnChange;

    QCheckBox *withinBox() const { return m_within; }
    TDecimalEntry *toleranceEntry() const { return m_tolerance; }
    QComboBox *unitBox() const { return m_unit; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void notify();
    calc::Unit toleranceUnit() const;

    QCheckBox *m_within;
    TDecimalEntry *m_tolerance;
    QComboBox *m_unit; // by unit index: inch, mm
};

} // namespace kestrova::ui
