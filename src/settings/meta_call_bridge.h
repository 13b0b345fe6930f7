#pragma once

// Exceptions must not travel through Qt's meta-object code. A property
// setter that can throw (because it runs a window's handler) is declared
// with a WRITE accessor that runs the real setter through
// carryAcrossMetaCall(); writePropertyCarrying() performs the write and
// rethrows what the setter raised, once Qt's code has returned.

#include <QMetaProperty>
#include <QVariant>

#include <exception>

namespace kestrova::settings {

namespace detail {
// Where the exception of the current write is parked; null when no
// writePropertyCarrying() is waiting.
std::exception_ptr *&parkedException();
void dropUncarried(std::exception_ptr error) noexcept;
} // namespace detail

template <typename Setter> void carryAcrossMetaCall(Setter &&setter) noexcept
{
    try {
        setter();
    } catch (...) {
        if (std::exception_ptr *slot = detail::parkedException())
            *slot = std::current_exception();
        else
            detail::dropUncarried(std::current_exception());
    }
}

// Writes the property; returns false when Qt refuses the value. Rethrows an
// exception the setter raised.
bool writePropertyCarrying(QObject *object, const QMetaProperty &property, const QVariant &value);

} // namespace kestrova::settings
