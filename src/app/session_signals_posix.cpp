#include "session_signals.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kestrova::app {

namespace {
constexpr int kSessionSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr std::size_t kSignalCount = std::size(kSessionSignals);
int signalPipe[2] = {-1, -1};
struct sigaction previousActions[kSignalCount];
bool watched[kSignalCount] = {};

void putBackPreviousActions()
{
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (watched[i])
            ::sigaction(kSessionSignals[i], &previousActions[i], nullptr);
    }
}

// nohup and a shell's background jobs start a program with SIGHUP or SIGINT
// ignored, to ask that it outlive the terminal: such a signal stays
// ignored. SIGTERM, how a session manager ends programs, is always watched.
bool leftAlone(int signal)
{
    if (signal == SIGTERM)
        return false;
    struct sigaction current { };
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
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

SessionSignals::SessionSignals(std::function<void()> ended, QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [ended = std::move(ended)] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
        ended();
    });
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : kSessionSignals)
        sigaddset(&action.sa_mask, signal); // one handler at a time puts the actions back
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignalCount; ++i)
        watched[i] =
            !leftAlone(kSessionSignals[i]) && ::sigaction(kSessionSignals[i], &action, &previousActions[i]) == 0;
}

SessionSignals::~SessionSignals()
{
    if (signalPipe[0] < 0)
        return;
    putBackPreviousActions();
    std::fill(std::begin(watched), std::end(watched), false);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace kestrova::app
