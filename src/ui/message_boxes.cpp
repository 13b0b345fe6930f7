#include "message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace kestrova::ui {

QString fallThroughWarningText()
{
    // The text is kept with \r as its line break, as it was written for the
    // box; Qt breaks lines at \n.
    //: The fall-through warning, two lines: the part slips out between the two jaws that have no shim
    QString text =
        QCoreApplication::translate("Warning", "With these settings\rwork piece may fall through unpacked jaws.");
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void showFallThroughWarning()
{
    const QString text = fallThroughWarningText();
    // No parent: the box centres itself on the screen and blocks every window.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Warning", "Warning"), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("WarningBox"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace kestrova::ui
