#pragma once

#include <thread>

namespace kestrova::app {

// Reading the system's font configuration (fontconfig parses every file of
// /etc/fonts) and adding the window's font where the system lacks it. It
// starts before the application object, while the display connection is
// made; wait() returns once it is done and comes before the first use of a
// font. Without the thread (it could not start) the work is done in wait().
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader() { wait(); }
    FontConfigurationReader(const FontConfigurationReader &) = delete;
    FontConfigurationReader &operator=(const FontConfigurationReader &) = delete;

    void wait();

private:
    std::thread m_reader;
    bool m_done = false;
};

} // namespace kestrova::app
