#pragma once

#include <QObject>

class QSocketNotifier;

namespace kestrova::app {

// When the session ends (SIGTERM, SIGHUP) or the program is interrupted
// (SIGINT), the event loop is left at once: the calculator window's close
// handler does not run, so nothing is saved, as when the system shuts down.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace kestrova::app
