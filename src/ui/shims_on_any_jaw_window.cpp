#include "shims_on_any_jaw_window.h"

#include "click_handler.h"
#include "event_guard.h"
#include "ui_shimsonanyjaw.h"
#include "user_number_format.h"
#include "window_lengths.h"

#include <any_jaw_shims.h>
#include <dial_correction.h>
#include <length_text.h>
#include <nice_settings.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>

namespace kestrova::ui {

using settings::userNumberFormat;

namespace {

constexpr QChar kSeparator = QLatin1Char('|');
constexpr calc::AngleCount kDegree = calc::kFullTurn / 360;

// The quick choices: toward and away from each jaw.
struct QuickChoice {
    const char16_t *text;
    calc::AngleCount angle;
};
constexpr QuickChoice kQuickChoices[] = {
    {u"Away from jaw 1 (180\u00b0)", 180 * kDegree},
    {u"Toward jaw 1 (0\u00b0)", 0},
    {u"Away from jaw 2 (300\u00b0)", 300 * kDegree},
    {u"Toward jaw 2 (120\u00b0)", 120 * kDegree},
    {u"Away from jaw 3 (60\u00b0)", 60 * kDegree},
    {u"Toward jaw 3 (240\u00b0)", 240 * kDegree},
};

// Which stored entries are lengths (converted with the unit); the others are angles.
constexpr bool kIsLength[] = {true, false, true, true, true, true, false};

// An angle entry: nothing when empty, -1 when it is no angle of 0 to 360.
std::optional<calc::AngleCount> angleIn(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const auto count = lengthInEntry(text, userNumberFormat());
    if (!count || *count < 0 || *count > calc::kFullTurn)
        return -1;
    return *count % calc::kFullTurn;
}

QString angleText(calc::AngleCount angle) { return lengthAlone(angle, userNumberFormat()); }

} // namespace

struct TShimsOnAnyJaw::Question {
    QString missing; // what to ask for; empty when the shims can be worked out
    calc::TenThousandths offset = 0;
    calc::AngleCount toward = 0;
    std::optional<calc::AngleCount> direction; // as given, for the drawing
    std::optional<calc::AngleCount> highSpot;
    std::optional<calc::AnyJawReading> dial;
};

TShimsOnAnyJaw::TShimsOnAnyJaw(const calc::PartInJaws &part, int unitIndex, const settings::StoreLocations &stores,
    const std::optional<AnyJawSetUp> &setUp, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ShimsOnAnyJaw>()), m_part(part), m_unitIndex(unitIndex == 0 ? 0 : 1)
{
    ui->setupUi(this);
    NiceSettings1 = new settings::TNiceSettings(this);
    NiceSettings1->setObjectName(QStringLiteral("NiceSettings1"));
    NiceSettings1->setStoredProps({QStringLiteral("Entries")});
    NiceSettings1->setRegKey(QStringLiteral("Software\\Kestrova"));
    NiceSettings1->setStoreTarget(settings::TNiceSettings::stRegistry);
    NiceSettings1->setStoreLocations(stores);

    FormCreate(this); // errors reach whoever opens the window
    if (setUp)
        applySetUp(*setUp);
    for (TDecimalEntry *entry : entries())
        entry->OnChange = [this, entry] { EntryChange(entry); };
    ui->eReading->OnChange = [this] { eReadingChange(ui->eReading); };
    connect(ui->cbQuick, &QComboBox::activated, this,
        [this](int index) { runGuarded([&] { cbQuickActivated(ui->cbQuick, index); }); });
    attachClick(ui->bUseShown, this, &TShimsOnAnyJaw::bUseShownClick);
    attachClick(ui->bCopy, this, &TShimsOnAnyJaw::bCopyClick);
    connect(ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
    ui->drawing->OnDirectionClick = [this](calc::AngleCount angle) { drawingDirectionClick(ui->drawing, angle); };
    ui->drawing->OnHighSpotClick = [this](calc::AngleCount angle) { drawingHighSpotClick(ui->drawing, angle); };
    showShims();
    ui->eOffset->setFocus(Qt::OtherFocusReason);
}

TShimsOnAnyJaw::~TShimsOnAnyJaw()
{
    for (TDecimalEntry *entry : entries())
        entry->OnChange = nullptr;
}

std::array<TDecimalEntry *, 7> TShimsOnAnyJaw::entries() const
{
    return {ui->eOffset, ui->eToward, ui->eUsed1, ui->eUsed2, ui->eUsed3, ui->eReading, ui->eHighSpot};
}

QString TShimsOnAnyJaw::length(calc::TenThousandths count) const
{
    return lengthWithMark(count, m_unitIndex, userNumberFormat());
}

void TShimsOnAnyJaw::FormCreate(QObject *)
{
    setObjectName(QStringLiteral("ShimsOnAnyJaw")); // the settings key
    ui->lInfo->setText(QStringLiteral("Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120\u00b0 "
                                      "clockwise from jaw 1; angles run the same way from jaw 1.")
                           .arg(length(m_part.diameter), length(m_part.width)));
    const QString unit = unitNameOf(m_unitIndex);
    ui->lOffset->setText(QStringLiteral("Offset (%1)").arg(unit));
    ui->lUsed->setText(QStringLiteral("Shims in use (%1)").arg(unit));
    ui->lReading->setText(QStringLiteral("Total swing (%1)").arg(unit));
    ui->cbQuick->addItem(QStringLiteral("\u2014"));
    for (const QuickChoice &choice : kQuickChoices)
        ui->cbQuick->addItem(QString::fromUtf16(choice.text), QVariant::fromValue(choice.angle));
    NiceSettings1->LoadSettings();
    m_loadedEntries = Entries();
}

void TShimsOnAnyJaw::applySetUp(const AnyJawSetUp &setUp)
{
    const calc::NumberFormat format = userNumberFormat();
    ui->eOffset->setText(lengthAlone(setUp.offset, format));
    ui->eToward->setText(angleText(setUp.toward));
    setShimsInUse(setUp.shimsInUse);
    ui->eReading->setText(lengthAlone(setUp.reading, format));
    ui->eHighSpot->setText(angleText(setUp.highSpot));
}

QString TShimsOnAnyJaw::Entries() const
{
    QStringList fields{unitNameOf(m_unitIndex)};
    for (const TDecimalEntry *entry : entries()) {
        const auto count = lengthInEntry(entry->text(), userNumberFormat());
        fields << (count ? QString::fromStdU16String(calc::plainLengthText(*count, calc::kPointFormat)) : QString());
    }
    return fields.join(kSeparator);
}

void TShimsOnAnyJaw::setEntries(const QString &stored)
{
    const QStringList fields = stored.split(kSeparator);
    const std::array<TDecimalEntry *, 7> all = entries();
    if (fields.size() != static_cast<qsizetype>(all.size()) + 1)
        return; // not entries of ours
    const std::optional<calc::Unit> unit = calc::unitNamed(fields.front().toStdU16String());
    if (!unit)
        return;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString &field = fields[static_cast<qsizetype>(i) + 1];
        const calc::PlainLength read = calc::readPlainLength(field.toStdU16String());
        if (field.isEmpty() || read.status != calc::PlainLength::Status::Read) {
            all[i]->setText(QString());
            continue;
        }
        calc::TenThousandths count = read.count;
        if (kIsLength[i] && *unit != unitOf(m_unitIndex)) // converted as the calculator converts its entries
            count = calc::countOfEntryText(
                calc::unitSwitchText(count, m_unitIndex, calc::kPointFormat), calc::kPointFormat);
        all[i]->setText(lengthAlone(count, userNumberFormat()));
    }
}

TShimsOnAnyJaw::Question TShimsOnAnyJaw::question() const
{
    const calc::NumberFormat format = userNumberFormat();
    Question asked;
    const auto offset = lengthInEntry(ui->eOffset->text(), format);
    const auto toward = angleIn(ui->eToward->text());
    const auto reading = lengthInEntry(ui->eReading->text(), format);
    const auto highSpot = angleIn(ui->eHighSpot->text());
    const std::optional<calc::TenThousandths> used[] = {lengthInEntry(ui->eUsed1->text(), format),
        lengthInEntry(ui->eUsed2->text(), format), lengthInEntry(ui->eUsed3->text(), format)};
    if (toward && *toward >= 0)
        asked.direction = toward;
    if (highSpot && *highSpot >= 0)
        asked.highSpot = highSpot;

    if (m_part.diameter <= 0) {
        asked.missing = QStringLiteral("Enter the part's diameter and the jaw width in the calculator first.");
        return asked;
    }
    if ((toward && *toward < 0) || (highSpot && *highSpot < 0)) {
        asked.missing = QStringLiteral("Angles are degrees from 0 to 360.");
        return asked;
    }
    const bool dialGiven = !ui->eReading->text().isEmpty() || highSpot;
    if (dialGiven) {
        if (!reading)
            asked.missing = QStringLiteral("Enter the dial's total swing.");
        else if (!highSpot)
            asked.missing = QStringLiteral("Enter where the dial reads highest, in degrees or by clicking the part's "
                                           "rim on the drawing.");
        else if (!used[0] || !used[1] || !used[2])
            asked.missing = QStringLiteral("Enter the shims in use under each jaw (0 where there is none).");
        else
            asked.dial = calc::AnyJawReading{{*used[0], *used[1], *used[2]}, *reading, *highSpot};
        if (!asked.missing.isEmpty())
            return asked;
    }
    if (!offset && !dialGiven) {
        asked.missing = QStringLiteral("Enter the offset and its direction, or a dial reading to true the part up.");
        return asked;
    }
    asked.offset = offset.value_or(0); // with a reading and no offset: true the part up
    if (asked.offset != 0 && !toward) {
        asked.missing = QStringLiteral(
            "Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.");
        return asked;
    }
    asked.toward = toward.value_or(0);
    return asked;
}

void TShimsOnAnyJaw::showShims()
{
    using Outcome = calc::AnyJawShims::Outcome;
    const Question asked = question();
    QLabel *const shimLabels[] = {ui->lShim1, ui->lShim2, ui->lShim3};
    for (QLabel *label : shimLabels)
        label->clear();
    ui->lMessage->setStyleSheet({});
    m_shown.reset();

    ChuckScene scene;
    scene.part = m_part;
    scene.direction = asked.direction;
    scene.highSpot = asked.highSpot;
    scene.unitIndex = m_unitIndex;
    scene.shims = calc::JawShims{};
    scene.labelled = false;

    if (!asked.missing.isEmpty()) {
        ui->lMessage->setText(asked.missing);
        ui->drawing->setScene(scene);
        return;
    }
    const calc::AnyJawShims found = calc::shimsOnAnyJaw(m_part, asked.offset, asked.toward, asked.dial);
    scene.centre = found.target;
    QString message;
    switch (found.outcome) {
    case Outcome::Shims:
        m_shown = found.shims;
        for (std::size_t i = 0; i < 3; ++i)
            shimLabels[i]->setText(length(found.shims[i]));
        scene.shims = found.shims;
        scene.labelled = true;
        if (asked.dial)
            message = QStringLiteral("With the dial's reading: the chuck's error taken off.");
        break;
    case Outcome::FallsThrough:
        message = QStringLiteral("The part would fall out between the jaws. The largest offset toward %1\u00b0 that "
                                 "still holds it: %2.")
                      .arg(angleText(found.fallsThroughToward), length(found.largestOffset));
        scene.shims.reset();
        break;
    case Outcome::ShimsInUseFallThrough:
        message = QStringLiteral("The shims in use would not hold the part: check them.");
        scene.centre = {};
        break;
    }
    for (QLabel *label : shimLabels) {
        if (label->text().isEmpty())
            label->setText(QStringLiteral("\u2014"));
    }
    if (found.outcome != Outcome::Shims)
        ui->lMessage->setStyleSheet(QStringLiteral("color: #a02020;"));
    ui->lMessage->setText(message);
    ui->drawing->setScene(scene);
}

void TShimsOnAnyJaw::EntryChange(QObject *Sender)
{
    if (Sender == ui->eToward) { // the quick choice shows a direction it names
        const auto toward = angleIn(ui->eToward->text());
        int index = 0;
        for (int i = 1; i < ui->cbQuick->count(); ++i) {
            if (toward && ui->cbQuick->itemData(i).value<calc::AngleCount>() == *toward)
                index = i;
        }
        ui->cbQuick->setCurrentIndex(index);
    }
    showShims();
}

void TShimsOnAnyJaw::eReadingChange(QObject *Sender)
{
    // The dial is read with the shims shown in: the shims in use start as those.
    const bool noneInUse = ui->eUsed1->text().isEmpty() && ui->eUsed2->text().isEmpty() && ui->eUsed3->text().isEmpty();
    if (!ui->eReading->text().isEmpty() && noneInUse)
        bUseShownClick(Sender);
    EntryChange(Sender);
}

void TShimsOnAnyJaw::cbQuickActivated(QObject *, int index)
{
    if (index <= 0)
        return;
    ui->eToward->setText(angleText(ui->cbQuick->itemData(index).value<calc::AngleCount>()));
}

void TShimsOnAnyJaw::bUseShownClick(QObject *) { setShimsInUse(m_shown.value_or(calc::JawShims{})); }

void TShimsOnAnyJaw::setShimsInUse(const calc::JawShims &shims)
{
    const calc::NumberFormat format = userNumberFormat();
    ui->eUsed1->setText(lengthAlone(shims[0], format));
    ui->eUsed2->setText(lengthAlone(shims[1], format));
    ui->eUsed3->setText(lengthAlone(shims[2], format));
}

void TShimsOnAnyJaw::bCopyClick(QObject *)
{
    QStringList lines{QStringLiteral("Shims on any jaw"),
        QStringLiteral("Part diameter %1, jaw width %2").arg(length(m_part.diameter), length(m_part.width))};
    if (!ui->eOffset->text().isEmpty())
        lines << QStringLiteral("Offset %1 toward %2\u00b0").arg(ui->eOffset->text(), ui->eToward->text());
    if (!ui->eReading->text().isEmpty())
        lines << QStringLiteral("Dial reading %1, highest at %2\u00b0, shims in use %3, %4, %5")
                     .arg(ui->eReading->text(), ui->eHighSpot->text(), ui->eUsed1->text(), ui->eUsed2->text(),
                         ui->eUsed3->text());
    const QLabel *const shimLabels[] = {ui->lShim1, ui->lShim2, ui->lShim3};
    for (int i = 0; i < 3; ++i)
        lines << QStringLiteral("Jaw %1: %2").arg(i + 1).arg(shimLabels[i]->text());
    if (!ui->lMessage->text().isEmpty())
        lines << ui->lMessage->text();
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TShimsOnAnyJaw::drawingDirectionClick(QObject *, calc::AngleCount angle)
{
    ui->eToward->setText(angleText(angle));
}

void TShimsOnAnyJaw::drawingHighSpotClick(QObject *, calc::AngleCount angle)
{
    ui->eHighSpot->setText(angleText(angle));
}

void TShimsOnAnyJaw::done(int result)
{
    if (Entries() != m_loadedEntries) {
        runGuarded([this] { NiceSettings1->SaveSettings(); });
        m_loadedEntries = Entries();
    }
    QDialog::done(result);
}

} // namespace kestrova::ui
