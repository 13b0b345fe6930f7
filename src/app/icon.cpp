#include "icon.h"

#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace kestrova::app {

namespace {
// Waits for the window's first paint, then sets the icon from the event
// loop, after that frame is on the screen, and goes away.
class FirstFrameWatcher final : public QObject {
public:
    explicit FirstFrameWatcher(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(applicationIcon());
                deleteLater();
            });
        }
        return false;
    }
};
} // namespace

QIcon applicationIcon()
{
    // Read as PNG without guessing: guessing makes Qt load every image
    // format plugin (GIF, JPEG, ...) to ask each of them first.
    QIcon icon;
    for (int size : {24, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/kestrova/icons/kestrova-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

void setApplicationIconAfterFirstFrame(QWidget *window) { new FirstFrameWatcher(window); }

} // namespace kestrova::app
