#include "web_label.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QStyle>
#include <QUrl>

namespace kestrova::ui {

TWebLabel::TWebLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void TWebLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // The address is stored without a scheme; the outcome is not checked.
    if (!m_url.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(m_url));
}

void TWebLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    m_normalFont = font();
    m_hovered = true;
    showFont(m_hoverFont);
}

void TWebLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    if (!m_hovered)
        return;
    m_hovered = false;
    showFont(m_normalFont);
}

void TWebLabel::showFont(const QFont &font)
{
    setFont(font);
    // The hover state changes the skin's colour as well.
    style()->unpolish(this);
    style()->polish(this);
    adjustSize();
}

} // namespace kestrova::ui
