#pragma once

#include <QWidget>

class QSvgRenderer;

namespace kestrova::ui {

// Shows a vector picture stretched over the widget's box with its aspect
// ratio kept, centred. The picture is read when the widget is first
// painted, not when the window is built, so the window shows sooner. The
// words of its <text> elements are shown translated, each looked up in the
// translation context "Illustration", and again when the language changes.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Source READ Source WRITE setSource)

public:
    explicit TImage(QWidget *parent = nullptr);

    QString Source() const { return m_source; }
    void setSource(const QString &source);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_source;
    QSvgRenderer *m_renderer = nullptr; // read on the first paint
};

} // namespace kestrova::ui
