#include "session_signals.h"

namespace kestrova::app {

// A Windows session ends through the session manager's messages
// (WM_QUERYENDSESSION, WM_ENDSESSION), which Qt hands to SessionEnd.
SessionSignals::SessionSignals(std::function<void()>, QObject *parent) : QObject(parent) { }

SessionSignals::~SessionSignals() = default;

} // namespace kestrova::app
