#pragma once

#include <QString>

#include <exception>

namespace kestrova::app {

// An error that ends a handler without any message.
class AbortError : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

// The text the error box shows for an exception: its message (the innermost
// nested one's where there is one and it is not empty), with a full stop
// added when the last character comes after "." in character order. Empty
// for an AbortError, which shows nothing.
QString errorBoxText(std::exception_ptr error);

// Shows the error box: a message box captioned with the application's
// title, the error icon and one OK button, over the active window.
void showErrorBox(std::exception_ptr error);

} // namespace kestrova::app
