#pragma once

#include "set_up_card.h"

#include <any_jaw_shims.h>
#include <chuck.h>
#include <shim_stack.h>
#include <shim_stock.h>
#include <store_locations.h>

#include <QDialog>
#include <QPageSize>

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class ShimsOnAnyJaw;
}

namespace kestrova::settings {
class TNiceSettings;
}

namespace kestrova::ui {

class RememberedEntry;
class TDecimalEntry;
struct ChuckScene;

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
// shows them. Each shim comes with its stack of blades, all from one
// drawer (the user's stock, as the shim chart keeps it), and the window
// says where the stacks put the part's centre; the drawing marks it. The
// entries and how the stacks are chosen are remembered with the other
// settings, under a key of their own, when the window closes having
// changed them. A set-up card of it all prints or goes to a PDF.
class ShimsOnAnyJawWindow : public QDialog {
    Q_OBJECT
    // The entries as an earlier version stored them, in one text: read
    // once, never written (the entries are stored one by one now).
    Q_PROPERTY(QString Entries READ earlierEntries WRITE setEarlierEntries)

public:
    ShimsOnAnyJawWindow(const calc::PartInJaws &part, int unitIndex, const settings::StoreLocations &stores,
        const std::optional<AnyJawSetUp> &setUp = std::nullopt, QWidget *parent = nullptr);
    ~ShimsOnAnyJawWindow() override;

    // Closing saves the entries the user changed.
    void done(int result) override;

    // The set-up card for the entries as they are, and the card written as
    // a PDF in one step (std::runtime_error on failure).
    SetUpCard card() const;
    void saveCardAsPdf(const QString &path, const QPageSize &pageSize) const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // What the entries ask for, or what is missing or wrong.
    struct Question;
    Question question() const;

    void onEntryChanged(TDecimalEntry *entry);
    void onDialEntryChanged(TDecimalEntry *entry);
    void onQuickChoice(int index);
    void useShownShims();
    void copyToClipboard();
    void showHelp(); // F1: the window's page of the guide
    void setDirection(calc::AngleCount angle);
    void setHighSpot(calc::AngleCount angle);

    void showShims();
    // The shims' stacks from one drawer and where they put the part's
    // centre, the chuck's error added; marked on the scene.
    void showStacks(const calc::AnyJawShims &found, const Question &asked, ChuckScene &scene);
    void printCard();
    void saveCard();
    ChuckScene sceneFor(const Question &asked) const;
    void showQuickChoiceOf(const QString &toward);
    void applySetUp(const AnyJawSetUp &setUp);
    void setShimsInUse(const calc::JawShims &shims);
    std::array<TDecimalEntry *, 7> entries() const;
    QStringList rememberedValues() const;
    QString length(calc::TenThousandths count) const;

    QString earlierEntries() const { return {}; }
    void setEarlierEntries(const QString &stored);

    std::unique_ptr<Ui::ShimsOnAnyJaw> ui;
    settings::TNiceSettings *m_settings = nullptr;
    std::array<RememberedEntry *, 7> m_remembered{};
    calc::PartInJaws m_part;
    int m_unitIndex = 1;
    std::optional<calc::JawShims> m_shown; // the shims the window shows
    settings::StoreLocations m_stores;
    std::vector<calc::StockShim> m_stock;
    std::vector<std::optional<calc::Stack>> m_stacks; // for the shims shown, jaw by jaw
    QStringList m_loadedValues;
};

} // namespace kestrova::ui
