/*
 * Each test's registry key is named after its unique temporary folder, so tests running side by
 * side keep apart, and the destructor deletes that key with everything under it.
 */
#include "test_environment.h"

#include <QDir>

#ifdef _WIN32
#include <windows.h>
#endif

namespace kestrova::test {

namespace {
std::u16string registryRootFor(const QTemporaryDir &folder)
{
    return u"Software\\KestrovaTest\\" + QDir(folder.path()).dirName().toStdU16String();
}
} // namespace

TemporaryStores::~TemporaryStores()
{
#ifdef _WIN32
    // m_folder still exists here, because members are destroyed after this body.
    const std::u16string root = registryRootFor(m_folder);
    RegDeleteTreeW(HKEY_CURRENT_USER, reinterpret_cast<const wchar_t *>(root.c_str()));
#endif
}

settings::StoreLocations TemporaryStores::locations() const
{
    return {registryFile().toStdU16String(), m_folder.filePath(QStringLiteral("program")).toStdU16String(),
        registryRootFor(m_folder)};
}

} // namespace kestrova::test
