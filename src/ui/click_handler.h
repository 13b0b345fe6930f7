#pragma once

#include "event_guard.h"

#include <QAbstractButton>

namespace kestrova::ui {

// Runs window's handler when button is clicked, with the button as Sender,
// through runGuarded: an error goes to the error box.
template <typename Window> void attachClick(QAbstractButton *button, Window *window, void (Window::*handler)(QObject *))
{
    QObject::connect(button, &QAbstractButton::clicked, window,
        [window, button, handler] { runGuarded([&] { (window->*handler)(button); }); });
}

} // namespace kestrova::ui
