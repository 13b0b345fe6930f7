/*
 * Translates between the text in an entry, written in the user's number format, and the stored
 * text, which has a fixed format. setValue remembers the length it read and the text it showed for
 * it; value compares against both.
 */
#include "remembered_entry.h"

#include "decimal_entry.h"
#include "user_number_format.h"
#include "window_angles.h"
#include "window_lengths.h"

namespace kestrova::ui {

using settings::userNumberFormat;

RememberedEntry::RememberedEntry(const QString &name, TDecimalEntry *entry, Kind kind, int unitIndex, QObject *parent)
    : QObject(parent), m_entry(entry), m_kind(kind), m_unitIndex(unitIndex)
{
    setObjectName(name);
}

QString RememberedEntry::value() const
{
    const QString text = m_entry->text();
    if (m_kind == Kind::Angle) {
        const EnteredAngle angle = angleInEntry(text, userNumberFormat());
        return angle.isAngle() ? angleText(angle.angle, calc::kPointFormat) : QString();
    }
    // Reading the shown text back would lose digits: "mm:2.000" shows as 0.0787 in an inch window,
    // which is 1.999 mm.
    if (m_kept && text == m_shownAsKept)
        return QString::fromStdU16String(calc::storedLengthText(*m_kept));
    const auto count = lengthInEntry(text, userNumberFormat());
    if (!count)
        return {};
    return QString::fromStdU16String(calc::storedLengthText({unitOf(m_unitIndex), *count}));
}

void RememberedEntry::setValue(const QString &stored)
{
    // Dropped before the early returns, or a length from an earlier call could still be matched by
    // text typed later.
    m_kept.reset();
    if (m_kind == Kind::Angle) {
        const EnteredAngle angle = angleInEntry(stored, calc::kPointFormat);
        m_entry->setText(angle.isAngle() ? angleText(angle.angle, userNumberFormat()) : QString());
        return;
    }
    const std::optional<calc::LengthInUnit> length = calc::readStoredLength(stored.toStdU16String());
    if (!length) {
        m_entry->setText(QString());
        return;
    }
    m_entry->setText(lengthAlone(calc::countIn(*length, unitOf(m_unitIndex)), userNumberFormat()));
    m_kept = length;
    m_shownAsKept = m_entry->text();
}

} // namespace kestrova::ui
