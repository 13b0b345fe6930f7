/*
 * Runs a fixed-size dialog whose labels are filled from the build settings and then laid out by
 * their measured widths. The constructor and each language change go through the same steps: texts
 * first, centring after. The position is worked out once, just before the first showing, so the
 * window to centre over has to be set by then; without one, no placing is done then or later.
 */
#include "about_window.h"

#include "build_info.h"
#include "event_guard.h"
#include "help.h"
#include "ui_aboutwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace kestrova::ui {

namespace {
constexpr QSize kClientSize{267, 198};
constexpr int kCentreLine2x = 267; // twice the client area's centre, x = 133.5

// A window larger than the area gets a negative offset: width 105 over 100 starts at -5 / 2 = -2,
// not -3.
QPoint centredIn(const QRect &area, const QSize &size)
{
    // Integer division truncates toward zero, as the placement rule says.
    return {area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2};
}

void centreOnLine(QWidget *widget) { widget->move((kCentreLine2x - widget->width()) / 2, widget->y()); }
} // namespace

QPoint centredPosition(
    const QRect &over, const QSize &size, const QRect &desktop, const QRect &overMonitor, bool landsOnOverMonitor)
{
    if (!landsOnOverMonitor)
        return centredIn(overMonitor, size);
    const QPoint centred = centredIn(over, size);
    // Only the left and top edges are held, so the window may reach past the right or bottom of
    // the desktop.
    return {std::max(centred.x(), desktop.left()), std::max(centred.y(), desktop.top())};
}

TForm2::TForm2(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Form2>())
{
    ui->setupUi(this);
    setFixedSize(kClientSize);

    ui->sWebLabel1->setURL(QString::fromUtf8(build::kMakerUrl));
    ui->sWebLabel2->setURL(QString::fromUtf8(build::kCreditUrl));
    connect(ui->sButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
        [this] { runGuarded([this] { FormHelp(this); }); });
    showBuildTexts();
    ui->sButton1->setFocus(Qt::OtherFocusReason);
}

// Defined here, where Ui::Form2 is complete, because the unique_ptr in the header sees only its
// declaration.
TForm2::~TForm2() = default;

void TForm2::FormHelp(QObject *) { openHelp(this, QString::fromUtf16(help_page::about)); }

void TForm2::showBuildTexts()
{
    // The build's own words (build settings), shown as they were given.
    ui->Label2->setText(QString::fromUtf8(build::kNotice));
    ui->sWebLabel1->setText(QString::fromUtf8(build::kMakerUrl));
    ui->sWebLabel2->setText(QString::fromUtf8(build::kCreditName));
    centreLabels();
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Has to follow retranslateUi, which sets the form's own texts again.
        showBuildTexts();
    }
    QDialog::changeEvent(event);
}

void TForm2::centreLabels()
{
    for (QLabel *label : {ui->sLabel5, ui->Label2, static_cast<QLabel *>(ui->sWebLabel1), ui->sHTMLLabel1,
             static_cast<QLabel *>(ui->sWebLabel2), ui->sHTMLLabel2, ui->sHTMLLabel3}) {
        // Every label takes its text's size first, since the centring below reads the widths.
        label->adjustSize();
    }
    centreOnLine(ui->sLabel5);
    centreOnLine(ui->Label2);
    centreOnLine(ui->sWebLabel1);
    centreOnLine(ui->sHTMLLabel3);
    centreOnLine(ui->sButton1);
    // The first credit line is centred as a whole: text, name, text.
    constexpr int gap = 4;
    const int lineWidth = ui->sHTMLLabel1->width() + gap + ui->sWebLabel2->width() + gap + ui->sHTMLLabel2->width();
    // With widths 60, 80 and 40 the line is 188 wide and starts at (267 - 188) / 2 = 39; the parts
    // then stand at 39, 103 and 187.
    int x = (kCentreLine2x - lineWidth) / 2;
    for (QLabel *part : {ui->sHTMLLabel1, static_cast<QLabel *>(ui->sWebLabel2), ui->sHTMLLabel2}) {
        part->move(x, part->y());
        x += part->width() + gap;
    }
}

void TForm2::setVisible(bool visible)
{
    if (visible && !m_shownBefore) {
        m_shownBefore = true;
        placeOverMainWindow();
    }
    QDialog::setVisible(visible);
}

void TForm2::placeOverMainWindow()
{
    if (m_mainWindow == nullptr)
        return;
    const QRect over = m_mainWindow->frameGeometry();
    // Before its first showing this window has no frame yet; it gets the
    // same decoration as the main window.
    const QSize frame = over.size() - m_mainWindow->size();
    // The frame is included because move() places the outer corner of a window.
    const QSize outer = size() + frame;
    const QScreen *overScreen = m_mainWindow->screen();
    const QRect desktop = overScreen ? overScreen->virtualGeometry() : over;
    const QRect monitor = overScreen ? overScreen->geometry() : over;
    QPoint place = centredPosition(over, outer, desktop, monitor, true);
    // The first attempt assumes the right monitor; the monitor under the resulting centre then
    // decides. If that point is on no screen, the first place stands.
    const QScreen *landing = QGuiApplication::screenAt(QRect(place, outer).center());
    if (landing != nullptr && landing != overScreen)
        place = centredPosition(over, outer, desktop, monitor, false);
    move(place);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // there is no cancel button
        return;
    }
    // Other keys keep QDialog's handling; Esc stops above because that handling would reject the
    // dialog.
    QDialog::keyPressEvent(event);
}

} // namespace kestrova::ui
