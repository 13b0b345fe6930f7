#pragma once

#include <length_in_unit.h>

#include <QObject>
#include <QString>

#include <optional>

namespace kestrova::ui {

class TDecimalEntry;

// One entry of a window as the settings keep it, under a name of its own
// so that adding an entry shifts no other: its Value is a length in the
// unit it was entered in ("mm:2.000") or an angle in degrees ("45.000"),
// empty for an empty entry. A length shown converted into the window's
// unit is stored again as it was read, digit for digit, until the user
// changes it.
class RememberedEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Value READ value WRITE setValue)

public:
    enum class Kind { Length, Angle };
    RememberedEntry(const QString &name, TDecimalEntry *entry, Kind kind, int unitIndex, QObject *parent);

    QString value() const;
    // Shows the stored value in the entry; one that is not of ours leaves it empty.
    void setValue(const QString &stored);

private:
    TDecimalEntry *m_entry;
    Kind m_kind;
    int m_unitIndex;
    std::optional<calc::LengthInUnit> m_kept; // as read, while the entry still shows it
    QString m_shownAsKept;
};

} // namespace kestrova::ui
