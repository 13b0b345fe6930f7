#pragma once

#include <chuck.h>

#include <QWidget>

#include <functional>
#include <optional>

namespace kestrova::ui {

// What the chuck drawing shows: the part where it is wanted (or, falling
// through, where it would be), the shims that put it there, the direction
// asked for and the dial's high spot.
struct ChuckScene {
    calc::PartInJaws part;
    calc::Point centre;
    std::optional<calc::JawShims> shims; // nothing: the part would not be held
    std::optional<calc::AngleCount> direction;
    std::optional<calc::AngleCount> highSpot;
    int unitIndex = 1;
    bool labelled = true; // the shims' thicknesses written beside the jaws
};

// The chuck face as the machinist sees it, drawn by the program so it is
// crisp at any scale: the three jaws numbered, jaw 1 at the top and the
// angles running clockwise, each shim on its jaw with its thickness beside
// it, the part's circle at its offset with an arrow for the direction and
// a mark at the high spot. An offset or a shim too small to see is drawn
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

    std::function<void(calc::AngleCount)> OnDirectionClick;
    std::function<void(calc::AngleCount)> OnHighSpotClick;

    QSize sizeHint() const override { return {380, 380}; }
    QSize minimumSizeHint() const override { return {320, 320}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Pixels per count: the part a good size, unless the scene would not fit.
    qreal naturalScale() const;
    qreal scale() const;
    // How far each face reaches in from the axis with the part where it is drawn.
    std::array<calc::Extended, 3> reaches() const;
    QPointF axis() const;
    QPointF toScreen(calc::Point p) const;
    calc::Point drawnCentre() const;

    ChuckScene m_scene;
};

} // namespace kestrova::ui
