#include "test_environment.h"

namespace kestrova::test {

settings::StoreLocations TemporaryStores::locations() const
{
    return {registryFile().toStdString(), m_folder.filePath(QStringLiteral("program")).toStdString()};
}

} // namespace kestrova::test
