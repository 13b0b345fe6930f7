#include "calculator_window.h"

#include "build_info.h"
#include "click_handler.h"
#include "dial_correction_window.h"
#include "event_guard.h"
#include "help.h"
#include "languages.h"
#include "message_boxes.h"
#include "shim_chart_window.h"
#include "shims_on_any_jaw_window.h"
#include "ui_calculatorwindow.h"
#include "user_number_format.h"

#include <length_text.h>
#include <nice_settings.h>
#include <packing.h>

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace kestrova::ui {

using settings::toQString;
using settings::toU16;
using settings::userNumberFormat;

namespace {
constexpr QSize kClientSize{393, 283};
constexpr int kButtonGap = 4; // between the buttons along the bottom, as designed
const QString kRegKey = QStringLiteral("Software\\Kestrova");

// The set-up illustration's captions, as the SVG writes them; the picture
// shows them translated.
[[maybe_unused]] const char *const kIllustrationCaptions[] = {
    //: The illustration's caption at the arrow of the offset, above the part
    QT_TRANSLATE_NOOP("Illustration", "Offset Required"),
    //: The illustration's caption for the packing, first of two lines
    QT_TRANSLATE_NOOP("Illustration", "Packing"),
    //: The illustration's caption for the packing, second of two lines
    QT_TRANSLATE_NOOP("Illustration", "Thickness"),
    //: The illustration's caption under the jaw
    QT_TRANSLATE_NOOP("Illustration", "Jaw Width"),
    //: The illustration's caption under the part
    QT_TRANSLATE_NOOP("Illustration", "Part Diameter"),
};
// A caption longer than its designed box grows about the box's centre,
// within the column it stands in.
void fitAboutCentre(QLabel *label, const QRect &designed, int columnLeft, int columnRight)
{
    QRect box = designed;
    const int needed = label->sizeHint().width();
    if (needed > box.width()) {
        const int width = std::min(needed, columnRight - columnLeft);
        const int left = designed.center().x() + 1 - width / 2;
        box.setLeft(std::clamp(left, columnLeft, columnRight - width));
        box.setWidth(width);
    }
    label->setGeometry(box);
}

// The width a button's word needs, with what the style (the skin's border
// and padding) takes of its box.
int widthNeeded(QPushButton *button, const QRect &designed)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = designed;
    option.text = button->text();
    const int frame =
        designed.width() - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    return button->fontMetrics().boundingRect(QString(button->text()).remove(QLatin1Char('&'))).width() + frame;
}

} // namespace

TForm1::TForm1(calc::StoredLengths &values, const settings::StoreLocations &stores, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Form1>()), m_values(values), m_stores(stores)
{
    ui->setupUi(this);
    setFixedSize(kClientSize);
    for (QLabel *caption : {ui->Label4, ui->Label6, ui->Label7, ui->Label8, static_cast<QLabel *>(ui->sWebLabel3)})
        m_designed.append({caption, caption->geometry()});
    m_aboutDesigned = ui->Button4->geometry();
    m_toolsDesigned = ui->Button5->geometry();

    ui->sWebLabel3->setURL(QString::fromUtf8(build::kMakerUrl));
    buildTools();
    retranslate();
    QWidget::setTabOrder(ui->Button2, ui->RadioGroup1->button(0));
    QWidget::setTabOrder(ui->RadioGroup1->button(0), ui->RadioGroup1->button(1));
    QWidget::setTabOrder(ui->RadioGroup1->button(1), ui->Button4);

    configureSettings();
    attachHandlers();

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
    ui->eDia->setFocus(Qt::OtherFocusReason);
    runGuarded([this] { FormCreate(this); });
}

TForm1::~TForm1()
{
    // No handler runs while the window is taken apart (an entry losing the
    // focus then would still re-render and notify).
    ui->eDia->OnChange = nullptr;
    ui->eOffset->OnChange = nullptr;
    ui->eWidth->OnChange = nullptr;
    ui->RadioGroup1->OnClick = nullptr;
}

void TForm1::configureSettings()
{
    NiceSettings1 = new settings::TNiceSettings(this);
    NiceSettings1->setObjectName(QStringLiteral("NiceSettings1"));
    NiceSettings1->setStoredProps(
        {QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("RadioGroup1.ItemIndex"),
            QStringLiteral("eDia.text"), QStringLiteral("eOffset.text"), QStringLiteral("eWidth.text")});
    NiceSettings1->setRegKey(kRegKey);
    NiceSettings1->setIniFile(QStringLiteral("Settings.ini"));
    NiceSettings1->setStoreTarget(settings::TNiceSettings::stRegistry);
    NiceSettings1->setStoreLocations(m_stores);
    // The language is stored once it has been chosen (setLanguage); until
    // then the system's language holds and the stored values are as before.
    if (!storedLanguage(m_stores).isEmpty())
        storeLanguage();
}

void TForm1::storeLanguage()
{
    const QString name = QStringLiteral("Language");
    if (!NiceSettings1->StoredProps().contains(name))
        NiceSettings1->setStoredProps(NiceSettings1->StoredProps() << name);
}

void TForm1::attachHandlers()
{
    attachClick(ui->Button2, this, &TForm1::Button2Click);
    attachClick(ui->Button3, this, &TForm1::Button3Click);
    attachClick(ui->Button4, this, &TForm1::Button4Click);
    attachClick(ui->Button5, this, &TForm1::Button5Click);
    ui->RadioGroup1->OnClick = [this] { RadioGroup1Click(ui->RadioGroup1); };
    ui->eDia->OnChange = [this] { eDiaChange(ui->eDia); };
    ui->eOffset->OnChange = [this] { eOffsetChange(ui->eOffset); };
    ui->eWidth->OnChange = [this] { eWidthChange(ui->eWidth); };
}

QString TForm1::storedLanguage(const settings::StoreLocations &stores)
{
    // The key NiceSettings1 keeps this window's properties in.
    try {
        const std::unique_ptr<settings::SettingsStore> store =
            settings::openRegistryStore(stores, QString(kRegKey + QStringLiteral("\\Form1")).toStdU16String());
        const QString stored = toQString(store->read(u"Language"));
        store->close();
        return stored;
    } catch (...) {
        return {}; // no store, or no text in it: the system's language
    }
}

void TForm1::setLanguage(const QString &code)
{
    for (const ui::Language &language : languages()) {
        if (language.code == code) {
            m_language = code;
            storeLanguage();
            ui::setLanguage(code);
            return;
        }
    }
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TForm1::retranslate()
{
    // The form's words (translated by retranslateUi), then the maker's address.
    ui->sWebLabel3->setText(ui->sWebLabel3->text() + QString::fromUtf8(build::kMakerUrl));
    //: The calculator's unit choice: inch (the other choice is mm)
    ui->RadioGroup1->button(0)->setText(tr("Inch"));
    ui->RadioGroup1->button(0)->setAccessibleName(ui->RadioGroup1->button(0)->text());
    // In another language the captions over the entries grow where they
    // need to, left of the illustration, and the maker's line within the
    // window; in English every control keeps its designed box.
    const int imageLeft = ui->sImage1->x();
    for (const auto &[caption, designed] : m_designed) {
        if (currentLanguage() == QLatin1String("en"))
            caption->setGeometry(designed);
        else if (caption == ui->sWebLabel3)
            fitAboutCentre(caption, designed, 0, kClientSize.width());
        else
            fitAboutCentre(caption, designed, 2, imageLeft - 2);
    }
    // The About button likewise, leftward into the Tools button's room as
    // far as the Tools button keeps room for its own word.
    QRect about = m_aboutDesigned;
    QRect tools = m_toolsDesigned;
    if (currentLanguage() != QLatin1String("en")) {
        const int aboutNeeds = widthNeeded(ui->Button4, about);
        if (aboutNeeds > about.width()) {
            const int leftmost = tools.left() + widthNeeded(ui->Button5, tools) + kButtonGap;
            about.setLeft(std::max(about.right() + 1 - aboutNeeds, std::min(leftmost, about.left())));
            tools.setRight(about.left() - kButtonGap - 1);
        }
    }
    ui->Button4->setGeometry(about);
    ui->Button5->setGeometry(tools);
    retranslateMenu();
}

void TForm1::retranslateMenu()
{
    //: The right-click menu's item that copies the packing thickness shown
    CopyResult1->setText(tr("Copy result"));
    ShimChart1->setText(tr("Shim chart\u2026"));
    CorrectFromDial1->setText(tr("Correct from a dial reading\u2026"));
    ShimsOnAnyJaw1->setText(tr("Shims on any jaw\u2026"));
    //: The right-click menu's submenu that lists the languages, each in its own name
    ChooseLanguage1->setText(tr("Language"));
    if (Language1)
        Language1->setTitle(ChooseLanguage1->text());
    //: The last item of the calculator's menus: opens the guide's page on this window in the browser
    Help1->setText(tr("Help"));
}

int TForm1::Left() const { return frameGeometry().x(); }
void TForm1::setLeft(int left) { move(left, Top()); }
int TForm1::Top() const { return frameGeometry().y(); }
void TForm1::setTop(int top) { move(Left(), top); }
int TForm1::Width() const { return frameGeometry().width(); }
void TForm1::setWidth(int width) { setFixedWidth(width - (frameGeometry().width() - QWidget::width())); }
int TForm1::Height() const { return frameGeometry().height(); }
void TForm1::setHeight(int height) { setFixedHeight(height - (frameGeometry().height() - QWidget::height())); }

void TForm1::FormCreate(QObject *)
{
    NiceSettings1->LoadSettings();
    Button3Click(this);
}

void TForm1::FormClose(QObject *) { NiceSettings1->SaveSettings(); }

void TForm1::closeEvent(QCloseEvent *event)
{
    runGuarded([this] { FormClose(this); });
    event->accept();
    Q_EMIT closed();
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // The entries keep their own edit menu; everything else of the window
    // brings up this one.
    runGuarded([this, event] { FormContextPopup(this, event->globalPos()); });
    event->accept();
}

void TForm1::buildTools()
{
    // Added to the window, each tool's shortcut works wherever the focus is in
    // it; an entry keeps its own edit keys (Ctrl+C copies its selection).
    const auto tool = [this](QAction *&item, const char *name, const QKeySequence &keys,
                          void (TForm1::*handler)(QObject *)) {
        item = new QAction(this);
        item->setObjectName(QLatin1String(name));
        item->setShortcut(keys);
        addAction(item);
        connect(
            item, &QAction::triggered, this, [this, item, handler] { runGuarded([&] { (this->*handler)(item); }); });
    };
    tool(CopyResult1, "CopyResult1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &TForm1::CopyResult1Click);
    tool(ShimChart1, "ShimChart1", QKeySequence(Qt::CTRL | Qt::Key_T), &TForm1::ShimChart1Click);
    tool(CorrectFromDial1, "CorrectFromDial1", QKeySequence(Qt::CTRL | Qt::Key_D), &TForm1::CorrectFromDial1Click);
    tool(ShimsOnAnyJaw1, "ShimsOnAnyJaw1", QKeySequence(Qt::CTRL | Qt::Key_J), &TForm1::ShimsOnAnyJaw1Click);
    tool(ChooseLanguage1, "ChooseLanguage1", QKeySequence(Qt::CTRL | Qt::Key_L), &TForm1::ChooseLanguage1Click);
    tool(Help1, "Help1", QKeySequence(QKeySequence::HelpContents), &TForm1::Help1Click);
    enableCopyResult();
}

void TForm1::buildLanguageMenu()
{
    Language1 = new QMenu(this);
    Language1->setObjectName(QStringLiteral("Language1"));
    Language1->setTitle(ChooseLanguage1->text());
    auto *choices = new QActionGroup(Language1);
    for (const ui::Language &language : languages()) {
        QAction *item = Language1->addAction(language.name); // in its own name, in every language
        item->setObjectName(QStringLiteral("Language_") + language.code);
        item->setCheckable(true);
        choices->addAction(item);
        connect(item, &QAction::triggered, this,
            [this, item, code = language.code] { runGuarded([this, item, &code] { LanguageClick(item, code); }); });
    }
    ChooseLanguage1->setMenu(Language1);
    connect(Language1, &QMenu::aboutToShow, this, [this] { checkCurrentLanguage(); });
}

void TForm1::buildPopupMenu()
{
    if (!Language1)
        buildLanguageMenu();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({CopyResult1, ShimChart1, CorrectFromDial1, ShimsOnAnyJaw1});
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(ChooseLanguage1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Help1);
}

void TForm1::buildToolsMenu()
{
    if (!Language1)
        buildLanguageMenu();
    ToolsMenu1 = new QMenu(this);
    ToolsMenu1->setObjectName(QStringLiteral("ToolsMenu1"));
    ToolsMenu1->addActions({ShimChart1, CorrectFromDial1, ShimsOnAnyJaw1, CopyResult1});
    ToolsMenu1->addSeparator();
    ToolsMenu1->addAction(ChooseLanguage1);
    ToolsMenu1->addSeparator();
    ToolsMenu1->addAction(Help1);
}

void TForm1::enableCopyResult() { CopyResult1->setEnabled(!ui->Label10->text().isEmpty()); }

void TForm1::checkCurrentLanguage()
{
    for (QAction *item : Language1->actions())
        item->setChecked(item->objectName() == QStringLiteral("Language_") + currentLanguage());
}

void TForm1::FormContextPopup(QObject *, const QPoint &globalPos)
{
    if (!PopupMenu1)
        buildPopupMenu();
    enableCopyResult();
    PopupMenu1->popup(globalPos);
}

void TForm1::Button5Click(QObject *)
{
    if (!ToolsMenu1)
        buildToolsMenu();
    enableCopyResult();
    ToolsMenu1->popup(ui->Button5->mapToGlobal(QPoint(0, ui->Button5->height())));
}

void TForm1::CopyResult1Click(QObject *) { QGuiApplication::clipboard()->setText(ui->Label10->text()); }

void TForm1::ShimChart1Click(QObject *)
{
    TShimChart chart(m_values.DiaValue, m_values.WidthValue, ui->RadioGroup1->ItemIndex(), m_stores, this);
    chart.exec();
}

void TForm1::CorrectFromDial1Click(QObject *)
{
    TDialCorrection correction({m_values.DiaValue, m_values.WidthValue}, m_values.OffsetValue,
        ui->RadioGroup1->ItemIndex(), shownPacking(), m_stores, this);
    correction.OpenShimsOnAnyJaw = [this](const AnyJawSetUp &setUp) { openShimsOnAnyJaw(setUp); };
    correction.exec();
}

void TForm1::ShimsOnAnyJaw1Click(QObject *) { openShimsOnAnyJaw(std::nullopt); }

void TForm1::ChooseLanguage1Click(QObject *)
{
    if (!Language1)
        buildLanguageMenu();
    Language1->popup(ui->Button5->mapToGlobal(QPoint(0, ui->Button5->height())));
}

void TForm1::LanguageClick(QObject *, const QString &code) { setLanguage(code); }

void TForm1::Help1Click(QObject *) { openHelp(this, QString::fromUtf16(help_page::calculator)); }

void TForm1::openShimsOnAnyJaw(const std::optional<AnyJawSetUp> &setUp)
{
    ShimsOnAnyJawWindow window(
        {m_values.DiaValue, m_values.WidthValue}, ui->RadioGroup1->ItemIndex(), m_stores, setUp, this);
    window.exec();
}

std::optional<calc::TenThousandths> TForm1::shownPacking() const
{
    // The label shows the last packing worked out, unless a warning, a unit
    // switch or nothing at all stands there instead.
    const std::optional<std::u16string> text =
        calc::resultText(m_values.PackingValue, ui->RadioGroup1->ItemIndex(), userNumberFormat());
    if (text && !ui->Label10->text().isEmpty() && toU16(ui->Label10->text()) == *text)
        return m_values.PackingValue;
    return std::nullopt;
}

void TForm1::Button2Click(QObject *) { close(); }

void TForm1::Button3Click(QObject *)
{
    const std::u16string dia = toU16(ui->eDia->text());
    const std::u16string offset = toU16(ui->eOffset->text());
    const std::u16string width = toU16(ui->eWidth->text());
    const calc::PackingOutcome outcome =
        calc::calculatePacking(m_values, {dia, offset, width}, ui->RadioGroup1->ItemIndex(), userNumberFormat());
    if (outcome.warnFallThrough)
        showFallThroughWarning();
    if (outcome.resultText)
        ui->Label10->setText(toQString(*outcome.resultText));
    enableCopyResult();
}

void TForm1::Button4Click(QObject *)
{
    if (!m_about && m_buildAbout)
        m_about = m_buildAbout();
    if (m_about)
        m_about->exec(); // the result does not matter
}

void TForm1::RadioGroup1Click(QObject *)
{
    // Each entry's change handler stores its converted count before the
    // next entry is converted; the calculation then sees all three.
    const int unit = ui->RadioGroup1->ItemIndex();
    ui->eOffset->setText(toQString(calc::unitSwitchText(m_values.OffsetValue, unit, userNumberFormat())));
    ui->eDia->setText(toQString(calc::unitSwitchText(m_values.DiaValue, unit, userNumberFormat())));
    ui->eWidth->setText(toQString(calc::unitSwitchText(m_values.WidthValue, unit, userNumberFormat())));
    ui->Label10->clear();
    enableCopyResult();
    Button3Click(this);
}

void TForm1::eDiaChange(QObject *) { calc::storeDiameterText(m_values, toU16(ui->eDia->text()), userNumberFormat()); }
void TForm1::eOffsetChange(QObject *)
{
    calc::storeOffsetText(m_values, toU16(ui->eOffset->text()), userNumberFormat());
}
void TForm1::eWidthChange(QObject *) { calc::storeWidthText(m_values, toU16(ui->eWidth->text()), userNumberFormat()); }

} // namespace kestrova::ui
