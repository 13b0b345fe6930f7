#pragma once

#include <QIcon>

class QWidget;

namespace kestrova::app {

// The program's icon for its windows and the taskbar, from the ready-drawn
// sizes a title bar and a task switcher use. Larger sizes come from the
// installed icon theme through the launcher entry.
QIcon applicationIcon();

// Gives the application its icon once `window` has painted its first
// frame: reading and handing over the icon took longer than building the
// whole window, and nobody needs it before the window is on the screen.
void setApplicationIconAfterFirstFrame(QWidget *window);

} // namespace kestrova::app
