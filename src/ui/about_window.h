#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class Form2;
}

namespace kestrova::ui {

// The About window: name and version, licence and warranty, the credit for
// the equation, a notice and the maker's link. It is built once, hidden,
// and shown modally as often as asked; the memo keeps what the user typed
// and where it was scrolled until the program ends.
//
// On its first showing it is centred over the window given to
// setCentreOver(); later showings keep the place where it was closed.
// Esc does nothing; the title bar's close button rejects. F1 opens the guide.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    void setCentreOver(QWidget *mainWindow) { m_mainWindow = mainWindow; }
    void setVisible(bool visible) override;

    // F1: the guide's first page in the browser.
    void FormHelp(QObject *Sender);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showBuildTexts();
    void placeOverMainWindow();
    void centreLabels();

    std::unique_ptr<Ui::Form2> ui;
    QWidget *m_mainWindow = nullptr;
    bool m_shownBefore = false;
};

// Where a window of outer size `size` goes when centred over `over` (outer
// frame): halves rounded toward zero, kept within the desktop's left and top
// edges, and moved onto the monitor of `over` if it would land elsewhere.
QPoint centredPosition(
    const QRect &over, const QSize &size, const QRect &desktop, const QRect &overMonitor, bool landsOnOverMonitor);

} // namespace kestrova::ui
