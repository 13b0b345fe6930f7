/*
 * While a message box blocks the code under test in its nested event loop, timers still fire, so a
 * 5 ms poll can find the box, record it in `seen`, run `whileOpen` and then close it.
 */
#include "modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

namespace kestrova::test {

ModalBoxes::ModalBoxes()
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxes::poll);
    m_timer.start();
}

void ModalBoxes::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->property("kestrovaSeen").toBool())
        return;
    // Marked before whileOpen and the click run, since an event loop inside either could let the
    // timer poll the same box again.
    box->setProperty("kestrovaSeen", true);
    SeenBox s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    s.okIsDefault = ok != nullptr && box->defaultButton() == ok;
    s.okIsEscape = ok != nullptr && box->escapeButton() == ok;
    s.buttonCount = static_cast<int>(box->buttons().size());
    seen.append(s);
    if (whileOpen)
        whileOpen(box);
    if (ok != nullptr)
        ok->click();
    else
        box->reject();
}

} // namespace kestrova::test
