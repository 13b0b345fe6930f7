#include "error_box.h"

#include <calc_errors.h>

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace kestrova::app {

namespace {

QString messageOf(const std::exception &error)
{
    if (const auto *calcError = dynamic_cast<const calc::CalcError *>(&error))
        return QString::fromStdU16String(calcError->message());
    return QString::fromUtf8(error.what());
}

// The message of the innermost nested exception that has one.
QString innermostMessage(const std::exception &error)
{
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception &inner) {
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
        text = QStringLiteral("Unknown error");
    }
    return QString::fromStdU16String(calc::messageAsShown(text.toStdU16String()));
}

void showErrorBox(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AbortError &) {
        return; // shows nothing
    } catch (...) {
    }
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), errorBoxText(error), QMessageBox::Ok,
        QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

} // namespace kestrova::app
