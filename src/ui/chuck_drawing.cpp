#include "chuck_drawing.h"

#include "event_guard.h"
#include "user_number_format.h"
#include "window_lengths.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace kestrova::ui {

namespace {

// Proportions of the drawing, as shares of its half size.
constexpr qreal kPartShare = 0.36; // the part's radius
constexpr qreal kJawDepthShare = 0.2;
constexpr qreal kSmallestJawWidth = 6;      // pixels: knife-edge jaws still show
constexpr qreal kRimReach = 6;              // pixels either side of the rim that pick the high spot
constexpr qreal kVisibleOffsetShare = 0.12; // of the part's radius
constexpr qreal kVisibleShim = 5;           // pixels
constexpr qreal kLabelRoom = 48;            // pixels beyond a jaw for its number and shim

const QColor kPanel(0xfb, 0xfb, 0xfa);
const QColor kFrame(0x9a, 0xa1, 0xa9);
const QColor kInk(0x1e, 0x27, 0x31);
const QColor kJaw(0x8a, 0x93, 0x9c);
const QColor kShim(0xd9, 0xa4, 0x41);
const QColor kPart(0xdf, 0xe6, 0xee);
const QColor kFallingPart(0xb0, 0x30, 0x30);
const QColor kArrow(0x1d, 0x4f, 0x8c);
const QColor kHighSpot(0xb4, 0x37, 0x1f);

constexpr qreal kDegreesPerCount = 360.0 / calc::kFullTurn;

calc::AngleCount wholeDegreesOf(qreal mathX, qreal mathY)
{
    qreal degrees = std::round(qRadiansToDegrees(std::atan2(mathY, mathX)));
    if (degrees < 0)
        degrees += 360;
    return static_cast<calc::AngleCount>(degrees) * (calc::kFullTurn / 360) % calc::kFullTurn;
}

} // namespace

TChuckDrawing::TChuckDrawing(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus); // the entries beside it take the same values from the keyboard
    setCursor(Qt::CrossCursor);
}

void TChuckDrawing::setScene(const ChuckScene &scene)
{
    m_scene = scene;
    update();
}

qreal TChuckDrawing::naturalScale() const
{
    const qreal half = std::min(width(), height()) / 2.0;
    const auto radius = static_cast<qreal>(calc::radiusOf(m_scene.part.diameter));
    const auto width = static_cast<qreal>(m_scene.part.width);
    // A part of no size is drawn as if its jaws were its diameter.
    const qreal reference = radius > 0 ? radius : std::max<qreal>(width, 1);
    return kPartShare * half / reference;
}

std::array<calc::Extended, 3> TChuckDrawing::reaches() const
{
    const auto radius = static_cast<calc::Extended>(calc::radiusOf(m_scene.part.diameter));
    if (m_scene.shims) {
        if (const auto found = calc::reachesFor(m_scene.part, drawnCentre()))
            return *found;
    }
    return {radius, radius, radius};
}

qreal TChuckDrawing::scale() const
{
    // The part at its natural size, unless the jaws, their numbers and
    // shims, or the part itself would then leave the drawing.
    const qreal half = std::min(width(), height()) / 2.0;
    const std::array<calc::Extended, 3> reach = reaches();
    const auto bodies = static_cast<qreal>(std::max({reach[0], reach[1], reach[2]}));
    const calc::Point centre = drawnCentre();
    const qreal partReach = std::hypot(static_cast<qreal>(centre.x), static_cast<qreal>(centre.y))
        + static_cast<qreal>(calc::radiusOf(m_scene.part.diameter));
    qreal fitted = naturalScale();
    if (bodies > 0)
        fitted = std::min(fitted, (half * (1 - kJawDepthShare) - kLabelRoom) / bodies);
    if (partReach > 0)
        fitted = std::min(fitted, (half - 8) / partReach);
    return std::max(fitted, naturalScale() / 100);
}

QPointF TChuckDrawing::axis() const { return {width() / 2.0, height() / 2.0}; }

QPointF TChuckDrawing::toScreen(calc::Point p) const
{
    // Jaw 1 (the x axis) at the top, jaw 2 (toward y) clockwise from it.
    return axis() + QPointF(static_cast<qreal>(p.y), -static_cast<qreal>(p.x)) * scale();
}

int TChuckDrawing::magnification() const
{
    const qreal pixels = naturalScale();
    const qreal partPixels = static_cast<qreal>(calc::radiusOf(m_scene.part.diameter)) * pixels;
    qreal needed = 1;
    const qreal offsetPixels =
        std::hypot(static_cast<qreal>(m_scene.centre.x), static_cast<qreal>(m_scene.centre.y)) * pixels;
    if (offsetPixels > 0)
        needed = std::max(needed, kVisibleOffsetShare * partPixels / offsetPixels);
    if (m_scene.shims) {
        const auto thickest = static_cast<qreal>(*std::max_element(m_scene.shims->begin(), m_scene.shims->end()));
        if (thickest > 0)
            needed = std::max(needed, kVisibleShim / (thickest * pixels));
    }
    int times = 1;
    while (times < needed && times < 1'000'000)
        times *= 10;
    // Never so far that the drawn part leaves its jaws.
    while (times > 1 && offsetPixels * times > 0.3 * partPixels)
        times /= 10;
    return times;
}

calc::Point TChuckDrawing::drawnCentre() const
{
    const auto times = static_cast<calc::Extended>(magnification());
    return {m_scene.centre.x * times, m_scene.centre.y * times};
}

calc::AngleCount TChuckDrawing::angleAt(QPointF at) const
{
    const QPointF v = at - axis();
    return wholeDegreesOf(-v.y(), v.x());
}

QPointF TChuckDrawing::rimPoint(calc::AngleCount angle) const
{
    const calc::Point direction = calc::directionOf(angle);
    const auto radius = static_cast<calc::Extended>(calc::radiusOf(m_scene.part.diameter));
    const calc::Point centre = drawnCentre();
    return toScreen({centre.x + direction.x * radius, centre.y + direction.y * radius});
}

bool TChuckDrawing::onTheRim(QPointF at) const
{
    const QPointF centre = toScreen(drawnCentre());
    const qreal radius = static_cast<qreal>(calc::radiusOf(m_scene.part.diameter)) * scale();
    return std::abs(std::hypot(at.x() - centre.x(), at.y() - centre.y()) - radius) <= kRimReach;
}

void TChuckDrawing::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF at = event->position();
    if (onTheRim(at) && OnHighSpotClick) {
        const QPointF v = at - toScreen(drawnCentre());
        const calc::AngleCount angle = wholeDegreesOf(-v.y(), v.x());
        runGuarded([&] { OnHighSpotClick(angle); });
    } else if (OnDirectionClick) {
        const calc::AngleCount angle = angleAt(at);
        runGuarded([&] { OnDirectionClick(angle); });
    }
}

void TChuckDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(kPanel);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const qreal pixels = scale();
    const qreal half = std::min(width(), height()) / 2.0;
    const auto radius = static_cast<calc::Extended>(calc::radiusOf(m_scene.part.diameter));
    const calc::Point centre = drawnCentre();
    const int times = magnification();

    // Each face's reach with the part where it is drawn; the jaws' bodies
    // all stand where the farthest face is, the shims filling the rest.
    const std::array<calc::Extended, 3> reaches = this->reaches();
    const calc::Extended bodies = std::max({reaches[0], reaches[1], reaches[2]});
    const qreal jawWidth = std::max(static_cast<qreal>(m_scene.part.width) * pixels, kSmallestJawWidth);
    const qreal jawDepth = kJawDepthShare * half;
    const calc::NumberFormat format = settings::userNumberFormat();

    for (int jaw = 0; jaw < 3; ++jaw) {
        const qreal bodyAt = static_cast<qreal>(bodies) * pixels;
        const qreal shimPixels = static_cast<qreal>(bodies - reaches[static_cast<std::size_t>(jaw)]) * pixels;
        painter.save();
        painter.translate(axis());
        painter.rotate(120.0 * jaw); // clockwise on the screen
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(kJaw);
        painter.drawRect(QRectF(-jawWidth / 2, -(bodyAt + jawDepth), jawWidth, jawDepth));
        if (shimPixels > 0) {
            painter.setBrush(kShim);
            painter.drawRect(QRectF(-jawWidth / 2, -bodyAt, jawWidth, shimPixels));
        }
        painter.restore();

        // Beyond the jaw, upright: its number, and its shim's thickness.
        const qreal angle = qDegreesToRadians(120.0 * jaw);
        const QPointF outward(std::sin(angle), -std::cos(angle));
        const QPointF badge = axis() + outward * (bodyAt + jawDepth + 13);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawEllipse(badge, 10, 10);
        painter.setPen(Qt::white);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRectF(badge - QPointF(10, 10), QSizeF(20, 20)), Qt::AlignCenter, QString::number(jaw + 1));
        if (m_scene.shims && m_scene.labelled) {
            const QString thickness =
                lengthWithMark((*m_scene.shims)[static_cast<std::size_t>(jaw)], m_scene.unitIndex, format);
            const QFontMetricsF metrics(bold);
            const QSizeF size(metrics.horizontalAdvance(thickness) + 8, metrics.height() + 2);
            // Above jaw 1's number, below the others'.
            const qreal below = outward.y() < 0 ? -1 : 1;
            QRectF box(
                QPointF(badge.x() - size.width() / 2, badge.y() + below * (12 + size.height() / 2) - size.height() / 2),
                size);
            // Kept within the drawing.
            if (box.right() > width() - 2)
                box.moveRight(width() - 2);
            if (box.left() < 2)
                box.moveLeft(2);
            if (box.top() < 2)
                box.moveTop(2);
            if (box.bottom() > height() - 2)
                box.moveBottom(height() - 2);
            painter.setPen(QColor(0x7a, 0x52, 0x0c));
            painter.drawText(box, Qt::AlignCenter, thickness);
        }
        painter.setFont(font());
    }

    // The axis, the direction asked for, the part and its high spot.
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(axis() - QPointF(6, 0), axis() + QPointF(6, 0));
    painter.drawLine(axis() - QPointF(0, 6), axis() + QPointF(0, 6));

    const QPointF partCentre = toScreen(centre);
    const qreal partPixels = static_cast<qreal>(radius) * pixels;
    if (m_scene.shims) {
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(QColor(kPart.red(), kPart.green(), kPart.blue(), 200));
    } else {
        painter.setPen(QPen(kFallingPart, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(partCentre, partPixels, partPixels);
    painter.setPen(QPen(kInk, 1));
    painter.drawEllipse(partCentre, 2.5, 2.5);

    if (m_scene.direction) {
        const calc::Point d = calc::directionOf(*m_scene.direction);
        const QPointF tip =
            axis() + QPointF(static_cast<qreal>(d.y), -static_cast<qreal>(d.x)) * (0.8 * kPartShare * half);
        const QPointF back = axis() + (tip - axis()) * 0.15;
        const QPointF unit = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
        const QPointF normal(-unit.y(), unit.x());
        painter.setPen(QPen(kArrow, 2));
        painter.drawLine(back, tip - unit * 6);
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - unit * 10 + normal * 5);
        head.lineTo(tip - unit * 10 - normal * 5);
        head.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kArrow);
        painter.drawPath(head);
    }

    if (m_scene.highSpot) {
        const QPointF spot = rimPoint(*m_scene.highSpot);
        const QPointF out = (spot - partCentre) / std::max<qreal>(partPixels, 1);
        const QPointF normal(-out.y(), out.x());
        QPainterPath mark;
        mark.moveTo(spot);
        mark.lineTo(spot + out * 10 + normal * 5);
        mark.lineTo(spot + out * 10 - normal * 5);
        mark.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kHighSpot);
        painter.drawPath(mark);
        painter.setPen(kHighSpot);
        painter.drawText(
            QRectF(spot + out * 14 - QPointF(20, 8), QSizeF(40, 16)), Qt::AlignCenter, QStringLiteral("high"));
    }

    if (times > 1) {
        painter.setPen(kInk);
        painter.drawText(QRectF(6, height() - 22, width() - 12, 18), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("Offset and shims drawn %1\u00d7 larger").arg(times));
    }
}

} // namespace kestrova::ui
