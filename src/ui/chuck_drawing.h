#pragma once

#include <chuck.h>

#include <QWidget>

class QPainter;

#include <array>
#include <functional>
#include <optional>

namespace kestrova::ui {

// What the chuck drawing shows: the part where it will run with the shims
// shown (or, falling through, where it would have to be), the shims, the
// direction asked for, and from a dial reading where the part runs now and
// its high spot.
struct ChuckScene {
    calc::PartInJaws part;
    calc::Point centre;
    std::optional<calc::JawShims> shims;   // nothing: the part would not be held
    std::optional<calc::Point> runningNow; // where the dial reading puts the part
    std::optional<calc::Point> stacksPut;  // where the stacks of blades put the part's centre
    std::optional<calc::AngleCount> direction;
    std::optional<calc::AngleCount> highSpot;
    int unitIndex = 1;
    bool labelled = true; // the shims' thicknesses written beside the jaws
};

// The chuck face as the machinist sees it, drawn by the program so it is
// crisp at any scale: the three jaws numbered, jaw 1 at the top and the
// angles running clockwise, each shim on its jaw with its thickness beside
// it, the part's circle at its offset with an arrow for the direction, and
// with a dial reading a dashed circle where the part runs now, with a mark
// at its high spot, and a cross where the stacks of blades put the part's
// centre. An offset or a shim too small to see is drawn
// larger than life, and the drawing says how much larger. A click on the
// part's rim picks the high spot; anywhere else, the direction.
class TChuckDrawing : public QWidget {
    Q_OBJECT

public:
    explicit TChuckDrawing(QWidget *parent = nullptr);

    void setScene(const ChuckScene &scene);
    const ChuckScene &scene() const { return m_scene; }

    // The angle of a point of the widget seen from the axis, and whether it
    // lies on the drawn part's rim.
    calc::AngleCount angleAt(QPointF at) const;
    bool onTheRim(QPointF at) const;
    // Where an angle of the part's rim is drawn (for tests and clicks).
    QPointF rimPoint(calc::AngleCount angle) const;

    // How much larger than life the offset and the shims are drawn.
    int magnification() const;

    // Where jaw i's (0, 1, 2) number and its shim's thickness are drawn.
    QRectF badgeRect(int jaw) const;
    QRectF thicknessRect(int jaw) const;
    // Where the "high" mark's word is drawn, when there is a high spot.
    QRectF highSpotLabelRect() const;

    std::function<void(calc::AngleCount)> OnDirectionClick;
    std::function<void(calc::AngleCount)> OnHighSpotClick;

    // Paints `scene` into `target` of a painter on any device (a printed
    // page), drawn as this widget draws it at its natural size and scaled
    // to fit, square and centred.
    static void paintScene(const ChuckScene &scene, QPainter &painter, const QRectF &target);

    QSize sizeHint() const override { return {380, 380}; }
    QSize minimumSizeHint() const override { return {320, 320}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Pixels per count: the part a good size, unless the scene would not fit.
    qreal naturalScale() const;
    qreal scale() const;
    // How far each face reaches in from the axis with the part where it is drawn.
    std::array<calc::Extended, 3> reaches() const;
    QPointF axis() const;
    QPointF toScreen(calc::Point p) const;
    calc::Point magnified(calc::Point p) const;
    calc::Point drawnCentre() const;
    // The unit vector from the axis toward jaw i, on the screen.
    static QPointF outwardOf(int jaw);
    // How far out each jaw's body stands, in counts as drawn.
    std::array<qreal, 3> bodies() const;
    QString thicknessText(int jaw) const;

    void drawJaws(QPainter &painter) const;
    void drawJawLabels(QPainter &painter) const;
    void drawAxis(QPainter &painter) const;
    void drawPart(QPainter &painter) const;
    void drawRunningNow(QPainter &painter) const;
    void drawDirection(QPainter &painter) const;
    void drawHighSpot(QPainter &painter) const;
    void drawStacksPut(QPainter &painter) const;
    void drawNotes(QPainter &painter) const;
    void paintOn(QPainter &painter) const;

    ChuckScene m_scene;
};

} // namespace kestrova::ui
