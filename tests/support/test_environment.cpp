#include "test_environment.h"

#include <QCoreApplication>

#include <utility>

namespace kestrova::test {

IsolatedUserFolders::IsolatedUserFolders()
    : m_oldConfig(qgetenv("XDG_CONFIG_HOME")), m_oldData(qgetenv("XDG_DATA_HOME"))
{
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    qputenv("XDG_CONFIG_HOME", QString(m_folder.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QString(m_folder.path() + QStringLiteral("/data")).toLocal8Bit());
}

IsolatedUserFolders::~IsolatedUserFolders()
{
    for (const auto &[name, old] : {std::pair{"XDG_CONFIG_HOME", m_oldConfig}, std::pair{"XDG_DATA_HOME", m_oldData}}) {
        if (old.isNull())
            qunsetenv(name);
        else
            qputenv(name, old);
    }
}

QString IsolatedUserFolders::registryFile() const
{
    return m_folder.path() + QStringLiteral("/config/Kestrova/registry.reg");
}

} // namespace kestrova::test
