#include "svg_image.h"

#include <QPainter>
#include <QSvgRenderer>

namespace kestrova::ui {

TImage::TImage(QWidget *parent) : QWidget(parent) { }

void TImage::setSource(const QString &source)
{
    m_source = source;
    delete m_renderer;
    m_renderer = nullptr;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (!m_renderer) {
        m_renderer = new QSvgRenderer(m_source, this);
        connect(m_renderer, &QSvgRenderer::repaintNeeded, this, qOverload<>(&QWidget::update));
    }
    if (!m_renderer->isValid())
        return;
    const QSizeF target = QSizeF(m_renderer->defaultSize()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF box((width() - target.width()) / 2, (height() - target.height()) / 2, target.width(), target.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, box);
}

} // namespace kestrova::ui
