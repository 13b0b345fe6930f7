#pragma once

namespace kestrova::app {

// The windows are laid out for Tahoma. Where the system has no font of that
// name, the free Tahoma-metric font of Debian's fonts-wine package is
// loaded for this program, so labels fit the boxes they were designed for.
void provideWindowFont();

} // namespace kestrova::app
