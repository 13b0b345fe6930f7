#include "early_start.h"

#include <system_error>

#ifndef _WIN32
#include <QDBusConnection>

#include <fontconfig/fontconfig.h>
#endif

namespace kestrova::app {

namespace {

// A thread that cannot be started only means that Qt does the work itself
// when it needs it, as it always would.
template <typename Work> std::thread startThread(Work work)
{
    try {
        return std::thread(work);
    } catch (const std::system_error &) {
        return {};
    }
}

} // namespace

FontConfigurationReader::FontConfigurationReader()
{
#ifndef _WIN32
    // FcInit keeps what it reads as the current configuration, where Qt's
    // font database finds it. Concurrent calls are safe in fontconfig.
    m_reader = startThread([] { FcInit(); });
#endif
}

void FontConfigurationReader::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}

SessionBusConnector::SessionBusConnector()
{
#ifndef _WIN32
    // QDBusConnection is thread-safe; the connection is shared by name, so
    // the bridge later gets this one.
    m_connector = startThread([] { QDBusConnection::sessionBus(); });
#endif
}

SessionBusConnector::~SessionBusConnector()
{
    if (m_connector.joinable())
        m_connector.join();
}

} // namespace kestrova::app
