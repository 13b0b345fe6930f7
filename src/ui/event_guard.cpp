/*
 * Holds one reporter for the whole process; errors go to it, or to qWarning when none is installed
 * or the reporter itself throws.
 */
#include "event_guard.h"

#include <QtGlobal>

namespace kestrova::ui {

namespace {
ExceptionReporter &installedReporter()
{
    // Built on first use, so it is ready even during static initialisation.
    static ExceptionReporter reporter;
    return reporter;
}
} // namespace

ExceptionReporter setExceptionReporter(ExceptionReporter reporter)
{
    return std::exchange(installedReporter(), std::move(reporter));
}

void reportException(std::exception_ptr error) noexcept
{
    try {
        if (installedReporter()) {
            installedReporter()(error);
            return;
        }
        // Rethrown only to learn its type for the handlers below; error must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception &unreported) {
        qWarning("Unhandled error: %s", unreported.what());
    } catch (...) {
        qWarning("Unhandled error of unknown kind");
    }
}

} // namespace kestrova::ui
