#include "session_end.h"

#include "session_signals.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <exception>

namespace kestrova::app {

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Never asks the user anything: the save needs no interaction.
        connect(
            application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { commitData(); },
            Qt::DirectConnection);
    }
    new SessionSignals([this] { end(); }, this);
}

SessionEnd::~SessionEnd() = default;

void SessionEnd::commitData()
{
    if (!m_saveSettings)
        return;
    // Called from Qt's session handling: nothing may unwind into it, and a
    // box would hold up the log-off. The save is atomic; a failed one
    // leaves the last one in place.
    try {
        m_saveSettings();
    } catch (const std::exception &error) {
        qWarning("Kestrova: settings not saved for the session: %s", error.what());
    }
}

void SessionEnd::end()
{
    m_ended = true;
    // Leaves every running event loop, the nested ones of modal windows too;
    // a loop started after this returns at once.
    QCoreApplication::exit(0);
}

} // namespace kestrova::app
