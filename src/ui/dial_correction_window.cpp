/*
 * Works out which shim should replace the one in use, from that shim and the dial's reading, and
 * keeps the labels, the blade stack and the set-up card in step with the entries. After
 * construction, a change in either entry or in the stack choice runs showCorrection, which
 * recalculates through describeCorrection and, when there is a shim to use, describeStack. These
 * leave their results in m_found, m_stack, m_stackOffset and m_otherJaws. The doubt line, the
 * any-jaw button and the card read those members, so describeCorrection has to run before them.
 */
#include "dial_correction_window.h"

#include "click_handler.h"
#include "grow_to_fit.h"
#include "help.h"
#include "message_boxes.h"
#include "stack_text.h"
#include "ui_dialcorrection.h"
#include "user_number_format.h"
#include "window_lengths.h"

#include <dial_correction.h>
#include <length_text.h>
#include <nice_settings.h>
#include <shim_chart_store.h>

#include <QPushButton>
#include <QShortcut>

namespace kestrova::ui {

using settings::userNumberFormat;

// Any unit index other than 0 is stored as 1, so the rest of the window deals with two units only.
TDialCorrection::TDialCorrection(const calc::PartInJaws &part, calc::TenThousandths wantedOffset, int unitIndex,
    std::optional<calc::TenThousandths> shimUsed, const settings::StoreLocations &stores, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::DialCorrection>()), m_part(part), m_wantedOffset(wantedOffset),
      m_unitIndex(unitIndex == 0 ? 0 : 1), m_shimUsed(shimUsed), m_stores(stores)
{
    ui->setupUi(this);
    ui->lShimToUse->setWordWrap(true); // "No shim under this jaw works: ..." in any language
    scrollWhereTheScreenEnds(this);
    setObjectName(QStringLiteral("DialCorrection")); // the settings key
    connect(ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
    attachClick(ui->bAnyJaw, this, &TDialCorrection::bAnyJawClick);
    attachClick(ui->bPrint, this, &TDialCorrection::bPrintClick);
    attachClick(ui->bSavePdf, this, &TDialCorrection::bSavePdfClick);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
        [this] { runGuarded([this] { FormHelp(this); }); });

    // The stock is read once, and describeStack searches this copy; blades changed elsewhere while
    // the window is open do not reach it.
    m_stock = settings::storedShimStock(stores, unitOf(m_unitIndex));
    ui->StackTolerance->setUnitIndex(m_unitIndex);
    // The window is the parent and deletes this object, hence the plain pointer. The stored
    // property, key, target and locations are all set before LoadSettings, which needs them to
    // find the value.
    m_settings = new settings::TNiceSettings(this);
    m_settings->setStoredProps({QStringLiteral("StackTolerance.Value")});
    m_settings->setRegKey(QStringLiteral("Software\\Kestrova"));
    m_settings->setStoreTarget(settings::TNiceSettings::stRegistry);
    m_settings->setStoreLocations(stores);
    m_settings->LoadSettings();
    // Taken after loading, so that done() can tell a choice the user changed from one that was
    // merely loaded.
    m_loadedTolerance = ui->StackTolerance->value();

    // Runs after the stack choice is loaded, so the first answer already uses it, and before the
    // handlers are attached, so filling in the shim used does not set off a calculation of its
    // own.
    FormCreate(this); // errors reach whoever opens the window
    ui->eShimUsed->OnChange = [this] { eShimUsedChange(ui->eShimUsed); };
    ui->eReading->OnChange = [this] { eReadingChange(ui->eReading); };
    ui->StackTolerance->OnChange = [this] { showCorrection(); };
    ui->eReading->setFocus(Qt::OtherFocusReason);
}

// The entries are child widgets, which the QWidget base destroys only after ui and the other
// members are gone. An entry that re-renders its text on the way would run its handler on those
// destroyed members, so the handlers are detached first.
TDialCorrection::~TDialCorrection()
{
    ui->eShimUsed->OnChange = nullptr;
    ui->eReading->OnChange = nullptr;
    ui->StackTolerance->OnChange = nullptr;
}

// QDialog's accept and reject both come through here, so each way of closing saves the choice.
// Saving comes before QDialog::done, which hides the window, emits finished and, under
// WA_DeleteOnClose, has it deleted.
void TDialCorrection::done(int result)
{
    if (ui->StackTolerance->value() != m_loadedTolerance) {
        runGuarded([this] { m_settings->SaveSettings(); });
        // Moves the mark along, so closing the same window again without another change writes
        // nothing.
        m_loadedTolerance = ui->StackTolerance->value();
    }
    QDialog::done(result);
}

QString TDialCorrection::length(calc::TenThousandths count) const
{
    return lengthWithMark(count, m_unitIndex, userNumberFormat());
}

void TDialCorrection::FormHelp(QObject *) { openHelp(this, QString::fromUtf16(help_page::dialCorrection)); }

void TDialCorrection::FormCreate(QObject *)
{
    showTexts();
    // Tests whether a shim was passed, not its value: a shim of 0 is filled in as a length, and
    // only a missing one leaves the entry alone.
    if (m_shimUsed)
        ui->eShimUsed->setText(QString::fromStdU16String(calc::plainLengthText(*m_shimUsed, userNumberFormat())));
    showCorrection();
}

void TDialCorrection::showTexts()
{
    ui->lInfo->setText(tr("Part diameter %1, jaw width %2.\nOffset wanted %3.")
                           .arg(length(m_part.diameter), length(m_part.width), length(m_wantedOffset)));
    const QString unit = unitNameOf(m_unitIndex);
    ui->lShimUsed->setText(tr("Shim used (%1)").arg(unit));
    //: The dial indicator's total swing (total indicator reading) over a turn of the chuck
    ui->lReading->setText(tr("Dial reading, total swing (%1)").arg(unit));
}

void TDialCorrection::changeEvent(QEvent *event)
{
    // retranslateUi puts the form's own texts back, so the texts that name the part and unit must
    // follow it. describeCorrection rebuilds the answer in the new language before
    // showReadingDoubt reads m_found. The any-jaw button keeps its visibility, which depends on
    // the figures and not on the words.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showTexts();
        describeCorrection();
        showReadingDoubt();
        growToFitItsContents(this); // the words of another language
    }
    QDialog::changeEvent(event);
}

void TDialCorrection::eShimUsedChange(QObject *) { showCorrection(); }

void TDialCorrection::eReadingChange(QObject *) { showCorrection(); }

void TDialCorrection::bAnyJawClick(QObject *)
{
    // The button is shown only when both are there, but OpenShimsOnAnyJaw is public and may be
    // cleared later, and calling an empty std::function throws.
    if (m_otherJaws && OpenShimsOnAnyJaw)
        OpenShimsOnAnyJaw(*m_otherJaws);
}

void TDialCorrection::showCorrection()
{
    describeCorrection();
    showReadingDoubt();
    // Set once, not hidden and shown again: hiding the button as the focus
    // moves to it (the reading re-renders when Tab leaves it) would send
    // the focus past it.
    ui->bAnyJaw->setVisible(m_otherJaws.has_value() && OpenShimsOnAnyJaw);
    growToFitItsContents(this); // a long stack wraps over lines
}

void TDialCorrection::describeCorrection()
{
    using Outcome = calc::DialCorrection::Outcome;
    // All results are cleared before anything is worked out, because the return for a missing
    // entry and the outcomes without a shim leave some of them unset. Otherwise the card or the
    // any-jaw button could use an answer to earlier figures.
    ui->lOffsetNow->clear();
    ui->lChuckError->clear();
    ui->lShimToUse->clear();
    ui->lReason->setStyleSheet({});
    m_otherJaws.reset();
    ui->lStack->clear();
    ui->lStackGives->clear();
    m_found.reset();
    m_stack.reset();
    m_stackOffset.reset();

    // An empty entry is not given yet, while 0.000 is a length: the part runs true.
    const auto shimUsed = lengthInEntry(ui->eShimUsed->text(), userNumberFormat());
    const auto reading = lengthInEntry(ui->eReading->text(), userNumberFormat());
    if (!shimUsed || !reading) {
        ui->lReason->setText(!shimUsed && !reading ? tr("Enter the shim used and the dial's total swing.")
                : !shimUsed                        ? tr("Enter the shim used.")
                                                   : tr("Enter the dial's total swing."));
        return;
    }
    const calc::DialCorrection found = calc::correctFromDial(m_part, {m_wantedOffset, *shimUsed, *reading});
    // The figures as shown add up: the offset the part runs at less the
    // shim's own offset is the error.
    ui->lOffsetNow->setText(length(found.shown.runsAt));
    // In that case the label stays empty from the clearing above, and card() puts a dash in its
    // place.
    if (found.outcome != Outcome::ShimUsedFallsThrough) // no error without the shim's own offset
        ui->lChuckError->setText(length(found.shown.chuckError));
    QString reason;
    switch (found.outcome) {
    case Outcome::UseShim:
        reason = tr("That shim packs for an offset of %1; with the chuck's error the part runs at %2.")
                     .arg(length(found.shown.packedFor), length(m_wantedOffset));
        break;
    case Outcome::KeepShim: reason = tr("The reading gives the offset wanted: keep the shim."); break;
    case Outcome::NoShimNeeded:
        reason = tr("The chuck's error alone gives the offset wanted: no shim is needed.");
        break;
    case Outcome::NoShimGivesIt:
        // With no shim in, the offset the part runs at is the chuck's error itself, so the second
        // wording can quote runsAt where the first quotes chuckError.
        if (*shimUsed != 0)
            reason = tr("Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further "
                        "than the %2 wanted: no shim under this jaw can give the offset.")
                         .arg(length(found.shown.chuckError), length(m_wantedOffset));
        else
            reason = tr("With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be "
                        "packed, further than the %2 wanted: no shim under that jaw can give the offset.")
                         .arg(length(found.shown.runsAt), length(m_wantedOffset));
        // The array counts jaws from 0, so [1] and [2] are jaws 2 and 3; jaw 1 is the one this
        // window packs.
        if (const auto &other = found.onTheOtherJaws) {
            reason += QLatin1Char('\n')
                + (*shimUsed != 0 ? tr("Take the shim out and put %1 under jaw 2 and %2 under jaw 3.")
                                  : tr("Put %1 under jaw 2 and %2 under jaw 3."))
                      .arg(length((*other)[1]), length((*other)[2]));
            constexpr calc::AngleCount kAwayFromThisJaw = calc::kFullTurn / 2;
            // The shim used goes in as jaw 1's, with 0 under the other two, and the same half turn
            // goes with both the offset wanted and the reading. This value is also what makes
            // showCorrection show the button.
            m_otherJaws = AnyJawSetUp{m_wantedOffset, kAwayFromThisJaw, {*shimUsed, 0, 0}, *reading, kAwayFromThisJaw};
        }
        break;
    case Outcome::FallsThrough:
        reason = fallThroughWarningText() + QLatin1Char('\n')
            + tr("The thickest packing that holds the part: %1")
                  .arg(length(calc::fallThroughLimit(m_part).thickestPacking));
        break;
    case Outcome::ShimUsedFallsThrough:
        reason = tr("With a shim that thick the part falls through: check the shim used.");
        break;
    }
    const bool shim = found.givesShim();
    // The result is dereferenced unchecked, so resultText must give a text for every shim that
    // givesShim lets through.
    ui->lShimToUse->setText(shim
            ? QString::fromStdU16String(*calc::resultText(found.shim, m_unitIndex, userNumberFormat()))
            : noShimWorks(found));
    if (!shim)
        ui->lReason->setStyleSheet(QStringLiteral("color: #a02020;"));
    ui->lReason->setText(reason);
    // Kept for outcomes without a shim too, since showReadingDoubt and card() use its figures
    // whatever the outcome.
    m_found = found;
    if (shim)
        describeStack(found);
}

void TDialCorrection::showReadingDoubt()
{
    QString doubt;
    if (m_found && m_found->readingCannotBe)
        //: Dial correction, under the answer, when the reading cannot be with the shim used: %1 is the offset the
        //: shim gives by the calculation, %2 the offset the reading says the part runs at
        doubt = tr("The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot "
                   "be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial "
                   "again.")
                    .arg(length(m_found->shown.shimPacksFor), length(m_found->shown.runsAt));
    // The text is set even when empty: card() copies this label whenever it holds text, so hiding
    // it alone would leave an old doubt on the card.
    ui->lCheckSetUp->setText(doubt);
    ui->lCheckSetUp->setVisible(!doubt.isEmpty());
}

// Called only when givesShim is false. An outcome without a case of its own gets the general
// wording.
QString TDialCorrection::noShimWorks(const calc::DialCorrection &found) const
{
    // Where no shim answers, the large answer says so: "none" there read
    // as "take the shim out", which is 0.000mm.
    switch (found.outcome) {
    case calc::DialCorrection::Outcome::FallsThrough:
        //: The shim to use when the one needed lets the part fall through; %1 the offset it would pack for
        return tr("No shim under this jaw works: it would have to pack for an offset of %1")
            .arg(length(found.shown.packedFor));
    case calc::DialCorrection::Outcome::ShimUsedFallsThrough:
        //: The shim to use when the part falls through with the shim used itself
        return tr("None until the shim used holds the part");
    default:
        //: The shim to use when the chuck alone sets the part further off than wanted
        return tr("No shim under this jaw works");
    }
}

// Expects a found that gives a shim, and relies on describeCorrection having cleared the stack
// labels and members.
void TDialCorrection::describeStack(const calc::DialCorrection &found)
{
    // In the command line's words (correct --stock), as a sentence.
    const std::optional<calc::LengthInUnit> within = ui->StackTolerance->within();
    m_stack = within ? calc::stackFor(found.shim, unitOf(m_unitIndex), m_stock, *within)
                     : calc::stackFor(found.shim, unitOf(m_unitIndex), m_stock, std::nullopt);
    // The return leaves lStackGives and m_stackOffset empty, and card() then prints the text of
    // lStack in place of a stack.
    if (!m_stack) {
        ui->lStack->setText(tr("The stock has too many blades, too fine, to search through."));
        return;
    }
    QString stack = stackLine(*m_stack, m_unitIndex, userNumberFormat());
    if (const QString miss = stackMissLine(*m_stack, within.has_value(), m_unitIndex, userNumberFormat());
        !miss.isEmpty())
        stack += QLatin1Char('\n') + miss;
    ui->lStack->setText(stack);
    // The sentence is built in pieces: this one has no full stop, the tolerance clause may follow,
    // and the clause on the offset or on falling through ends it.
    QString gives = m_stack->exact
        ? tr("The stack is exactly the %1 wanted").arg(length(found.shim))
        : (m_stack->over ? tr("The stack is %1 over the %2 wanted") : tr("The stack is %1 under the %2 wanted"))
              .arg(stackOffBy(*m_stack, m_unitIndex, userNumberFormat()), length(found.shim));
    if (within && !m_stack->within)
        gives +=
            tr("; no stack is within %1 of it, this is the nearest").arg(toleranceText(*within, userNumberFormat()));
    // Worked out from the stack's real total, not from the ideal shim, so it shows what the blades
    // at hand do. It is empty when the part falls through.
    m_stackOffset = calc::offsetFor(m_part, m_stack->total);
    // The member leaves out the chuck's error, which is added only for display: a stack offset of
    // 14800 counts with an error of 200 is shown as the lengths of 14800 and 15000.
    if (m_stackOffset)
        gives += tr("; it gives an offset of %1, with the chuck's error %2.")
                     .arg(length(*m_stackOffset), length(*m_stackOffset + found.shown.chuckError));
    else
        gives += tr("; the part falls through with it.");
    ui->lStackGives->setText(gives);
}

SetUpCard TDialCorrection::card() const
{
    const calc::NumberFormat format = userNumberFormat();
    SetUpCard card;
    card.title = tr("Set-up card: correct from a dial reading");
    card.part = cardPartLine(m_part, m_unitIndex, format);
    card.asked << tr("Offset wanted %1, packing one jaw.").arg(length(m_wantedOffset));
    const auto shimUsed = lengthInEntry(ui->eShimUsed->text(), format);
    const auto reading = lengthInEntry(ui->eReading->text(), format);
    if (shimUsed && reading)
        card.asked << tr("Shim used %1, dial reading %2 (total swing).").arg(length(*shimUsed), length(*reading));
    // m_found is set only when both entries hold a length. The figures are taken from the labels,
    // so the card cannot differ from the window.
    if (m_found) {
        card.asked << tr("The part runs at an offset of %1; the chuck's error is %2.")
                          .arg(ui->lOffsetNow->text(),
                              ui->lChuckError->text().isEmpty() ? QStringLiteral("\u2014") : ui->lChuckError->text());
    }
    card.asked << stackChoiceLine(ui->StackTolerance->within(), format);
    if (m_found && m_found->givesShim()) {
        // Packing one jaw, the part goes away from it: jaw 1, toward 180 degrees.
        constexpr calc::AngleCount kAwayFromJaw1 = calc::kFullTurn / 2;
        ChuckScene scene;
        scene.part = m_part;
        scene.unitIndex = m_unitIndex;
        scene.shims = calc::JawShims{m_found->shim, 0, 0};
        scene.centre = calc::offsetToward(m_wantedOffset, kAwayFromJaw1);
        // The scene shows the new shim, but this point is where the part runs with the shim used,
        // so both states appear in one drawing.
        scene.runningNow = calc::offsetToward(m_found->shown.runsAt, kAwayFromJaw1);
        // An offset of 0 points nowhere, so the scene then gets no direction.
        if (m_wantedOffset > 0)
            scene.direction = kAwayFromJaw1;
        // Includes the chuck's error, as the sentence in lStackGives does. Without a stack, or
        // with one the part falls through, the drawing gets no such point.
        if (m_stackOffset)
            scene.stacksPut = calc::offsetToward(*m_stackOffset + m_found->shown.chuckError, kAwayFromJaw1);
        card.drawing = scene;
        card.jaws.push_back({tr("Jaw 1, the one packed"), length(m_found->shim),
            m_stack ? stackLine(*m_stack, m_unitIndex, format) : ui->lStack->text(),
            m_stack ? stackDistance(*m_stack, ui->StackTolerance->within(), m_unitIndex, format) : QString()});
    }
    // The order here is the order on the card. Empty labels are skipped, such as lStackGives when
    // no shim is given.
    for (const QLabel *label : {ui->lStackGives, ui->lReason, ui->lCheckSetUp}) {
        if (!label->text().isEmpty())
            card.results << label->text();
    }
    return card;
}

void TDialCorrection::bPrintClick(QObject *) { printSetUpCard(this, card()); }

void TDialCorrection::bSavePdfClick(QObject *) { saveSetUpCard(this, card(), m_stores); }

// Builds the card from the entries and results as they stand; the constructor has already run
// showCorrection, so it works on a window that was never shown.
void TDialCorrection::saveCardAsPdf(const QString &path, const QPageSize &pageSize) const
{
    writeSetUpCardPdf(card(), path, pageSize);
}

} // namespace kestrova::ui
