#pragma once

// How handlers are guarded.
//
// Qt delivers every user event (a key, a click, a focus change) to one of our
// overrides or slots. Those entry points run the window's handler inside
// runGuarded(): an exception that escapes the handler stops there and goes to
// the application's exception reporter (the error box), so no exception ever
// unwinds through Qt's own code. Handlers that program code calls (setting an
// entry's text, setting ItemIndex, restoring settings) are called directly and
// let their exceptions reach that caller, exactly like a nested call.

#include <exception>
#include <functional>
#include <utility>

namespace kestrova::ui {

using ExceptionReporter = std::function<void(std::exception_ptr)>;

// Installs the application's reporter; returns the one it replaces.
ExceptionReporter setExceptionReporter(ExceptionReporter reporter);

// Installs a reporter for as long as it lives, then puts back the one it
// replaced, so a test or a nested part of the program cannot leave its own
// reporter behind.
class ScopedExceptionReporter {
public:
    explicit ScopedExceptionReporter(ExceptionReporter reporter) : m_previous(setExceptionReporter(std::move(reporter)))
    {
    }
    ~ScopedExceptionReporter() { setExceptionReporter(std::move(m_previous)); }
    ScopedExceptionReporter(const ScopedExceptionReporter &) = delete;
    ScopedExceptionReporter &operator=(const ScopedExceptionReporter &) = delete;

private:
    ExceptionReporter m_previous;
};

// Hands an exception to the reporter; never throws.
void reportException(std::exception_ptr error) noexcept;

template <typename Handler> void runGuarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportException(std::current_exception());
    }
}

} // namespace kestrova::ui
