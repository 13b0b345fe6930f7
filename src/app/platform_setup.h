#pragma once

namespace kestrova::app {

// What the platform needs before the application object exists. Under
// Wine, Qt's default DirectWrite font engine draws no text in line edits;
// there the FreeType engine is chosen, unless the user chose a platform
// themselves (QT_QPA_PLATFORM). Real Windows and other systems are left as
// they are.
void preparePlatform();

} // namespace kestrova::app
