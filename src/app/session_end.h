#pragma once

#include <QObject>

#include <functional>

namespace kestrova::app {

// The session and its end, as the desktop and the terminal tell them.
//
// The session manager's request to commit data (on Windows
// WM_QUERYENDSESSION) comes at a "save session" checkpoint and before a
// log-off that the user may still cancel: the settings are saved then and
// the program goes on. On POSIX systems the session ends with SIGTERM or
// SIGHUP, or SIGINT (Ctrl+C in a terminal; session_signals.h): every event
// loop is then left, nested ones (the About window, a message box)
// included, and ended() turns true. The session manager's own end (the
// die message, WM_ENDSESSION) ends the event loop through Qt. Either way
// the entry point saves the settings as closing the window does and ends
// the program. Nothing is asked and nothing waits.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;
    Q_DISABLE_COPY_MOVE(SessionEnd)

    // What a checkpoint saves; until it is given, a checkpoint saves nothing.
    void setSaveSettings(std::function<void()> save) { m_saveSettings = std::move(save); }

    // The session manager's request: save, and go on.
    void commitData();

    bool ended() const { return m_ended; }

private:
    void end();

    std::function<void()> m_saveSettings;
    bool m_ended = false;
};

} // namespace kestrova::app
