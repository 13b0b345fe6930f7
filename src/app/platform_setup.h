#pragma once

#include <QString>

namespace kestrova::app {

// What the platform needs before the application object exists. Under
// Wine, Qt's default DirectWrite font engine draws no text in line edits;
// there the FreeType engine is chosen, unless the user chose a platform
// themselves (QT_QPA_PLATFORM). Real Windows and other systems are left as
// they are.
void preparePlatform();

// Where the program must bring its own Tahoma, Wine's free one: on Linux
// when no font of that name is installed; under Wine always, as Wine draws
// Tahoma itself but lists no file of it where Qt looks, and Wine's dialog
// font ("MS Shell Dlg", Tahoma to Wine) is unknown to Qt there too. Empty on
// Windows, which has both.
struct FontStandIn {
    QString folder;             // of tahoma.ttf and tahomabd.ttf
    bool forDialogFont = false; // "MS Shell Dlg" is drawn in it too
};
FontStandIn fontStandIn();

} // namespace kestrova::app
