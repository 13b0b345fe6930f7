#include "meta_call_bridge.h"

#include <QtGlobal>

namespace kestrova::settings {

namespace detail {
std::exception_ptr *&parkedException()
{
    thread_local std::exception_ptr *slot = nullptr;
    return slot;
}

void dropUncarried(std::exception_ptr error) noexcept
{
    // Only reached when a property is written by name outside
    // writePropertyCarrying(); the program itself never does that.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        qWarning("Error in a property setter: %s", e.what());
    } catch (...) {
        qWarning("Error in a property setter");
    }
}
} // namespace detail

bool writePropertyCarrying(QObject *object, const QMetaProperty &property, const QVariant &value)
{
    std::exception_ptr raised;
    std::exception_ptr *outer = std::exchange(detail::parkedException(), &raised);
    const bool written = property.write(object, value);
    detail::parkedException() = outer;
    if (raised)
        std::rethrow_exception(raised);
    return written;
}

} // namespace kestrova::settings
