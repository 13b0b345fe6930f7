#include "message_boxes.h"

#include "user_number_format.h"

#include <packing.h>

#include <QMessageBox>
#include <QPushButton>

namespace kestrova::ui {

using settings::toQString;
using settings::toU16;
using settings::userNumberFormat;

void showFallThroughWarning()
{
    QString text = toQString(calc::kWarningText);
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // No parent: the box centres itself on the screen and blocks every window.
    QMessageBox box(QMessageBox::Warning, toQString(calc::kWarningCaption), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("WarningBox"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace kestrova::ui
