#include "grow_to_fit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace kestrova::ui {

namespace {

const QLatin1String kScrolledContents("scrolledContents");

QScrollArea *scrollAreaOf(const QWidget *window)
{
    return window->findChild<QScrollArea *>(kScrolledContents, Qt::FindDirectChildrenOnly);
}

// The title bar and borders round the window: as the window system has put
// them, once it is shown; before that, a title bar as the style draws one.
QSize frameOf(const QWidget *window)
{
    if (window->isVisible())
        return window->frameGeometry().size() - window->size();
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)};
}

// Moves a window shown back onto the free area where it runs past an edge.
void keepOnScreen(QWidget *window, const QRect &free)
{
    const QRect frame = window->frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(std::max(free.left(), std::min(to.x(), free.right() + 1 - frame.width())));
    to.setY(std::max(free.top(), std::min(to.y(), free.bottom() + 1 - frame.height())));
    if (to != frame.topLeft())
        window->move(window->pos() + (to - frame.topLeft()));
}

// Fits a window to the screen again once it is shown: only then does the
// window system say how wide its frame is.
class FitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            growToFitItsContents(window);
            QTimer::singleShot(0, window, [window] { growToFitItsContents(window); }); // a frame put on later
        }
        return false;
    }
};

} // namespace

void scrollWhereTheScreenEnds(QWidget *window)
{
    QLayout *layout = window->layout();
    if (layout == nullptr || scrollAreaOf(window) != nullptr)
        return;
    // Made in the window, so that its widgets, moving over with the layout,
    // stay in the window's chain of focus as they were.
    auto *contents = new QWidget(window);
    contents->setObjectName(QStringLiteral("contents"));
    contents->setLayout(layout); // taken off the window, with every widget in it
    auto *area = new QScrollArea(window);
    area->setObjectName(kScrolledContents);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // Tab goes through the controls alone
    area->setWidgetResizable(true);
    area->setWidget(contents);
    auto *whole = new QVBoxLayout(window);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(area);
    window->installEventFilter(new FitWhenShown(window));
}

void growToFitItsContents(QWidget *window)
{
    QScrollArea *area = scrollAreaOf(window);
    QWidget *contents = area != nullptr ? area->widget() : window;
    QLayout *layout = contents->layout();
    if (layout == nullptr)
        return;
    // The labels just changed have asked their frames to lay out again;
    // done now, so that what is measured is the new text's height.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    layout->activate();
    // What the contents need at the window's width (the scroll area fills
    // the window, edge to edge), or at the least they take.
    const QSize least = layout->totalMinimumSize();
    const int width = std::max(window->width(), least.width());
    const int height = std::max(least.height(),
        layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height());
    QSize wanted = window->size().expandedTo({width, height});
    if (area == nullptr) {
        if (wanted != window->size())
            window->resize(wanted);
        return;
    }
    // As large as that, or as the screen's free area allows; then the
    // contents scroll, with room across for the scroll bar.
    const QRect free = window->screen()->availableGeometry();
    const QSize most = roomOnScreen(window);
    if (wanted.height() > most.height())
        wanted.rwidth() = std::max(wanted.width(), width + area->verticalScrollBar()->sizeHint().width());
    wanted = wanted.boundedTo(most);
    window->setMinimumSize(least.boundedTo(most));
    if (wanted != window->size())
        window->resize(wanted);
    // The scroll area sizes its contents now, not once the event loop gets
    // to it: a window left as large as it was would show them cut till then.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(area, &request);
    if (window->isVisible())
        keepOnScreen(window, free);
}

QSize roomOnScreen(const QWidget *window) { return window->screen()->availableGeometry().size() - frameOf(window); }

} // namespace kestrova::ui
