#include "font_configuration.h"

#include "fonts.h"

#include <system_error>

#ifndef _WIN32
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

} // namespace kestrova::app
