#pragma once

#include <thread>

namespace kestrova::app {

// Two slow parts of the start that the calculator window needs before it
// can be shown run on threads of their own, so they overlap the rest of
// the start instead of following it. Neither changes what the program
// does: each only finds ready what Qt would otherwise do itself, later.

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

// Connecting to the session bus, which the accessibility bridge asks for
// as soon as the first control is given a text. Without a running bus that
// takes the bus library's attempt to start one (several milliseconds). It
// starts once the application object exists and is finished, at the
// latest, when this object goes, which is before the application object.
class SessionBusConnector {
public:
    SessionBusConnector();
    ~SessionBusConnector();
    SessionBusConnector(const SessionBusConnector &) = delete;
    SessionBusConnector &operator=(const SessionBusConnector &) = delete;

private:
    std::thread m_connector;
};

} // namespace kestrova::app
