#pragma once

#include <QObject>

#include <functional>

namespace kestrova::app {

// The signals that end a session on POSIX systems: SIGTERM, SIGHUP and
// SIGINT (Ctrl+C in a terminal), turned into a call of `ended` from the
// event loop. The first one puts back the handlers that were there before,
// so a second one ends a save that hangs; dropping the watch puts them
// back too. SIGHUP and SIGINT that were ignored when the program started
// (nohup, a background job) stay ignored. Windows tells the end of a session through the session
// manager alone, and there this watches nothing.
class SessionSignals : public QObject {
public:
    SessionSignals(std::function<void()> ended, QObject *parent);
    ~SessionSignals() override;
    Q_DISABLE_COPY_MOVE(SessionSignals)
};

} // namespace kestrova::app
