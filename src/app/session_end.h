#pragma once

#include <QObject>

class QSessionManager;
class QSocketNotifier;

namespace kestrova::app {

// Notices the end of the session: SIGTERM or SIGHUP, SIGINT (Ctrl+C in a
// terminal) and the session manager's request to commit data. Every event
// loop is then left, nested ones (the About window, a message box) included,
// and ended() turns true; the entry point saves the settings as closing the
// window does and ends the program. Nothing is asked and nothing waits.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;
    Q_DISABLE_COPY_MOVE(SessionEnd)

    bool ended() const { return m_ended; }

private:
    void end();

    QSocketNotifier *m_notifier = nullptr;
    bool m_ended = false;
};

} // namespace kestrova::app
