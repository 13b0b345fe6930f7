/*
 * Ties a tick box, a number entry and a unit box together and turns what they show into a
 * tolerance or a settings text, and back. The controls themselves hold the state: within() and
 * value() read them afresh at each call, and setValue() writes them. A change made by the user
 * ends in notify(), which runs OnChange.
 */
#include "stack_tolerance_choice.h"

#include "decimal_entry.h"
#include "event_guard.h"
#include "user_number_format.h"
#include "window_lengths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QSignalBlocker>

namespace kestrova::ui {

namespace {

const QString kNearest = QStringLiteral("nearest");
const QString kWithin = QStringLiteral("within");

} // namespace

StackToleranceChoice::StackToleranceChoice(QWidget *parent)
    : QWidget(parent), m_within(new QCheckBox(this)), m_tolerance(new TDecimalEntry(this)), m_unit(new QComboBox(this))
{
    m_within->setObjectName(QStringLiteral("cbWithin"));
    m_tolerance->setObjectName(QStringLiteral("eTolerance"));
    m_tolerance->setKeepsEmpty(true);
    m_tolerance->setMaximumWidth(90);
    m_unit->setObjectName(QStringLiteral("cbToleranceUnit"));
    m_unit->addItems({unitNameOf(0), unitNameOf(1)});
    m_unit->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_within);
    layout->addWidget(m_tolerance);
    layout->addWidget(m_unit);
    layout->addStretch(1);
    // Focus given to the row as a whole lands on the tick box, the one control that can be used
    // from the start.
    setFocusProxy(m_within);
    // Done before the signals are connected, so that filling the controls for the first time calls
    // nobody.
    setUnitIndex(1);
    retranslate();
    connect(m_within, &QCheckBox::toggled, this, [this] {
        m_tolerance->setEnabled(m_within->isChecked());
        m_unit->setEnabled(m_within->isChecked());
        runGuarded([this] { notify(); });
    });
    // Set by hand, since toggled comes only with a change and the box starts unticked.
    m_tolerance->setEnabled(false);
    m_unit->setEnabled(false);
    m_tolerance->OnChange = [this] { notify(); };
    // The number stays as typed: the unit says what it is in.
    connect(m_unit, &QComboBox::currentIndexChanged, this, [this] { runGuarded([this] { notify(); }); });
}

void StackToleranceChoice::setUnitIndex(int unitIndex)
{
    // Without the blocker the new index would reach notify(), as if the user had picked another
    // unit.
    const QSignalBlocker quiet(m_unit);
    m_unit->setCurrentIndex(unitIndex == 0 ? 0 : 1);
}

calc::Unit StackToleranceChoice::toleranceUnit() const { return unitOf(m_unit->currentIndex()); }

std::optional<calc::LengthInUnit> StackToleranceChoice::within() const
{
    if (!m_within->isChecked())
        return std::nullopt;
    const std::optional<calc::TenThousandths> count = lengthInEntry(m_tolerance->text(), settings::userNumberFormat());
    // A ticked box with text that does not read as a length gives the same answer as an unticked
    // one.
    if (!count)
        return std::nullopt;
    return calc::LengthInUnit{toleranceUnit(), *count};
}

// The tolerance is written even when the box is unticked, so "nearest mm:0.010" brings the number
// back for later use. An entry that does not read leaves the choice and its trailing space,
// "within ".
QString StackToleranceChoice::value() const
{
    QString tolerance;
    if (const auto count = lengthInEntry(m_tolerance->text(), settings::userNumberFormat()))
        tolerance = QString::fromStdU16String(calc::storedLengthText({toleranceUnit(), *count}));
    return (m_within->isChecked() ? kWithin : kNearest) + QLatin1Char(' ') + tolerance;
}

void StackToleranceChoice::setValue(const QString &stored)
{
    const qsizetype space = stored.indexOf(QLatin1Char(' '));
    // Without a space indexOf gives -1, and left(-1) returns the whole text, so a bare "nearest"
    // is accepted too and empties the tolerance.
    const QString choice = stored.left(space);
    if (choice != kWithin && choice != kNearest)
        return; // not a value of ours
    const std::optional<calc::LengthInUnit> tolerance =
        space < 0 ? std::nullopt : calc::readStoredLength(stored.mid(space + 1).toStdU16String());
    // When no tolerance can be read the unit stays as it was and only the entry is emptied.
    if (tolerance) {
        const QSignalBlocker quiet(m_unit); // the entry's change below tells of both
        m_unit->setCurrentIndex(tolerance->unit == calc::Unit::Inch ? 0 : 1);
    }
    m_tolerance->setText(tolerance ? lengthAlone(tolerance->count, settings::userNumberFormat()) : QString());
    // Sends toggled only if the tick really changes; the handler then enables or disables the
    // entry and the unit box to match.
    m_within->setChecked(choice == kWithin);
}

void StackToleranceChoice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Renames the unit items in place instead of refilling the box, so the chosen index stays and
// currentIndexChanged is not sent.
void StackToleranceChoice::retranslate()
{
    m_within->setText(tr("Stacks within"));
    m_within->setToolTip(tr("Unticked, each stack is the nearest the shim; ticked, the fewest blades within the "
                            "tolerance"));
    m_within->setAccessibleName(tr("Stacks within a tolerance"));
    m_tolerance->setAccessibleName(tr("Tolerance of a stack"));
    //: Beside the tolerance of a stack: the unit it is typed in, inch or mm, whatever the window's unit
    m_unit->setAccessibleName(tr("Unit of the tolerance"));
    //: The tooltip of the unit beside the tolerance of a stack
    m_unit->setToolTip(tr("The unit the tolerance is in, whatever the window's unit"));
    // The unit box names the units in the window's language.
    m_unit->setItemText(0, unitNameOf(0));
    m_unit->setItemText(1, unitNameOf(1));
}

void StackToleranceChoice::notify()
{
    // OnChange is empty until an owner sets it, and calling an empty std::function throws.
    if (OnChange)
        OnChange();
}

} // namespace kestrova::ui
