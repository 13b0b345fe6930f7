/*
 * Works out the shims to put under three chuck jaws from typed texts, and shows them as lengths,
 * blade stacks and a drawing. A change of an entry leads to showShims(), which has question() read
 * the texts afresh, sceneFor() start the drawing, the solver find the shims and showStacks() add
 * the blades. What that run leaves in m_shown, m_stacks, the labels and the drawing is what the
 * copy, card and use-shown actions read later, without solving again. Clicks and quick choices
 * only write text into an entry and so take the same path.
 */
#include "shims_on_any_jaw_window.h"

#include "chuck_drawing.h"
#include "event_guard.h"
#include "grow_to_fit.h"
#include "help.h"
#include "remembered_entry.h"
#include "stack_text.h"
#include "ui_shimsonanyjaw.h"
#include "user_number_format.h"
#include "window_angles.h"
#include "window_lengths.h"

#include <any_jaw_shims.h>
#include <extended.h>
#include <length_in_unit.h>
#include <length_text.h>
#include <nice_settings.h>
#include <shim_chart_store.h>

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QShortcut>
#include <QStringList>

namespace kestrova::ui {

using settings::userNumberFormat;

namespace {

// One degree in angle counts. The quick choices are multiples of it, and showQuickChoiceOf() finds
// the matching one by plain equality.
constexpr calc::AngleCount kDegree = calc::kFullTurn / 360;

// The quick choices: toward and away from each jaw.
struct QuickChoice {
    // The untranslated source text; retranslate() passes it through tr() each time, so a change of
    // language can redo it.
    const char *text;
    calc::AngleCount angle;
};
// Choice i sits at index i + 1 of the box, after the dash. The jaws stand at 0, 120 and 240
// degrees, and "away" is 180 further on: for jaw 3, 240 + 180 = 420, less a full turn is 60.
constexpr QuickChoice kQuickChoices[] = {
    {QT_TRANSLATE_NOOP("kestrova::ui::ShimsOnAnyJawWindow", "Away from jaw 1 (180\u00b0)"), 180 * kDegree},
    {QT_TRANSLATE_NOOP("kestrova::ui::ShimsOnAnyJawWindow", "Toward jaw 1 (0\u00b0)"), 0},
    {QT_TRANSLATE_NOOP("kestrova::ui::ShimsOnAnyJawWindow", "Away from jaw 2 (300\u00b0)"), 300 * kDegree},
    {QT_TRANSLATE_NOOP("kestrova::ui::ShimsOnAnyJawWindow", "Toward jaw 2 (120\u00b0)"), 120 * kDegree},
    {QT_TRANSLATE_NOOP("kestrova::ui::ShimsOnAnyJawWindow", "Away from jaw 3 (60\u00b0)"), 60 * kDegree},
    {QT_TRANSLATE_NOOP("kestrova::ui::ShimsOnAnyJawWindow", "Toward jaw 3 (240\u00b0)"), 240 * kDegree},
};

// The entries as remembered, each under its own name, in the order of entries().
struct Remembered {
    // Part of the settings key, as in "Offset.Value", so a renamed entry no longer finds its
    // stored value.
    const char *name;
    RememberedEntry::Kind kind;
};
// setEarlierEntries() reads the fields of the old stored text in this order too, so the order is
// tied to stored data as well as to entries().
constexpr Remembered kRemembered[] = {
    {"Offset", RememberedEntry::Kind::Length},
    {"Toward", RememberedEntry::Kind::Angle},
    {"ShimInUse1", RememberedEntry::Kind::Length},
    {"ShimInUse2", RememberedEntry::Kind::Length},
    {"ShimInUse3", RememberedEntry::Kind::Length},
    {"Reading", RememberedEntry::Kind::Length},
    {"HighSpot", RememberedEntry::Kind::Angle},
};

// Where half the dial's swing puts the part: toward the high spot. For the drawing.
calc::Point runningAt(calc::TenThousandths reading, calc::AngleCount highSpot)
{
    // A part off centre by some distance swings the dial by twice that. The cast comes before the
    // division so that an odd reading keeps its half: 25 counts give 12.5, not 12.
    const calc::Point direction = calc::directionOf(highSpot);
    const calc::Extended half = static_cast<calc::Extended>(reading) / 2;
    return {direction.x * half, direction.y * half};
}

} // namespace

// An empty missing is the sign that offset and toward may be used. highSpot and forTheOffset can
// hold a value even when something is missing, and callers rely on that.
struct ShimsOnAnyJawWindow::Question {
    QString missing; // what to ask for; empty when the shims can be worked out
    calc::TenThousandths offset = 0;
    calc::AngleCount toward = 0;
    // Kept apart from dial so that the drawing can mark the high spot while the rest of the
    // reading is still to be entered.
    std::optional<calc::AngleCount> highSpot;
    // Has a value only when the swing, the high spot and all three shims in use could be read.
    std::optional<calc::AnyJawReading> dial;
    // The shims the offset alone asks for, without a reading: 0 for no offset.
    std::optional<calc::JawShims> forTheOffset;
};

// The unit index is brought down to 0 for inches or 1 for millimetres. m_stock is loaded with
// m_unitIndex, which works because members are initialised in the order the class declares them
// and m_unitIndex comes first.
ShimsOnAnyJawWindow::ShimsOnAnyJawWindow(const calc::PartInJaws &part, int unitIndex,
    const settings::StoreLocations &stores, const std::optional<AnyJawSetUp> &setUp, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ShimsOnAnyJaw>()), m_part(part), m_unitIndex(unitIndex == 0 ? 0 : 1),
      m_stores(stores), m_stock(settings::storedShimStock(stores, unitOf(m_unitIndex)))
{
    ui->setupUi(this);
    scrollWhereTheScreenEnds(this);
    setObjectName(QStringLiteral("ShimsOnAnyJaw")); // the settings key

    // The dash at index 0 stands for a direction that is none of the quick choices. The others are
    // added without text, only with their angle as data; retranslate() names them, so it has to
    // run after this loop.
    ui->cbQuick->addItem(QStringLiteral("\u2014"));
    for (const QuickChoice &choice : kQuickChoices)
        ui->cbQuick->addItem(QString(), QVariant::fromValue(choice.angle));
    retranslate();

    const std::array<TDecimalEntry *, 7> all = entries();
    QStringList stored;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The window is the parent, so Qt deletes these objects with it; m_remembered only points
        // to them.
        m_remembered[i] =
            new RememberedEntry(QLatin1String(kRemembered[i].name), all[i], kRemembered[i].kind, m_unitIndex, this);
        stored << QStringLiteral("%1.Value").arg(QLatin1String(kRemembered[i].name));
    }
    ui->StackTolerance->setUnitIndex(m_unitIndex); // before its value is loaded
    stored << QStringLiteral("StackTolerance.Value");
    // Both loads use the same key and store and differ only in the properties they name.
    const auto settingsFor = [&](const QStringList &props) {
        auto *settings = new settings::TNiceSettings(this);
        settings->setStoredProps(props);
        settings->setRegKey(QStringLiteral("Software\\Kestrova"));
        settings->setStoreTarget(settings::TNiceSettings::stRegistry);
        settings->setStoreLocations(stores);
        return settings;
    };
    // Entries an earlier version kept in one value are read first, once:
    // the next save writes them one by one and leaves that value out.
    settingsFor({QStringLiteral("Entries")})->LoadSettings();
    // Loaded second, so that entries stored one by one take precedence over those from the single
    // text. m_settings is also what changeEvent() tests to know that the window is far enough
    // built to be redone.
    m_settings = settingsFor(stored);
    m_settings->LoadSettings();
    // Taken before a set-up is applied, so entries that a set-up changes differ from this list and
    // are saved on closing.
    m_loadedValues = rememberedValues();
    if (setUp)
        applySetUp(*setUp);
    // The change handlers are not in place yet, so the box has to be matched to the loaded
    // direction here.
    showQuickChoiceOf(ui->eToward->text());

    // Set only after loading and applySetUp(), so that filling the entries above does not solve
    // again for every text while the others are still old.
    for (TDecimalEntry *entry : all)
        entry->OnChange = [this, entry] { onEntryChanged(entry); };
    // These two replace the handlers the loop has just given the same entries, so they must stay
    // after it.
    ui->eReading->OnChange = [this] { onDialEntryChanged(ui->eReading); };
    ui->eHighSpot->OnChange = [this] { onDialEntryChanged(ui->eHighSpot); };
    // Qt emits activated only for a choice the user makes, not for setCurrentIndex(), so
    // showQuickChoiceOf() can move the box without coming back into onQuickChoice().
    connect(ui->cbQuick, &QComboBox::activated, this, [this](int index) { runGuarded([&] { onQuickChoice(index); }); });
    connect(ui->bUseShown, &QPushButton::clicked, this, [this] { runGuarded([&] { useShownShims(); }); });
    connect(ui->bCopy, &QPushButton::clicked, this, [this] { runGuarded([&] { copyToClipboard(); }); });
    connect(ui->bPrint, &QPushButton::clicked, this, [this] { runGuarded([&] { printCard(); }); });
    connect(ui->bSavePdf, &QPushButton::clicked, this, [this] { runGuarded([&] { saveCard(); }); });
    connect(ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
        [this] { runGuarded([this] { showHelp(); }); });
    ui->StackTolerance->OnChange = [this] { showShims(); };
    ui->drawing->OnDirectionClick = [this](calc::AngleCount angle) { setDirection(angle); };
    ui->drawing->OnHighSpotClick = [this](calc::AngleCount angle) { setHighSpot(angle); };
    // Nothing has triggered a solve so far, so the first answer is asked for here.
    showShims();
    ui->eOffset->setFocus(Qt::OtherFocusReason);
}

// The entries are child widgets, which QWidget's destructor deletes after this class's own members
// are gone. Without their handlers they cannot call into a window that is already half destroyed.
// The ui object still exists while this body runs, so entries() works.
ShimsOnAnyJawWindow::~ShimsOnAnyJawWindow()
{
    for (TDecimalEntry *entry : entries())
        entry->OnChange = nullptr;
    ui->StackTolerance->OnChange = nullptr;
}

void ShimsOnAnyJawWindow::showHelp() { openHelp(this, QString::fromUtf16(help_page::shimsOnAnyJaw)); }

// Sets the texts that carry values, the unit or the quick choices, which the form's own
// retranslateUi() cannot fill in.
void ShimsOnAnyJawWindow::retranslate()
{
    ui->lInfo->setText(tr("Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120\u00b0 "
                          "clockwise from jaw 1; angles run the same way from jaw 1.")
                           .arg(length(m_part.diameter), length(m_part.width)));
    const QString unit = unitNameOf(m_unitIndex);
    ui->lOffset->setText(tr("Offset (%1)").arg(unit));
    ui->lUsed->setText(tr("Shims in use (%1)").arg(unit));
    ui->lReading->setText(tr("Total swing (%1)").arg(unit));
    for (int i = 0; i < static_cast<int>(std::size(kQuickChoices)); ++i)
        ui->cbQuick->setItemText(i + 1, tr(kQuickChoices[i].text));
}

void ShimsOnAnyJawWindow::changeEvent(QEvent *event)
{
    // Another language chosen: the form's texts, the window's own, and the answer's words.
    if (event->type() == QEvent::LanguageChange && m_settings) {
        // The order matters: the form's texts go in first, then retranslate() puts the ones with
        // units and sizes over them, and showShims() builds the answer anew in the new language.
        ui->retranslateUi(this);
        retranslate();
        runGuarded([this] { showShims(); });
    }
    QDialog::changeEvent(event);
}

// Index i here, in kRemembered and in m_remembered means the same entry. A change of order has to
// be made in all of them.
std::array<TDecimalEntry *, 7> ShimsOnAnyJawWindow::entries() const
{
    return {ui->eOffset, ui->eToward, ui->eUsed1, ui->eUsed2, ui->eUsed3, ui->eReading, ui->eHighSpot};
}

// Used only to compare with m_loadedValues, so both lists must be built here, in the same order.
QStringList ShimsOnAnyJawWindow::rememberedValues() const
{
    QStringList values;
    for (const RememberedEntry *entry : m_remembered)
        values << entry->value();
    values << ui->StackTolerance->value();
    return values;
}

QString ShimsOnAnyJawWindow::length(calc::TenThousandths count) const
{
    return lengthWithMark(count, m_unitIndex, userNumberFormat());
}

// Reached through the Entries property while settings load. With a unit named U,
// "U|0.5|120|0|0|0|0.1|60" gives the offset "U:0.5", the direction "120" and the high spot "60". A
// text with another number of fields or an unknown unit leaves the entries as they are.
void ShimsOnAnyJawWindow::setEarlierEntries(const QString &stored)
{
    // The unit's name, then the seven entries, '|' between them.
    const QStringList fields = stored.split(QLatin1Char('|'));
    if (fields.size() != static_cast<qsizetype>(m_remembered.size()) + 1
        || !calc::unitNamed(fields.front().toStdU16String()))
        return; // not entries of ours
    for (std::size_t i = 0; i < m_remembered.size(); ++i) {
        const QString &field = fields[static_cast<qsizetype>(i) + 1];
        const bool isLength = kRemembered[i].kind == RememberedEntry::Kind::Length;
        // Only a length takes the unit in front. An empty length stays empty rather than becoming
        // a unit with no number.
        m_remembered[i]->setValue(isLength && !field.isEmpty() ? fields.front() + QLatin1Char(':') + field : field);
    }
}

// Zeros are written out as text too, so a set-up with a reading of 0 still counts as a dial
// reading given when question() looks at the entry.
void ShimsOnAnyJawWindow::applySetUp(const AnyJawSetUp &setUp)
{
    const calc::NumberFormat format = userNumberFormat();
    ui->eOffset->setText(lengthAlone(setUp.offset, format));
    ui->eToward->setText(angleText(setUp.toward, format));
    setShimsInUse(setUp.shimsInUse);
    ui->eReading->setText(lengthAlone(setUp.reading, format));
    ui->eHighSpot->setText(angleText(setUp.highSpot, format));
}

// Reads the texts and stops at the first thing that is missing, so the order of the checks decides
// which message the user sees. The high spot goes in before any check, for the drawing.
ShimsOnAnyJawWindow::Question ShimsOnAnyJawWindow::question() const
{
    const calc::NumberFormat format = userNumberFormat();
    Question asked;
    const auto offset = lengthInEntry(ui->eOffset->text(), format);
    const EnteredAngle toward = angleInEntry(ui->eToward->text(), format);
    const auto reading = lengthInEntry(ui->eReading->text(), format);
    const EnteredAngle highSpot = angleInEntry(ui->eHighSpot->text(), format);
    const std::optional<calc::TenThousandths> used[] = {lengthInEntry(ui->eUsed1->text(), format),
        lengthInEntry(ui->eUsed2->text(), format), lengthInEntry(ui->eUsed3->text(), format)};
    if (highSpot.isAngle())
        asked.highSpot = highSpot.angle;

    if (m_part.diameter <= 0) {
        asked.missing = tr("Enter the part's diameter and the jaw width in the calculator first.");
        return asked;
    }
    if (toward.status == EnteredAngle::Status::NotAnAngle || highSpot.status == EnteredAngle::Status::NotAnAngle) {
        asked.missing = tr("Angles are degrees from 0 to 360.");
        return asked;
    }
    // Done before the dial checks because onDialEntryChanged() needs these shims while the reading
    // is still incomplete. No offset, or 0, gives three zero shims; an offset without a direction
    // leaves this without a value.
    if (!offset || *offset == 0)
        asked.forTheOffset = calc::JawShims{};
    else if (toward.isAngle())
        asked.forTheOffset = calc::shimsToward(m_part, *offset, toward.angle);

    // Either one is enough to count as a dial reading begun, so a high spot alone leads to a
    // request for the swing. The text is tested rather than the parsed length, so a reading that
    // is no length is asked for again instead of being ignored.
    const bool dialGiven = !ui->eReading->text().isEmpty() || highSpot.isAngle();
    if (dialGiven) {
        if (!reading)
            asked.missing = tr("Enter the dial's total swing.");
        else if (!highSpot.isAngle())
            asked.missing = tr("Enter where the dial reads highest, in degrees or by clicking the part's rim on the "
                               "drawing.");
        else if (!used[0] || !used[1] || !used[2])
            asked.missing = tr("Enter the shims in use under each jaw (0 where there is none).");
        else
            asked.dial = calc::AnyJawReading{{*used[0], *used[1], *used[2]}, *reading, highSpot.angle};
        if (!asked.missing.isEmpty())
            return asked;
    }
    // An offset typed as 0 passes this check and asks for a centred part; only an entry that gives
    // no length is stopped.
    if (!offset && !dialGiven) {
        asked.missing = tr("Enter the offset and its direction, or a dial reading to true the part up.");
        return asked;
    }
    asked.offset = offset.value_or(0); // with a reading and no offset: true the part up
    if (asked.offset != 0 && !toward.isAngle()) {
        asked.missing =
            tr("Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.");
        return asked;
    }
    // Reached without a direction only when the offset is 0, where the direction makes no
    // difference.
    asked.toward = toward.isAngle() ? toward.angle : 0;
    return asked;
}

// Starts from zero shims without labels, which is what the drawing shows while something is
// missing. showShims() puts the found shims in, or takes these out, once there is an answer.
ChuckScene ShimsOnAnyJawWindow::sceneFor(const Question &asked) const
{
    ChuckScene scene;
    scene.part = m_part;
    scene.unitIndex = m_unitIndex;
    scene.shims = calc::JawShims{};
    scene.labelled = false;
    scene.highSpot = asked.highSpot;
    // The arrow shows an offset asked for; a part trued up has none.
    const EnteredAngle toward = angleInEntry(ui->eToward->text(), userNumberFormat());
    const auto offset = lengthInEntry(ui->eOffset->text(), userNumberFormat());
    // Read from the entries and not from the question, whose offset stays 0 until everything is
    // complete. The arrow therefore appears as soon as offset and direction are typed, even with a
    // dial reading half entered.
    if (toward.isAngle() && offset && *offset > 0)
        scene.direction = toward.angle;
    if (asked.missing.isEmpty())
        scene.centre = calc::offsetToward(asked.offset, asked.toward); // where the part is wanted
    if (asked.dial)
        scene.runningNow = runningAt(asked.dial->reading, asked.dial->highSpot);
    return scene;
}

// Clears the labels, m_shown and m_stacks before anything else, so that the early return for a
// missing entry leaves no earlier answer behind to be copied, printed or put in use.
void ShimsOnAnyJawWindow::showShims()
{
    using Outcome = calc::AnyJawShims::Outcome;
    const Question asked = question();
    QLabel *const shimLabels[] = {ui->lShim1, ui->lShim2, ui->lShim3};
    for (QLabel *label : shimLabels)
        label->clear();
    for (QLabel *label : {ui->lStack1, ui->lStack2, ui->lStack3, ui->lStacksGive})
        label->clear();
    ui->lMessage->setStyleSheet({});
    m_shown.reset();
    m_stacks.clear();

    ChuckScene scene = sceneFor(asked);
    if (!asked.missing.isEmpty()) {
        // The style was cleared above, so a request for an entry appears in the normal colour; red
        // is kept for outcomes that give no shims.
        ui->lMessage->setText(asked.missing);
        ui->drawing->setScene(scene);
        growToFitItsContents(this);
        return;
    }
    const calc::AnyJawShims found = calc::shimsOnAnyJaw(m_part, asked.offset, asked.toward, asked.dial);
    QString message;
    switch (found.outcome) {
    case Outcome::Shims:
        m_shown = found.shims;
        for (std::size_t i = 0; i < 3; ++i)
            shimLabels[i]->setText(length(found.shims[i]));
        scene.shims = found.shims;
        scene.labelled = true;
        // Fills m_stacks and marks the scene, so it has to come before the scene is handed to the
        // drawing below.
        showStacks(found, asked, scene);
        if (asked.dial)
            message = tr("With the dial's reading: the chuck's error taken off.");
        break;
    case Outcome::FallsThrough:
        // Four wordings: shims that meet or a part that falls out, each with or without a dial
        // reading. The jaw numbers are filled in first and take %1 and %2, the lowest marks left;
        // the texts then go in together in one call, so nothing inside them is taken for a mark.
        if (found.limit.why == calc::NotHeld::Why::ShimsMeet && asked.dial)
            //: Shims on any jaw, with a dial reading: two shims would overlap before the part is packed that far;
            //: %1 and %2 are jaw numbers
            message = tr("The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck's error "
                         "taken off, the part must be packed %3 toward %4\u00b0; the largest offset in that direction "
                         "before they meet: %5.")
                          .arg(found.limit.jaws[0])
                          .arg(found.limit.jaws[1])
                          .arg(length(found.offsetPackedFor), angleText(found.fallsThroughToward, userNumberFormat()),
                              length(found.largestOffset));
        else if (found.limit.why == calc::NotHeld::Why::ShimsMeet)
            //: Shims on any jaw: two shims would overlap before the part is packed that far; %1 and %2 are jaw
            //: numbers
            message = tr("The shims under jaws %1 and %2 would meet. The largest offset toward %3\u00b0 before they "
                         "meet: %4.")
                          .arg(found.limit.jaws[0])
                          .arg(found.limit.jaws[1])
                          .arg(angleText(found.fallsThroughToward, userNumberFormat()), length(found.largestOffset));
        else if (asked.dial)
            message = tr("The part would fall out between the jaws: to run where wanted, with the chuck's error "
                         "taken off, it must be packed %1 toward %2\u00b0; the largest offset in that direction that "
                         "still holds it: %3.")
                          .arg(length(found.offsetPackedFor), angleText(found.fallsThroughToward, userNumberFormat()),
                              length(found.largestOffset));
        else
            message = tr("The part would fall out between the jaws. The largest offset toward %1\u00b0 that still "
                         "holds it: %2.")
                          .arg(angleText(found.fallsThroughToward, userNumberFormat()), length(found.largestOffset));
        // No shims at all, as opposed to the three zero shims that sceneFor() starts with.
        scene.shims.reset();
        break;
    case Outcome::ShimsInUseFallThrough:
        message = tr("The shims in use would not hold the part: check them.");
        // The reading was taken with shims that would not hold the part, so neither the wanted
        // centre nor the running one is drawn.
        scene.centre = {};
        scene.runningNow.reset();
        break;
    }
    // Gives a dash to each jaw when the solver found no shims. With an entry missing this point is
    // not reached and the labels stay blank.
    for (QLabel *label : shimLabels) {
        if (label->text().isEmpty())
            label->setText(QStringLiteral("\u2014"));
    }
    if (found.outcome != Outcome::Shims)
        ui->lMessage->setStyleSheet(QStringLiteral("color: #a02020;"));
    ui->lMessage->setText(message);
    ui->drawing->setScene(scene);
    growToFitItsContents(this); // long stacks wrap over lines
}

// Runs only when shims were found. m_stacks gets one place for each jaw, and a place without a
// value means the drawer had too many combinations to search.
void ShimsOnAnyJawWindow::showStacks(const calc::AnyJawShims &found, const Question &asked, ChuckScene &scene)
{
    const calc::NumberFormat format = userNumberFormat();
    const std::optional<calc::LengthInUnit> within = ui->StackTolerance->within();
    m_stacks = within ? calc::stacksFromOneDrawer(found.shims, unitOf(m_unitIndex), m_stock, *within)
                      : calc::stacksFromOneDrawer(found.shims, unitOf(m_unitIndex), m_stock, std::nullopt);
    QLabel *const stackLabels[] = {ui->lStack1, ui->lStack2, ui->lStack3};
    // Starts at zero, so a jaw that needs no shim enters the reverse solve below as 0.
    calc::JawShims totals{};
    bool searched = true;
    for (std::size_t i = 0; i < 3; ++i) {
        if (found.shims[i] == 0)
            continue; // no shim, no stack
        if (!m_stacks[i]) {
            stackLabels[i]->setText(tr("Too many blades, too fine, to search through."));
            // The total for this jaw stays 0, which would put the centre in a false place, so the
            // sentence about the centre is left out. The loop still goes on to show the other
            // jaws' stacks.
            searched = false;
            continue;
        }
        totals[i] = m_stacks[i]->total;
        QString text = tr("%1 (%2)").arg(
            stackLine(*m_stacks[i], m_unitIndex, format), stackDistance(*m_stacks[i], within, m_unitIndex, format));
        // A second line, present only when the stack is too far from its shim.
        if (const QString miss = stackMissLine(*m_stacks[i], within.has_value(), m_unitIndex, format); !miss.isEmpty())
            text += QLatin1Char('\n') + miss;
        stackLabels[i]->setText(text);
    }
    if (!searched)
        return;
    // Where the stacks put the centre, by the reverse solve, and with a
    // reading the chuck's error on top: where the part will run.
    const std::optional<calc::Point> centre = calc::centreFor(m_part, totals);
    if (!centre) {
        ui->lStacksGive->setText(tr("The stacks would not hold the part."));
        return;
    }
    namespace ext = calc::ext;
    // With the stacks' centre at (100, 0) and a chuck error of (20, 50), the part runs at (120,
    // 50), an offset of 130. If (120, 0) was wanted, it misses by 50.
    const calc::Point runs{ext::add(centre->x, found.chuckError.x), ext::add(centre->y, found.chuckError.y)};
    const calc::Point wanted = calc::offsetToward(asked.offset, asked.toward);
    // Rounds to whole counts only at the end, after the square root, so the squares keep their
    // full precision.
    const auto lengthOf = [](calc::Extended x, calc::Extended y) {
        return ext::roundToCount(ext::sqrt(ext::add(ext::mul(x, x), ext::mul(y, y))));
    };
    ui->lStacksGive->setText(
        tr("The stacks put the part's centre at an offset of %1 toward %2\u00b0, %3 from where it was wanted.")
            .arg(length(lengthOf(runs.x, runs.y)), angleText(calc::angleOf(runs), format),
                length(lengthOf(ext::sub(runs.x, wanted.x), ext::sub(runs.y, wanted.y)))));
    scene.stacksPut = runs;
}

// Falls back to the dash when the text is no angle or matches none of the choices, so the box does
// not go on naming a direction that has been typed over.
void ShimsOnAnyJawWindow::showQuickChoiceOf(const QString &toward)
{
    const EnteredAngle angle = angleInEntry(toward, userNumberFormat());
    int index = 0;
    for (int i = 1; i < ui->cbQuick->count(); ++i) {
        if (angle.isAngle() && ui->cbQuick->itemData(i).value<calc::AngleCount>() == angle.angle)
            index = i;
    }
    ui->cbQuick->setCurrentIndex(index);
}

void ShimsOnAnyJawWindow::onEntryChanged(TDecimalEntry *entry)
{
    if (entry == ui->eToward)
        showQuickChoiceOf(entry->text());
    showShims();
}

// Fills the shims in use first and then solves, so that the answer already counts them. With no
// offset entered, typing a swing puts 0 under all three jaws.
void ShimsOnAnyJawWindow::onDialEntryChanged(TDecimalEntry *entry)
{
    // The dial is read with the offset's shims in: the shims in use start
    // as those, whichever of the reading and the high spot comes first.
    const bool noneInUse = ui->eUsed1->text().isEmpty() && ui->eUsed2->text().isEmpty() && ui->eUsed3->text().isEmpty();
    // Needs all three to be empty, so shims the user has typed are not overwritten, and clearing a
    // dial entry fills in nothing.
    if (!entry->text().isEmpty() && noneInUse) {
        if (const std::optional<calc::JawShims> shims = question().forTheOffset)
            setShimsInUse(*shims);
    }
    onEntryChanged(entry);
}

// Index 0 is the dash and leaves the direction alone. Otherwise the entry's own change handler
// solves again.
void ShimsOnAnyJawWindow::onQuickChoice(int index)
{
    if (index <= 0)
        return;
    ui->eToward->setText(angleText(ui->cbQuick->itemData(index).value<calc::AngleCount>(), userNumberFormat()));
}

// Works on a copy, because writing the first entry makes showShims() run and reset m_shown and
// m_stacks. For a shim of 1234 counts with a stack of 1230, 1230 is entered. With no shims shown,
// the three entries become 0.
void ShimsOnAnyJawWindow::useShownShims()
{
    // What goes under each jaw: the stack where one is shown, its total
    // rather than the shim it stands for, so that the next reading takes
    // none of the stack's distance for the chuck's error.
    calc::JawShims underTheJaws = m_shown.value_or(calc::JawShims{});
    // m_stacks is empty when no shims are shown, hence the second bound.
    for (std::size_t i = 0; i < underTheJaws.size() && i < m_stacks.size(); ++i) {
        if (underTheJaws[i] != 0 && m_stacks[i])
            underTheJaws[i] = m_stacks[i]->total;
    }
    setShimsInUse(underTheJaws);
}

// Each text can set off a new solve before the next is written, so the shims passed in must not be
// a reference into m_shown.
void ShimsOnAnyJawWindow::setShimsInUse(const calc::JawShims &shims)
{
    const calc::NumberFormat format = userNumberFormat();
    ui->eUsed1->setText(lengthAlone(shims[0], format));
    ui->eUsed2->setText(lengthAlone(shims[1], format));
    ui->eUsed3->setText(lengthAlone(shims[2], format));
}

// Takes the entries as typed and the answer as shown. Lines for an empty offset or reading are
// left out, and so are the jaws when there are no shims.
void ShimsOnAnyJawWindow::copyToClipboard()
{
    const calc::NumberFormat format = userNumberFormat();
    // An entry with its unit's mark, as the window reads it; a text that is no length as it stands.
    const auto withMark = [&](const TDecimalEntry *entry) {
        const auto count = lengthInEntry(entry->text(), format);
        return count ? length(*count) : entry->text();
    };
    QStringList lines{tr("Shims on any jaw"),
        tr("Part diameter %1, jaw width %2").arg(length(m_part.diameter), length(m_part.width))};
    if (!ui->eOffset->text().isEmpty())
        lines << tr("Offset %1 toward %2\u00b0").arg(withMark(ui->eOffset), ui->eToward->text());
    if (!ui->eReading->text().isEmpty())
        lines << tr("Dial reading %1, highest at %2\u00b0, shims in use %3, %4, %5")
                     .arg(withMark(ui->eReading), ui->eHighSpot->text(), withMark(ui->eUsed1), withMark(ui->eUsed2),
                         withMark(ui->eUsed3));
    if (m_shown) {
        for (std::size_t i = 0; i < 3; ++i)
            lines << tr("Jaw %1: %2").arg(i + 1).arg(length((*m_shown)[i]));
    }
    if (!ui->lMessage->text().isEmpty())
        lines << ui->lMessage->text();
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// Built from the same members and labels the window shows, so the card agrees with the screen.
// Nothing is solved again here.
SetUpCard ShimsOnAnyJawWindow::card() const
{
    const calc::NumberFormat format = userNumberFormat();
    // An entry with its unit's mark, as the window reads it; a text that is no length as it stands.
    const auto withMark = [&](const TDecimalEntry *entry) {
        const auto count = lengthInEntry(entry->text(), format);
        return count ? length(*count) : entry->text();
    };
    SetUpCard card;
    card.title = tr("Set-up card: shims on any jaw");
    card.part = cardPartLine(m_part, m_unitIndex, format);
    if (!ui->eOffset->text().isEmpty())
        card.asked << tr("Offset wanted %1 toward %2\u00b0 (from jaw 1, clockwise looking at the chuck face).")
                          .arg(withMark(ui->eOffset), ui->eToward->text());
    if (!ui->eReading->text().isEmpty())
        card.asked << tr("Dial reading %1, highest at %2\u00b0, with %3, %4 and %5 under jaws 1, 2 and 3.")
                          .arg(withMark(ui->eReading), ui->eHighSpot->text(), withMark(ui->eUsed1),
                              withMark(ui->eUsed2), withMark(ui->eUsed3));
    // A reading without an offset is how the user asks for a centred part, so the card says so in
    // words.
    if (ui->eOffset->text().isEmpty() && !ui->eReading->text().isEmpty())
        card.asked << tr("Wanted: the part trued up.");
    card.asked << stackChoiceLine(ui->StackTolerance->within(), format);
    card.drawing = ui->drawing->scene();
    if (m_shown) {
        for (std::size_t i = 0; i < 3; ++i) {
            // Starts as "no shim" with no distance, and a jaw whose shim is 0 keeps that; the
            // others have it replaced by their stack below.
            SetUpCard::Jaw jaw{tr("Jaw %1").arg(i + 1), length((*m_shown)[i]), tr("no shim"), {}};
            if (i < m_stacks.size() && (*m_shown)[i] != 0) {
                if (const std::optional<calc::Stack> &stack = m_stacks[i]) {
                    jaw.stack = stackLine(*stack, m_unitIndex, format);
                    jaw.distance = stackDistance(*stack, ui->StackTolerance->within(), m_unitIndex, format);
                } else {
                    jaw.stack = tr("Too many blades, too fine, to search through.");
                }
            }
            card.jaws.push_back(jaw);
        }
    }
    for (const QLabel *label : {ui->lStacksGive, ui->lMessage}) {
        if (!label->text().isEmpty())
            card.results << label->text();
    }
    return card;
}

void ShimsOnAnyJawWindow::printCard() { printSetUpCard(this, card()); }

void ShimsOnAnyJawWindow::saveCard() { saveSetUpCard(this, card(), m_stores); }

void ShimsOnAnyJawWindow::saveCardAsPdf(const QString &path, const QPageSize &pageSize) const
{
    writeSetUpCardPdf(card(), path, pageSize);
}

void ShimsOnAnyJawWindow::setDirection(calc::AngleCount angle)
{
    ui->eToward->setText(angleText(angle, userNumberFormat()));
}

void ShimsOnAnyJawWindow::setHighSpot(calc::AngleCount angle)
{
    ui->eHighSpot->setText(angleText(angle, userNumberFormat()));
}

// QDialog's accept() and reject() both come through here, so Escape saves changed entries just as
// the Close button does.
void ShimsOnAnyJawWindow::done(int result)
{
    if (rememberedValues() != m_loadedValues) {
        runGuarded([this] { m_settings->SaveSettings(); });
        // Brought up to date so that a second closing without further changes does not save again.
        m_loadedValues = rememberedValues();
    }
    QDialog::done(result);
}

} // namespace kestrova::ui
