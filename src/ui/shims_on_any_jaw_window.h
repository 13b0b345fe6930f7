#pragma once

#include <chuck.h>
#include <store_locations.h>

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class ShimsOnAnyJaw;
}

namespace kestrova::settings {
class TNiceSettings;
}

namespace kestrova::ui {

class TDecimalEntry;

// A set-up to open the window with, in place of the entries remembered:
// the dial window's, when no shim under its one jaw gives the offset.
struct AnyJawSetUp {
    calc::TenThousandths offset = 0;
    calc::AngleCount toward = 0;
    calc::JawShims shimsInUse{};
    calc::TenThousandths reading = 0;
    calc::AngleCount highSpot = 0;
};

// Shims under any of the three jaws: for an offset in any direction, and
// from a dial reading with the shims in use, to true a part up or correct
// an offset. It takes the calculator's diameter, jaw width and unit; the
// shims follow every change of an entry, and a drawing of the chuck face
// shows them. The entries are remembered with the other settings, under a
// key of their own, when the window closes having changed them.
class TShimsOnAnyJaw : public QDialog {
    Q_OBJECT
    // The entries as stored: the unit's name, then the offset, the
    // direction, the three shims in use, the reading and the high spot,
    // '|' between them, each empty or a plain number with '.'.
    Q_PROPERTY(QString Entries READ Entries WRITE setEntries)

public:
    TShimsOnAnyJaw(const calc::PartInJaws &part, int unitIndex, const settings::StoreLocations &stores,
        const std::optional<AnyJawSetUp> &setUp = std::nullopt, QWidget *parent = nullptr);
    ~TShimsOnAnyJaw() override;

    QString Entries() const;
    void setEntries(const QString &stored);

    settings::TNiceSettings *NiceSettings1 = nullptr;

    // Handlers, named after the control and the event.
    void FormCreate(QObject *Sender);
    void EntryChange(QObject *Sender);
    void eReadingChange(QObject *Sender);
    void cbQuickActivated(QObject *Sender, int index);
    void bUseShownClick(QObject *Sender);
    void bCopyClick(QObject *Sender);
    void drawingDirectionClick(QObject *Sender, calc::AngleCount angle);
    void drawingHighSpotClick(QObject *Sender, calc::AngleCount angle);

    // Closing saves the entries the user changed.
    void done(int result) override;

private:
    // What the entries ask for, or what is missing or wrong.
    struct Question;
    Question question() const;
    void showShims();
    void applySetUp(const AnyJawSetUp &setUp);
    void setShimsInUse(const calc::JawShims &shims);
    std::array<TDecimalEntry *, 7> entries() const;
    QString length(calc::TenThousandths count) const;

    std::unique_ptr<Ui::ShimsOnAnyJaw> ui;
    calc::PartInJaws m_part;
    int m_unitIndex = 1;
    std::optional<calc::JawShims> m_shown; // the shims the window shows
    QString m_loadedEntries;
};

} // namespace kestrova::ui
