#pragma once

class QWidget;

namespace kestrova::ui {

// Makes a window taller where its contents now need it (a long answer
// wrapped over more lines) rather than cutting them off; never shrinks it
// under the user.
void growToFitItsContents(QWidget *window);

} // namespace kestrova::ui
