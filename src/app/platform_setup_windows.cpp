#include "platform_setup.h"

#include <QByteArray>
#include <QDir>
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

FontStandIn fontStandIn()
{
    if (!runsUnderWine())
        return {};
    // Wine gives its programs its data folder as an NT path: \??\Z:\usr\share\wine.
    QString data = qEnvironmentVariable("WINEDATADIR");
    if (data.isEmpty())
        return {};
    if (data.startsWith(QLatin1String("\\??\\")))
        data.remove(0, 4);
    return {QDir(QDir::fromNativeSeparators(data)).filePath(QStringLiteral("fonts")), true};
}

} // namespace kestrova::app
