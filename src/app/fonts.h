#pragma once

namespace kestrova::app {

// The windows are laid out for Tahoma. Where the system has no font of that
// name, the free Tahoma-metric font of Debian's fonts-wine package is added
// to the fonts of this program alone, so labels fit the boxes they were
// designed for. It works on the font configuration itself (fontconfig),
// before Qt lists the fonts, so it needs no application object and runs
// on the thread that reads that configuration.
void provideWindowFont();

} // namespace kestrova::app
