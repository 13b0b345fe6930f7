/*
 * Has provideWindowFont load Tahoma from a fixed folder only when the font database lists none.
 */
#include "platform_setup.h"

#include <QFontDatabase>

namespace kestrova::app {

void preparePlatform() { }

FontStandIn fontStandIn()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        return {};
    return {QStringLiteral("/usr/share/wine/fonts"), false}; // Debian's fonts-wine
}

} // namespace kestrova::app
