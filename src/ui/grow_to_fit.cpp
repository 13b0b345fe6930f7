#include "grow_to_fit.h"

#include <QLayout>
#include <QWidget>

namespace kestrova::ui {

void growToFitItsContents(QWidget *window)
{
    QLayout *layout = window->layout();
    if (!layout)
        return;
    layout->activate();
    const int needed =
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(window->width()) : window->sizeHint().height();
    if (needed > window->height())
        window->resize(window->width(), needed);
}

} // namespace kestrova::ui
