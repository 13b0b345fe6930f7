/*
 * Draws an SVG picture whose captions are translated before the renderer parses it. setSource()
 * and a language change only drop the renderer and ask for a repaint; paintEvent() builds it again
 * when it finds none. A null m_renderer therefore means that the picture has still to be read.
 */
#include "svg_image.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace kestrova::ui {

namespace {

// The picture's text with the words of each <text> element translated.
QByteArray translatedPicture(const QString &source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString picture = QString::fromUtf8(file.readAll());
    // Matches only elements holding plain text: a caption with a tspan inside stays as it is.
    static const QRegularExpression words(QStringLiteral("(<text[^>]*>)([^<]+)(</text>)"));
    QString out;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : words.globalMatch(picture)) {
        const QByteArray caption = match.captured(2).toUtf8();
        // Copies what lies between the last caption and this one, opening tag included, unchanged.
        out += QStringView(picture).mid(done, match.capturedStart(2) - done);
        out += QCoreApplication::translate("Illustration", caption.constData()).toHtmlEscaped();
        done = match.capturedEnd(2);
    }
    out += QStringView(picture).mid(done);
    return out.toUtf8();
}

} // namespace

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
        m_renderer = new QSvgRenderer(translatedPicture(m_source), this);
        connect(m_renderer, &QSvgRenderer::repaintNeeded, this, qOverload<>(&QWidget::update));
    }
    // A file that cannot be opened gives empty data and an invalid renderer, which is kept, so
    // later paints do not read again.
    if (!m_renderer->isValid())
        return;
    // A 100 by 50 picture in a 200 by 200 widget becomes 200 by 100, with its top at 50.
    const QSizeF target = QSizeF(m_renderer->defaultSize()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF box((width() - target.width()) / 2, (height() - target.height()) / 2, target.width(), target.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, box);
}

void TImage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        delete m_renderer; // read again, in the new language, when next painted
        m_renderer = nullptr;
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace kestrova::ui
