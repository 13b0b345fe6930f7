#include "session_end.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <exception>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrova::app {

namespace {
constexpr int kSessionSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr std::size_t kSignalCount = std::size(kSessionSignals);
int signalPipe[2] = {-1, -1};
struct sigaction previousActions[kSignalCount];

void putBackPreviousActions()
{
    for (std::size_t i = 0; i < kSignalCount; ++i)
        ::sigaction(kSessionSignals[i], &previousActions[i], nullptr);
}

void onSignal(int)
{
    // Async-signal-safe: sigaction, and one byte into a non-blocking socket
    // (a full socket already holds a wake-up), with the interrupted code's
    // errno kept. From here on a signal does what it did before Kestrova
    // took it: a second Ctrl+C ends a save that hangs.
    const int savedErrno = errno;
    putBackPreviousActions();
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}
} // namespace

SessionEnd::SessionEnd(QObject *parent) : QObject(parent)
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Never asks the user anything: the save needs no interaction.
        connect(
            application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { commitData(); },
            Qt::DirectConnection);
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        end();
    });
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kSessionSignals)
        sigaddset(&action.sa_mask, signal); // one handler at a time puts the actions back
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignalCount; ++i)
        ::sigaction(kSessionSignals[i], &action, &previousActions[i]);
}

SessionEnd::~SessionEnd()
{
    if (signalPipe[0] < 0)
        return;
    putBackPreviousActions();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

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
