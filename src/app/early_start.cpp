#include "early_start.h"

#include "fonts.h"

#include <system_error>

#ifndef _WIN32
#include <QDBusConnection>

#include <fontconfig/fontconfig.h>
#endif

namespace kestrova::app {

namespace {

template <typename Work> std::thread startThread(Work work)
{
    try {
        return std::thread(work);
    } catch (const std::system_error &) {
        return {}; // not joinable: the caller does the work itself
    }
}

// FcInit keeps what it reads as the current configuration, where Qt's font
// database finds it; the window's font is then added where it is missing.
void readFontConfiguration()
{
#ifndef _WIN32
    FcInit();
#endif
    provideWindowFont();
}

} // namespace

FontConfigurationReader::FontConfigurationReader() : m_reader(startThread(readFontConfiguration)) { }

void FontConfigurationReader::wait()
{
    if (m_reader.joinable())
        m_reader.join();
    else if (!m_done)
        readFontConfiguration();
    m_done = true;
}

SessionBusConnector::SessionBusConnector()
{
#ifndef _WIN32
    // QDBusConnection is thread-safe; the connection is shared by name, so
    // the accessibility bridge later gets this one. Without the thread the
    // bridge connects itself, as it always would.
    m_connector = startThread([] { QDBusConnection::sessionBus(); });
#endif
}

SessionBusConnector::~SessionBusConnector()
{
    if (m_connector.joinable())
        m_connector.join();
}

} // namespace kestrova::app
