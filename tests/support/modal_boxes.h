#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace kestrova::test {

// What a modal message box showed before the watcher closed it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool okIsDefault = false;
    bool okIsEscape = false;
    int buttonCount = 0;
};

// Answers every modal message box that opens while it lives: records it and
// presses its OK button. An optional callback runs while the box is open.
class ModalBoxes : public QObject {
    Q_OBJECT

public:
    ModalBoxes();
    QList<SeenBox> seen;
    std::function<void(QMessageBox *)> whileOpen;

private:
    void poll();
    QTimer m_timer;
};

} // namespace kestrova::test
