#include "fonts.h"

#include <initializer_list>

#ifndef _WIN32
#include <fontconfig/fontconfig.h>

#include <unistd.h>
#endif

namespace kestrova::app {

#ifdef _WIN32
void provideWindowFont() { } // Windows has Tahoma
#else
namespace {

bool hasFamily(const char *family)
{
    FcPattern *pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    const bool found = fonts != nullptr && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return found;
}

} // namespace

void provideWindowFont()
{
    if (hasFamily("Tahoma"))
        return;
    for (const char *path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
        if (::access(path, R_OK) == 0)
            FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>(path));
    }
}
#endif

} // namespace kestrova::app
