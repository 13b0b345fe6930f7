#pragma once

class QSize;
class QWidget;

namespace kestrova::ui {

// Puts a window's contents in a scroll area of their own, so that where the
// screen is too small for them they scroll rather than run off its edge.
// Called once, after the window's form is set up; the widgets keep their
// names and their order for Tab. Shown, the window is fitted to the
// screen's free area again, its frame as the window system draws it.
void scrollWhereTheScreenEnds(QWidget *window);

// Makes a window larger where its contents now need it (a long answer
// wrapped over more lines, a language's longer words) rather than cutting
// them off, but only as far as the screen's free area, frame included;
// past that its contents scroll (scrollWhereTheScreenEnds). Never shrinks
// it under the user, only to the screen; a window shown is moved back onto
// the screen where growing took it past an edge.
void growToFitItsContents(QWidget *window);

// The most a window can be on its screen's free area, frame aside: what a
// window that lays itself out differently on a small screen measures by.
QSize roomOnScreen(const QWidget *window);

} // namespace kestrova::ui
