#include "chuck_drawing.h"

#include "event_guard.h"
#include "user_number_format.h"
#include "window_lengths.h"

#include <QEvent>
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
constexpr qreal kBadgeRadius = 10;          // a jaw's number in its disc
constexpr qreal kBadgeGap = 13;             // from the jaw's back to its number's centre
constexpr qreal kLabelGap = 2;              // between a number and its shim's thickness
constexpr qreal kEdgeRoom = 2;              // kept free along the drawing's edge
constexpr qreal kAxisCross = 6;
constexpr qreal kCentreDot = 2.5;
constexpr qreal kArrowHead = 10;
constexpr qreal kHighMarkLength = 10;

const QColor kPanel(0xfb, 0xfb, 0xfa);
const QColor kFrame(0x9a, 0xa1, 0xa9);
const QColor kInk(0x1e, 0x27, 0x31);
const QColor kJaw(0x8a, 0x93, 0x9c);
const QColor kShim(0xd9, 0xa4, 0x41);
const QColor kPart(0xdf, 0xe6, 0xee, 200);
const QColor kFallingPart(0xb0, 0x30, 0x30);
const QColor kArrow(0x1d, 0x4f, 0x8c);
const QColor kHighSpot(0xb4, 0x37, 0x1f);
const QColor kRunningNow(0xb4, 0x37, 0x1f);
const QColor kShimText(0x7a, 0x52, 0x0c);
const QColor kStacksPut(0x1f, 0x7a, 0x3c);

constexpr qreal kStacksCross = 6; // the arm of the stacks' cross, each way
constexpr int kPrintedSize = 380; // pixels the printed drawing is laid out in
constexpr int kPrintedFontPixels = 12;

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
    const std::array<qreal, 3> body = bodies();
    const qreal bodies = std::max({body[0], body[1], body[2]});
    const auto distance = [](calc::Point p) { return std::hypot(static_cast<qreal>(p.x), static_cast<qreal>(p.y)); };
    qreal farthest = distance(drawnCentre());
    if (m_scene.runningNow)
        farthest = std::max(farthest, distance(magnified(*m_scene.runningNow)));
    if (m_scene.stacksPut)
        farthest = std::max(farthest, distance(magnified(*m_scene.stacksPut)));
    const qreal partReach = farthest + static_cast<qreal>(calc::radiusOf(m_scene.part.diameter));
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
    const auto distance = [](calc::Point p) { return std::hypot(static_cast<qreal>(p.x), static_cast<qreal>(p.y)); };
    qreal farthest = distance(m_scene.centre);
    if (m_scene.runningNow)
        farthest = std::max(farthest, distance(*m_scene.runningNow));
    if (m_scene.stacksPut)
        farthest = std::max(farthest, distance(*m_scene.stacksPut));
    const qreal offsetPixels = farthest * pixels;
    qreal needed = 1;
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

calc::Point TChuckDrawing::magnified(calc::Point p) const
{
    const auto times = static_cast<calc::Extended>(magnification());
    return {p.x * times, p.y * times};
}

calc::Point TChuckDrawing::drawnCentre() const { return magnified(m_scene.centre); }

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

QPointF TChuckDrawing::outwardOf(int jaw)
{
    const qreal angle = qDegreesToRadians(120.0 * jaw); // clockwise on the screen from the top
    return {std::sin(angle), -std::cos(angle)};
}

std::array<qreal, 3> TChuckDrawing::bodies() const
{
    // Each jaw's body stands behind its shim, drawn as much larger than
    // life as the offset; without shims to show, all stand where the
    // farthest face is.
    const std::array<calc::Extended, 3> reach = reaches();
    const auto farthest = static_cast<qreal>(std::max({reach[0], reach[1], reach[2]}));
    if (!m_scene.shims)
        return {farthest, farthest, farthest};
    const auto times = static_cast<qreal>(magnification());
    std::array<qreal, 3> body{};
    for (std::size_t i = 0; i < 3; ++i)
        body[i] = static_cast<qreal>(reach[i]) + static_cast<qreal>((*m_scene.shims)[i]) * times;
    return body;
}

QRectF TChuckDrawing::badgeRect(int jaw) const
{
    const qreal half = std::min(width(), height()) / 2.0;
    const qreal bodyAt = bodies()[static_cast<std::size_t>(jaw)] * scale();
    const QPointF centre = axis() + outwardOf(jaw) * (bodyAt + kJawDepthShare * half + kBadgeGap);
    return {centre - QPointF(kBadgeRadius, kBadgeRadius), QSizeF(2 * kBadgeRadius, 2 * kBadgeRadius)};
}

QString TChuckDrawing::thicknessText(int jaw) const
{
    if (!m_scene.shims || !m_scene.labelled)
        return {};
    return lengthWithMark(
        (*m_scene.shims)[static_cast<std::size_t>(jaw)], m_scene.unitIndex, settings::userNumberFormat());
}

QRectF TChuckDrawing::thicknessRect(int jaw) const
{
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const QSizeF size(metrics.horizontalAdvance(thicknessText(jaw)) + 8, metrics.height() + 2);
    const QRectF badge = badgeRect(jaw);
    const QRectF inside = QRectF(rect()).adjusted(kEdgeRoom, kEdgeRoom, -kEdgeRoom, -kEdgeRoom);
    const auto placed = [&](QPointF centre) { return QRectF(centre - QPointF(size.width(), size.height()) / 2, size); };

    // Beyond the number (above jaw 1's, below the others'), else beside it,
    // on the side away from the axis first: never over the number.
    const qreal beyond = outwardOf(jaw).y() < 0 ? -1 : 1;
    const qreal outward = outwardOf(jaw).x() < 0 ? -1 : 1;
    const qreal across = (badge.width() + size.width()) / 2 + kLabelGap;
    const QRectF candidates[] = {
        placed(badge.center() + QPointF(0, beyond * ((badge.height() + size.height()) / 2 + kLabelGap))),
        placed(badge.center() + QPointF(outward * across, 0)),
        placed(badge.center() - QPointF(outward * across, 0)),
    };
    for (const QRectF &box : candidates) {
        if (inside.contains(box))
            return box;
    }
    // Kept within the drawing as best it can be.
    QRectF box = candidates[0];
    box.moveLeft(std::clamp(box.left(), inside.left(), std::max(inside.left(), inside.right() - box.width())));
    box.moveTop(std::clamp(box.top(), inside.top(), std::max(inside.top(), inside.bottom() - box.height())));
    return box;
}

QRectF TChuckDrawing::highSpotLabelRect() const
{
    // Inside the part, beside the mark along the rim: clear of the jaws, of
    // the drawing's edge and of the arrow, which runs along a radius.
    const calc::Point at = m_scene.runningNow ? magnified(*m_scene.runningNow) : drawnCentre();
    const QPointF centre = toScreen(at);
    const QPointF spot = centre + (rimPoint(m_scene.highSpot.value_or(0)) - toScreen(drawnCentre()));
    const QPointF out = (spot - centre) / std::max<qreal>(std::hypot(spot.x() - centre.x(), spot.y() - centre.y()), 1);
    const QPointF along(-out.y(), out.x());
    const QFontMetricsF metrics(font());
    const QSizeF size(metrics.horizontalAdvance(tr("high")) + 4, metrics.height());
    const auto halfExtent = [&](QPointF direction) {
        return (std::abs(direction.x()) * size.width() + std::abs(direction.y()) * size.height()) / 2;
    };
    const QPointF middle = spot - out * (halfExtent(out) + kLabelGap + kHighMarkLength / 2)
        + along * (halfExtent(along) + kHighMarkLength / 2 + kLabelGap);
    return {middle - QPointF(size.width(), size.height()) / 2, size};
}

void TChuckDrawing::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        update(); // its words are translated as it paints
    QWidget::changeEvent(event);
}

void TChuckDrawing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintOn(painter);
}

void TChuckDrawing::paintScene(const ChuckScene &scene, QPainter &painter, const QRectF &target)
{
    // A drawing of its own, never shown, laid out at the widget's natural
    // size in a font sized in pixels: the painter's scale then takes it,
    // words and all, to the target on a device of any resolution.
    TChuckDrawing drawing;
    drawing.resize(kPrintedSize, kPrintedSize);
    QFont font = drawing.font();
    font.setPixelSize(kPrintedFontPixels);
    drawing.setFont(font);
    drawing.setScene(scene);
    const qreal side = std::min(target.width(), target.height());
    painter.save();
    painter.translate(target.center() - QPointF(side, side) / 2);
    painter.scale(side / kPrintedSize, side / kPrintedSize);
    painter.setClipRect(QRectF(0, 0, kPrintedSize, kPrintedSize));
    drawing.paintOn(painter);
    painter.restore();
}

void TChuckDrawing::paintOn(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(kPanel);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    drawJaws(painter);
    drawJawLabels(painter);
    drawAxis(painter);
    drawRunningNow(painter);
    drawPart(painter);
    drawDirection(painter);
    drawHighSpot(painter);
    drawStacksPut(painter);
    drawNotes(painter);
}

void TChuckDrawing::drawJaws(QPainter &painter) const
{
    const qreal pixels = scale();
    const qreal half = std::min(width(), height()) / 2.0;
    const std::array<calc::Extended, 3> reach = reaches();
    const std::array<qreal, 3> body = bodies();
    const qreal jawWidth = std::max(static_cast<qreal>(m_scene.part.width) * pixels, kSmallestJawWidth);
    const qreal jawDepth = kJawDepthShare * half;
    for (std::size_t jaw = 0; jaw < 3; ++jaw) {
        const qreal bodyAt = body[jaw] * pixels;
        const qreal shimPixels = bodyAt - static_cast<qreal>(reach[jaw]) * pixels;
        painter.save();
        painter.translate(axis());
        painter.rotate(120.0 * static_cast<qreal>(jaw)); // clockwise on the screen
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(kJaw);
        painter.drawRect(QRectF(-jawWidth / 2, -(bodyAt + jawDepth), jawWidth, jawDepth));
        if (shimPixels > 0.5) {
            painter.setBrush(kShim);
            painter.drawRect(QRectF(-jawWidth / 2, -bodyAt, jawWidth, shimPixels));
        }
        painter.restore();
    }
}

void TChuckDrawing::drawJawLabels(QPainter &painter) const
{
    // Beyond each jaw, upright: its number, and its shim's thickness.
    QFont bold = font();
    bold.setBold(true);
    painter.save();
    painter.setFont(bold);
    for (int jaw = 0; jaw < 3; ++jaw) {
        const QRectF badge = badgeRect(jaw);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        painter.drawEllipse(badge);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QString::number(jaw + 1));
        if (const QString thickness = thicknessText(jaw); !thickness.isEmpty()) {
            painter.setPen(kShimText);
            painter.drawText(thicknessRect(jaw), Qt::AlignCenter, thickness);
        }
    }
    painter.restore();
}

void TChuckDrawing::drawAxis(QPainter &painter) const
{
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(axis() - QPointF(kAxisCross, 0), axis() + QPointF(kAxisCross, 0));
    painter.drawLine(axis() - QPointF(0, kAxisCross), axis() + QPointF(0, kAxisCross));
}

void TChuckDrawing::drawPart(QPainter &painter) const
{
    // Where the part will run with the shims shown; dashed where it would not be held.
    const QPointF centre = toScreen(drawnCentre());
    const qreal radius = static_cast<qreal>(calc::radiusOf(m_scene.part.diameter)) * scale();
    if (m_scene.shims) {
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(kPart);
    } else {
        painter.setPen(QPen(kFallingPart, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
    }
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(kInk, 1));
    painter.drawEllipse(centre, kCentreDot, kCentreDot);
}

void TChuckDrawing::drawRunningNow(QPainter &painter) const
{
    if (!m_scene.runningNow)
        return;
    const QPointF centre = toScreen(magnified(*m_scene.runningNow));
    const qreal radius = static_cast<qreal>(calc::radiusOf(m_scene.part.diameter)) * scale();
    painter.setPen(QPen(kRunningNow, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(kRunningNow);
    painter.drawEllipse(centre, kCentreDot, kCentreDot);
}

void TChuckDrawing::drawDirection(QPainter &painter) const
{
    if (!m_scene.direction)
        return;
    const qreal half = std::min(width(), height()) / 2.0;
    const calc::Point d = calc::directionOf(*m_scene.direction);
    const QPointF tip = axis() + QPointF(static_cast<qreal>(d.y), -static_cast<qreal>(d.x)) * (0.8 * kPartShare * half);
    const QPointF back = axis() + (tip - axis()) * 0.15;
    const QPointF unit = (tip - back) / std::hypot(tip.x() - back.x(), tip.y() - back.y());
    const QPointF normal(-unit.y(), unit.x());
    painter.setPen(QPen(kArrow, 2));
    painter.drawLine(back, tip - unit * 6);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - unit * kArrowHead + normal * kArrowHead / 2);
    head.lineTo(tip - unit * kArrowHead - normal * kArrowHead / 2);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    painter.drawPath(head);
}

void TChuckDrawing::drawHighSpot(QPainter &painter) const
{
    if (!m_scene.highSpot)
        return;
    // On the part as it runs now, when the reading says where that is: the
    // mark inside the rim, pointing out at the spot.
    const calc::Point at = m_scene.runningNow ? magnified(*m_scene.runningNow) : drawnCentre();
    const QPointF centre = toScreen(at);
    const QPointF spot = centre + (rimPoint(*m_scene.highSpot) - toScreen(drawnCentre()));
    const QPointF out = (spot - centre) / std::max<qreal>(std::hypot(spot.x() - centre.x(), spot.y() - centre.y()), 1);
    const QPointF normal(-out.y(), out.x());
    QPainterPath mark;
    mark.moveTo(spot);
    mark.lineTo(spot - out * kHighMarkLength + normal * kHighMarkLength / 2);
    mark.lineTo(spot - out * kHighMarkLength - normal * kHighMarkLength / 2);
    mark.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHighSpot);
    painter.drawPath(mark);
    painter.setPen(kHighSpot);
    painter.drawText(highSpotLabelRect(), Qt::AlignCenter, tr("high"));
}

namespace {

// The stacks' mark: a cross, upright.
void drawCross(QPainter &painter, QPointF at, qreal arm)
{
    painter.setPen(QPen(kStacksPut, 2));
    painter.drawLine(at - QPointF(arm, arm), at + QPointF(arm, arm));
    painter.drawLine(at - QPointF(arm, -arm), at + QPointF(arm, -arm));
}

} // namespace

void TChuckDrawing::drawStacksPut(QPainter &painter) const
{
    if (m_scene.stacksPut)
        drawCross(painter, toScreen(magnified(*m_scene.stacksPut)), kStacksCross);
}

void TChuckDrawing::drawNotes(QPainter &painter) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height() + 2;
    painter.setPen(kInk);
    if (m_scene.runningNow) {
        // What the two circles are, top left.
        const QPointF now(kEdgeRoom + 8, kEdgeRoom + line / 2);
        const QPointF then = now + QPointF(0, line);
        painter.setPen(QPen(kRunningNow, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(now, 5, 5);
        painter.setPen(QPen(kInk, 1.5));
        painter.setBrush(kPart);
        painter.drawEllipse(then, 5, 5);
        painter.setPen(kInk);
        const qreal textLeft = now.x() + 10;
        painter.drawText(QRectF(textLeft, now.y() - line / 2, width() - textLeft, line),
            Qt::AlignLeft | Qt::AlignVCenter, tr("runs now"));
        painter.drawText(QRectF(textLeft, then.y() - line / 2, width() - textLeft, line),
            Qt::AlignLeft | Qt::AlignVCenter, tr("with the shims shown"));
    }
    const int times = magnification();
    if (times > 1) {
        painter.drawText(QRectF(kEdgeRoom + 4, height() - line - kEdgeRoom, width() - 2 * (kEdgeRoom + 4), line),
            Qt::AlignLeft | Qt::AlignVCenter, tr("Offset and shims drawn %1\u00d7 larger").arg(times));
    }
    if (m_scene.stacksPut) {
        // Bottom left, above the magnification's note: the top is the
        // dial's, and jaw 1's label stands there.
        const QPointF at(kEdgeRoom + 8, height() - kEdgeRoom - line / 2 - (times > 1 ? line : 0));
        drawCross(painter, at, kStacksCross - 2);
        painter.setPen(kInk);
        const qreal textLeft = at.x() + 10;
        painter.drawText(QRectF(textLeft, at.y() - line / 2, width() - textLeft, line),
            Qt::AlignLeft | Qt::AlignVCenter, tr("where the stacks put its centre"));
    }
}

} // namespace kestrova::ui
