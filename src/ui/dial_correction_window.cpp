#include "dial_correction_window.h"

#include "click_handler.h"
#include "message_boxes.h"
#include "ui_dialcorrection.h"
#include "user_number_format.h"
#include "window_lengths.h"

#include <dial_correction.h>
#include <length_text.h>

#include <QPushButton>

namespace kestrova::ui {

using settings::userNumberFormat;

TDialCorrection::TDialCorrection(const calc::PartInJaws &part, calc::TenThousandths wantedOffset, int unitIndex,
    std::optional<calc::TenThousandths> shimUsed, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::DialCorrection>()), m_part(part), m_wantedOffset(wantedOffset),
      m_unitIndex(unitIndex == 0 ? 0 : 1), m_shimUsed(shimUsed)
{
    ui->setupUi(this);
    connect(ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
    attachClick(ui->bAnyJaw, this, &TDialCorrection::bAnyJawClick);
    FormCreate(this); // errors reach whoever opens the window
    ui->eShimUsed->OnChange = [this] { eShimUsedChange(ui->eShimUsed); };
    ui->eReading->OnChange = [this] { eReadingChange(ui->eReading); };
    ui->eReading->setFocus(Qt::OtherFocusReason);
}

TDialCorrection::~TDialCorrection()
{
    ui->eShimUsed->OnChange = nullptr;
    ui->eReading->OnChange = nullptr;
}

QString TDialCorrection::length(calc::TenThousandths count) const
{
    return lengthWithMark(count, m_unitIndex, userNumberFormat());
}

void TDialCorrection::FormCreate(QObject *)
{
    showTexts();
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
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showTexts();
        describeCorrection();
    }
    QDialog::changeEvent(event);
}

void TDialCorrection::eShimUsedChange(QObject *) { showCorrection(); }

void TDialCorrection::eReadingChange(QObject *) { showCorrection(); }

void TDialCorrection::bAnyJawClick(QObject *)
{
    if (m_otherJaws && OpenShimsOnAnyJaw)
        OpenShimsOnAnyJaw(*m_otherJaws);
}

void TDialCorrection::showCorrection()
{
    describeCorrection();
    // Set once, not hidden and shown again: hiding the button as the focus
    // moves to it (the reading re-renders when Tab leaves it) would send
    // the focus past it.
    ui->bAnyJaw->setVisible(m_otherJaws.has_value() && OpenShimsOnAnyJaw);
}

void TDialCorrection::describeCorrection()
{
    using Outcome = calc::DialCorrection::Outcome;
    ui->lOffsetNow->clear();
    ui->lChuckError->clear();
    ui->lShimToUse->clear();
    ui->lReason->setStyleSheet({});
    m_otherJaws.reset();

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
        if (*shimUsed != 0)
            reason = tr("Without a shim the chuck alone sets the part %1 off centre in the shim's direction, further "
                        "than the %2 wanted: no shim under this jaw can give the offset.")
                         .arg(length(found.shown.chuckError), length(m_wantedOffset));
        else
            reason = tr("With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be "
                        "packed, further than the %2 wanted: no shim under that jaw can give the offset.")
                         .arg(length(found.shown.runsAt), length(m_wantedOffset));
        if (const auto &other = found.onTheOtherJaws) {
            reason += QLatin1Char('\n')
                + (*shimUsed != 0 ? tr("Take the shim out and put %1 under jaw 2 and %2 under jaw 3.")
                                  : tr("Put %1 under jaw 2 and %2 under jaw 3."))
                      .arg(length((*other)[1]), length((*other)[2]));
            constexpr calc::AngleCount kAwayFromThisJaw = calc::kFullTurn / 2;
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
    ui->lShimToUse->setText(shim
            ? QString::fromStdU16String(*calc::resultText(found.shim, m_unitIndex, userNumberFormat()))
            //: The shim to use: no shim at all
            : tr("none"));
    if (!shim)
        ui->lReason->setStyleSheet(QStringLiteral("color: #a02020;"));
    ui->lReason->setText(reason);
}

} // namespace kestrova::ui
