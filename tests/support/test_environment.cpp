#include "test_environment.h"

namespace kestrova::test {

settings::StoreLocations TemporaryStores::locations() const
{
    return {registryFile().toStdU16String(), m_folder.filePath(QStringLiteral("program")).toStdU16String()};
}

} // namespace kestrova::test
