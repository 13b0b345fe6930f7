#include "platform_setup.h"

#include <QByteArray>
#include <QtGlobal>

#include <windows.h>

namespace kestrova::app {

namespace {
// Wine's ntdll exports wine_get_version; Windows' does not.
bool runsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}
} // namespace

void preparePlatform()
{
    if (runsUnderWine() && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}

} // namespace kestrova::app
