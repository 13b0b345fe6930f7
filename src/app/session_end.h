#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace kestrova::app {

// The session and its end, as the desktop and the terminal tell them.
//
// The session manager's request to commit data comes at a "save session"
// checkpoint and before a log-off that the user may still cancel: the
// settings are saved then and the program goes on. The session ends with
// SIGTERM or SIGHUP, SIGINT (Ctrl+C in a terminal) or the session
// manager's die message (which closes the window as a user would): every
// event loop is then left, nested ones (the About window, a message box)
// included, and ended() turns true; the entry point saves the settings as
// closing the window does and ends the program. Nothing is asked and
// nothing waits. The first signal puts back the handlers that were there
// before, so a second one ends a save that hangs.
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
    QSocketNotifier *m_notifier = nullptr;
    bool m_ended = false;
};

} // namespace kestrova::app
