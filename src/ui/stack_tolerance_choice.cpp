#include "stack_tolerance_choice.h"

#include "decimal_entry.h"
#include "event_guard.h"
#include "remembered_entry.h"
#include "user_number_format.h"
#include "window_lengths.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace kestrova::ui {

namespace {

const QString kNearest = QStringLiteral("nearest");
const QString kWithin = QStringLiteral("within");

} // namespace

StackToleranceChoice::StackToleranceChoice(QWidget *parent)
    : QWidget(parent), m_within(new QCheckBox(this)), m_tolerance(new TDecimalEntry(this)), m_unit(new QLabel(this))
{
    m_within->setObjectName(QStringLiteral("cbWithin"));
    m_tolerance->setObjectName(QStringLiteral("eTolerance"));
    m_tolerance->setKeepsEmpty(true);
    m_tolerance->setMaximumWidth(90);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_within);
    layout->addWidget(m_tolerance);
    layout->addWidget(m_unit);
    layout->addStretch(1);
    setFocusProxy(m_within);
    setUnitIndex(1);
    retranslate();
    connect(m_within, &QCheckBox::toggled, this, [this] {
        m_tolerance->setEnabled(m_within->isChecked());
        runGuarded([this] { notify(); });
    });
    m_tolerance->setEnabled(false);
    m_tolerance->OnChange = [this] { notify(); };
}

void StackToleranceChoice::setUnitIndex(int unitIndex)
{
    m_unitIndex = unitIndex == 0 ? 0 : 1;
    m_unit->setText(unitNameOf(m_unitIndex));
    delete m_remembered;
    m_remembered =
        new RememberedEntry(QStringLiteral("Tolerance"), m_tolerance, RememberedEntry::Kind::Length, m_unitIndex, this);
}

std::optional<calc::TenThousandths> StackToleranceChoice::within() const
{
    if (!m_within->isChecked())
        return std::nullopt;
    return lengthInEntry(m_tolerance->text(), settings::userNumberFormat());
}

QString StackToleranceChoice::value() const
{
    return (m_within->isChecked() ? kWithin : kNearest) + QLatin1Char(' ') + m_remembered->value();
}

void StackToleranceChoice::setValue(const QString &stored)
{
    const qsizetype space = stored.indexOf(QLatin1Char(' '));
    const QString choice = stored.left(space);
    if (choice != kWithin && choice != kNearest)
        return; // not a value of ours
    m_remembered->setValue(space < 0 ? QString() : stored.mid(space + 1));
    m_within->setChecked(choice == kWithin);
}

void StackToleranceChoice::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void StackToleranceChoice::retranslate()
{
    m_within->setText(tr("Stacks within"));
    m_within->setToolTip(tr("Unticked, each stack is the nearest the shim; ticked, the fewest blades within the "
                            "tolerance"));
    m_within->setAccessibleName(tr("Stacks within a tolerance"));
    m_tolerance->setAccessibleName(tr("Tolerance of a stack"));
    m_unit->setText(unitNameOf(m_unitIndex));
}

void StackToleranceChoice::notify()
{
    if (OnChange)
        OnChange();
}

} // namespace kestrova::ui
