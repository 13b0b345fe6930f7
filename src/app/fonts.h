#pragma once

namespace kestrova::app {

// The windows are laid out for Tahoma. Where the system has none to draw
// with, Wine's free font of that name (Debian's fonts-wine on Linux, Wine's
// own under Wine) is loaded for this program, drawn with light hinting as
// Linux desktops draw it: with full hinting its letters round wider and the
// longest labels no longer fit the boxes they were designed for.
void provideWindowFont();

} // namespace kestrova::app
