#include "dial_correction_window.h"

#include "message_boxes.h"
#include "ui_dialcorrection.h"
#include "user_number_format.h"

#include <calc_errors.h>
#include <decimal_text.h>
#include <dial_correction.h>
#include <length_text.h>
#include <stored_lengths.h>

#include <QPushButton>

namespace kestrova::ui {

using settings::userNumberFormat;

namespace {

calc::Unit unitOf(int unitIndex) { return unitIndex == 0 ? calc::Unit::Inch : calc::Unit::Millimetre; }

// An entry's text as a count, or nothing while it is no number: an empty
// reading is no reading, while 0.000 is one (the part runs true).
std::optional<calc::TenThousandths> countIn(const QString &text)
{
    try {
        return calc::countOfLength(calc::ParseDecimalText(text.toStdU16String(), userNumberFormat()));
    } catch (const calc::ConversionError &) {
        return std::nullopt;
    }
}

} // namespace

TDialCorrection::TDialCorrection(const calc::PartInJaws &part, calc::TenThousandths wantedOffset, int unitIndex,
    std::optional<calc::TenThousandths> shimUsed, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::DialCorrection>()), m_part(part), m_wantedOffset(wantedOffset),
      m_unitIndex(unitIndex == 0 ? 0 : 1), m_shimUsed(shimUsed)
{
    ui->setupUi(this);
    connect(ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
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
    return QString::fromStdU16String(calc::plainLengthWithMark(count, unitOf(m_unitIndex), userNumberFormat()));
}

void TDialCorrection::FormCreate(QObject *)
{
    ui->lInfo->setText(QStringLiteral("Part diameter %1, jaw width %2.\nOffset wanted %3.")
                           .arg(length(m_part.diameter), length(m_part.width), length(m_wantedOffset)));
    const QString unit = QString::fromStdU16String(std::u16string(calc::unitName(unitOf(m_unitIndex))));
    ui->lShimUsed->setText(QStringLiteral("Shim used (%1)").arg(unit));
    ui->lReading->setText(QStringLiteral("Dial reading, total swing (%1)").arg(unit));
    if (m_shimUsed)
        ui->eShimUsed->setText(QString::fromStdU16String(calc::plainLengthText(*m_shimUsed, userNumberFormat())));
    showCorrection();
}

void TDialCorrection::eShimUsedChange(QObject *) { showCorrection(); }

void TDialCorrection::eReadingChange(QObject *) { showCorrection(); }

void TDialCorrection::showCorrection()
{
    using Outcome = calc::DialCorrection::Outcome;
    ui->lOffsetNow->clear();
    ui->lChuckError->clear();
    ui->lShimToUse->clear();
    ui->lReason->setStyleSheet({});

    const auto shimUsed = countIn(ui->eShimUsed->text()), reading = countIn(ui->eReading->text());
    if (!shimUsed || !reading) {
        ui->lReason->setText(QStringLiteral("Enter the shim used and the dial's total swing."));
        return;
    }
    const calc::DialCorrection found = calc::correctFromDial(m_part, {m_wantedOffset, *shimUsed, *reading});
    ui->lOffsetNow->setText(length(found.measuredOffset));
    QString reason;
    switch (found.outcome) {
    case Outcome::UseShim:
        ui->lChuckError->setText(length(found.chuckError));
        reason = QStringLiteral("That shim packs for an offset of %1; with the chuck's error the part runs at %2.")
                     .arg(length(found.correctedOffset), length(m_wantedOffset));
        break;
    case Outcome::KeepShim:
        ui->lChuckError->setText(length(found.chuckError));
        reason = QStringLiteral("The reading gives the offset wanted: keep the shim.");
        break;
    case Outcome::NoShimGivesIt:
        ui->lChuckError->setText(length(found.chuckError));
        reason = QStringLiteral("The chuck's error alone is more than the offset wanted: it pushes the part the other "
                                "way, and no shim under this jaw can give the offset.");
        break;
    case Outcome::FallsThrough:
        ui->lChuckError->setText(length(found.chuckError));
        reason = fallThroughWarningText() + QLatin1Char('\n')
            + QStringLiteral("The thickest packing that holds the part: %1")
                  .arg(length(calc::fallThroughLimit(m_part).thickestPacking));
        break;
    case Outcome::ShimUsedFallsThrough:
        reason = QStringLiteral("With a shim that thick the part falls through: check the shim used.");
        break;
    }
    const bool shim = found.outcome == Outcome::UseShim || found.outcome == Outcome::KeepShim;
    ui->lShimToUse->setText(shim
            ? QString::fromStdU16String(*calc::resultText(found.shim, m_unitIndex, userNumberFormat()))
            : QStringLiteral("none"));
    if (!shim)
        ui->lReason->setStyleSheet(QStringLiteral("color: #a02020;"));
    ui->lReason->setText(reason);
}

} // namespace kestrova::ui
