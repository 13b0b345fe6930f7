/*
 * Turns a caught exception into translated text and shows it in a modal box. The exception travels
 * as an exception_ptr, so it is rethrown to learn its type: in showErrorBox only to drop an
 * AbortError, in errorBoxText to pick the message, from the deepest nested exception outwards. The
 * pointer must not be null.
 */
#include "error_box.h"

#include <calc_errors.h>

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace kestrova::app {

namespace {

// The calculation's errors in the language spoken now; others as they say themselves.
QString messageOf(const std::exception &error)
{
    if (const auto *notANumber = dynamic_cast<const calc::ConversionError *>(&error)) {
        return QCoreApplication::translate("ErrorBox", "'%1' is not a valid floating point value")
            .arg(QString::fromStdU16String(notANumber->text()));
    }
    if (dynamic_cast<const calc::InvalidOperationError *>(&error))
        return QCoreApplication::translate("ErrorBox", "Invalid floating point operation");
    if (dynamic_cast<const calc::DivisionByZeroError *>(&error))
        return QCoreApplication::translate("ErrorBox", "Floating point division by zero");
    if (dynamic_cast<const calc::OverflowError *>(&error))
        return QCoreApplication::translate("ErrorBox", "Floating point overflow");
    // Comes after the specific types, so that their translated texts win over a general message.
    if (const auto *calcError = dynamic_cast<const calc::CalcError *>(&error))
        return QString::fromStdU16String(calcError->message());
    return QString::fromUtf8(error.what());
}

// The message of the innermost nested exception that has one.
QString innermostMessage(const std::exception &error)
{
    // Without a nested exception this throws nothing and the function ends in messageOf(error).
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception &inner) {
        // If A wraps B and B wraps an exception with an empty message, the result is B's message.
        const QString message = innermostMessage(inner);
        if (!message.isEmpty())
            return message;
    } catch (...) {
    }
    return messageOf(error);
}

} // namespace

QString errorBoxText(std::exception_ptr error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const AbortError &) {
        return {};
    } catch (const std::exception &e) {
        text = innermostMessage(e);
    } catch (...) {
        text = QCoreApplication::translate("ErrorBox", "Unknown error");
    }
    return QString::fromStdU16String(calc::messageAsShown(text.toStdU16String()));
}

void showErrorBox(std::exception_ptr error)
{
    try {
        // Other errors are swallowed below, since errorBoxText rethrows the same pointer.
        std::rethrow_exception(error);
    } catch (const AbortError &) {
        return; // shows nothing
    } catch (...) {
    }
    // A widget still grabbing the mouse would receive the clicks meant for the box.
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), errorBoxText(error), QMessageBox::Ok,
        QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace kestrova::app
