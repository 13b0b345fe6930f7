#pragma once

#include <QTemporaryDir>

namespace kestrova::test {

// A private configuration and data folder for the settings and skins of
// one test; the application name is Kestrova's, so the stores are found
// where the program looks for them.
class IsolatedUserFolders {
public:
    IsolatedUserFolders();
    ~IsolatedUserFolders();
    QString path() const { return m_folder.path(); }
    QString registryFile() const;

private:
    QTemporaryDir m_folder;
    QByteArray m_oldConfig;
    QByteArray m_oldData;
};

} // namespace kestrova::test
