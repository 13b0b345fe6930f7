#pragma once

#include <QFont>
#include <QLabel>

namespace kestrova::ui {

// A label that opens its address in the user's browser when pressed with
// the left button (on the press). The pointer over it is a hand, and while
// the mouse is over it the text is drawn in HoverFont, the label resizing to
// fit. Its colours, normal and hovered, come from the skin.
class TWebLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(QFont HoverFont READ HoverFont WRITE setHoverFont)

public:
    explicit TWebLabel(QWidget *parent = nullptr);

    QString URL() const { return m_url; }
    void setURL(const QString &url) { m_url = url; }
    QFont HoverFont() const { return m_hoverFont; }
    void setHoverFont(const QFont &font) { m_hoverFont = font; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showFont(const QFont &font);

    QString m_url;
    QFont m_hoverFont;
    QFont m_normalFont;
    bool m_hovered = false;
};

} // namespace kestrova::ui
