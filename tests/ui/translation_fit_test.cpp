// Every window fits every language Kestrova speaks, in the skin the program
// wears, and opens within the screen's free area: no label, button,
// option, frame or column title is cut off, nor a column scrolled out of
// view (a long stack is shortened, its offset beside it). Run at 100 % and, registered a second
// time with QT_SCALE_FACTOR=1.5, at 150 %. The calculator window keeps its
// bottom row of buttons in every language, and its English layout exactly,
// whatever language was spoken before.

#include <about_window.h>
#include <calculator_window.h>
#include <dial_correction_window.h>
#include <fonts.h>
#include <languages.h>
#include <shim_chart_window.h>
#include <shim_stock.h>
#include <shims_on_any_jaw_window.h>
#include <skin_manager.h>
#include <store_locations.h>
#include <test_environment.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace kestrova;

namespace {

constexpr calc::PartInJaws kPart{500000, 100000}; // 50 mm in 10 mm jaws

// The widest line of a text, as the widget's font draws it.
int widestLine(const QWidget *widget, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().boundingRect(QString(line).remove(QLatin1Char('&'))).width());
    return widest;
}

// The width a button leaves its text, as the style (the skin's style
// sheet over Fusion) lays the label out: inside the border and padding,
// less the arrow of a button with a menu.
int buttonTextRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features = button->menu() != nullptr ? QStyleOptionButton::HasMenu : QStyleOptionButton::None;
    const QStyle *style = button->style();
    int room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    if (button->menu() != nullptr)
        room -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    return room;
}

// What of `window` does not fit, one line each: empty when everything does.
QStringList cutOff(const QWidget *window)
{
    // A pixel of an anti-aliased edge may fall outside a box made to measure.
    constexpr int kSlack = 2;
    QStringList found;
    auto report = [&found](const QWidget *widget, const QString &text, int needed, int got) {
        found << QStringLiteral("%1 (%2) \"%3\" needs %4 pixels and has %5")
                     .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()), text)
                     .arg(needed)
                     .arg(got);
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        const bool hasText = qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)
            || qobject_cast<const QGroupBox *>(widget);
        // A control that grew past its window's (or frame's) edge is cut off
        // there (the About window's title sits 2 pixels above it by design).
        if (hasText
            && !widget->parentWidget()
                    ->rect()
                    .adjusted(-kSlack, -kSlack, kSlack, kSlack)
                    .contains(widget->geometry())) {
            found << QStringLiteral("%1 (%2) lies outside its parent: %3,%4 %5x%6")
                         .arg(widget->objectName(), QLatin1String(widget->metaObject()->className()))
                         .arg(widget->x())
                         .arg(widget->y())
                         .arg(widget->width())
                         .arg(widget->height());
        }
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            const QRect box = label->contentsRect();
            if (label->wordWrap()) {
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height() + kSlack)
                    report(label, label->text(), needed, label->height());
                continue;
            }
            const int needed = widestLine(label, label->text());
            if (needed > box.width() + kSlack)
                report(label, label->text(), needed, box.width());
            const int lines = static_cast<int>(label->text().count(QLatin1Char('\n'))) + 1;
            const int height = lines * label->fontMetrics().lineSpacing() - label->fontMetrics().leading();
            if (height > box.height() + kSlack)
                report(label, label->text(), height, box.height());
        } else if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)) {
            const auto *option = static_cast<const QAbstractButton *>(widget);
            // The indicator, its spacing and the text, as the style lays them out.
            const int needed = option->sizeHint().width();
            if (needed > option->width() + kSlack)
                report(option, option->text(), needed, option->width());
        } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            // The text in what the style leaves inside the button: the
            // skin's border and padding, and a menu's arrow.
            const int room = buttonTextRoom(button);
            const int needed = widestLine(button, button->text());
            if (needed > room + kSlack)
                report(button, button->text(), needed, room);
        } else if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
            // Column titles, each in its section with the style's margins,
            // and each section in view: a column the table opens scrolled
            // away from is as good as missing.
            const QHeaderView *header = table->horizontalHeader();
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            const int inView = table->viewport()->width();
            for (int column = 0; column < table->columnCount(); ++column) {
                const QString title = table->horizontalHeaderItem(column)->text();
                const int needed = header->fontMetrics().horizontalAdvance(title) + margin;
                if (needed > header->sectionSize(column) + kSlack)
                    report(table, title, needed, header->sectionSize(column));
                {
                    const int right = header->sectionPosition(column) + header->sectionSize(column);
                    if (right > inView + kSlack)
                        found << QStringLiteral("%1 (QTableWidget) column \"%2\" ends at %3, out of the %4 in view")
                                     .arg(table->objectName(), title)
                                     .arg(right)
                                     .arg(inView);
                }
            }
        } else if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
            if (frame->title().isEmpty())
                continue;
            // The title stands indented by the frame's margin.
            constexpr int kTitleIndent = 8;
            const int needed = widestLine(frame, frame->title()) + kTitleIndent;
            if (needed > frame->width() + kSlack)
                report(frame, frame->title(), needed, frame->width());
        }
    }
    return found;
}

// The top-level widgets of a window, by name and geometry.
QList<std::pair<QString, QRect>> layoutOf(const QWidget *window)
{
    QList<std::pair<QString, QRect>> out;
    for (const QWidget *widget : window->findChildren<QWidget *>())
        out.append({widget->objectName(), widget->geometry()});
    return out;
}

} // namespace

class TranslationFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { ui::setLanguage(QStringLiteral("en")); }
    void windowFits_data();
    void windowFits();
    void calculatorKeepsItsEnglishLayout();
    void chartNeedsNoSidewaysScroll_data();
    void chartNeedsNoSidewaysScroll();

private:
    test::TemporaryStores m_stores;
};

// As the program starts: the font provided, then the skin.
void TranslationFitTest::initTestCase()
{
    app::provideWindowFont();
    app::SkinManager skins;
    skins.setSkinDirectory(QString());
    QCOMPARE(skins.activate(app::kDefaultSkinName, {}), app::kDefaultSkinName);
    // A full drawer, the metric feeler set: the stock table scrolls down.
    const auto store = settings::openRegistryStore(m_stores.locations(), u"Software\\Kestrova\\ShimChart");
    store->write(u"ShimStock",
        calc::shimStockText(
            calc::commonStock(calc::CommonStock::MetricFeelers, calc::Unit::Millimetre), calc::Unit::Millimetre));
    store->close();
}

void TranslationFitTest::windowFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const ui::Language &language : ui::languages()) {
        for (const char *window : {"calculator", "About", "shim chart", "dial correction", "shims on any jaw"}) {
            QTest::addRow("%s %s", qPrintable(language.code), window) << language.code << QString::fromLatin1(window);
        }
    }
}

void TranslationFitTest::windowFits()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QVERIFY(ui::setLanguage(language));
    QCOMPARE(ui::currentLanguage(), language);

    calc::StoredLengths values;
    ui::TForm1 calculator(values, m_stores.locations());
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("About"))
        shown = std::make_unique<ui::TForm2>();
    else if (window == QLatin1String("shim chart"))
        shown = std::make_unique<ui::TShimChart>(kPart.diameter, kPart.width, 1, m_stores.locations());
    else if (window == QLatin1String("dial correction"))
        shown = std::make_unique<ui::TDialCorrection>(kPart, 20000, 1, 30000, m_stores.locations());
    else if (window == QLatin1String("shims on any jaw"))
        shown = std::make_unique<ui::ShimsOnAnyJawWindow>(kPart, 1, m_stores.locations());
    QWidget *tested = shown ? shown.get() : &calculator;
    tested->show();
    QVERIFY(QTest::qWaitForWindowExposed(tested));

    // Opened within the screen's free area, whatever the scale: what has
    // no room there scrolls.
    const QRect free = tested->screen()->availableGeometry();
    const QRect frame = tested->frameGeometry();
    QVERIFY2(free.contains(frame),
        qPrintable(QStringLiteral("the frame %1,%2 %3x%4 runs off the free area %5,%6 %7x%8")
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(free.x())
                       .arg(free.y())
                       .arg(free.width())
                       .arg(free.height())));
    const QStringList problems = cutOff(tested);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    if (tested == &calculator) {
        // The bottom row: Calculate and Exit in their designed boxes; Tools
        // from its designed left edge and About to its designed right edge,
        // About growing leftward into the Tools button's room where its word
        // needs it, 4 pixels apart.
        const auto box = [&](const char *name) {
            return calculator.findChild<QPushButton *>(QLatin1String(name))->geometry();
        };
        QCOMPARE(box("Button3"), QRect(7, 236, 105, 25));
        QCOMPARE(box("Button2"), QRect(287, 236, 100, 25));
        QCOMPARE(box("Button5").left(), 116);
        QCOMPARE(box("Button4").right(), 282);
        QCOMPARE(box("Button4").left() - box("Button5").right() - 1, 4);
        for (const char *name : {"Button5", "Button4"}) {
            QCOMPARE(box(name).top(), 236);
            QCOMPARE(box(name).height(), 25);
        }
    }
}

void TranslationFitTest::calculatorKeepsItsEnglishLayout()
{
    calc::StoredLengths values;
    ui::TForm1 calculator(values, m_stores.locations());
    calculator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&calculator));
    const QList<std::pair<QString, QRect>> english = layoutOf(&calculator);
    const QSize size = calculator.size();
    for (const ui::Language &language : ui::languages()) {
        QVERIFY(ui::setLanguage(language.code));
        QCoreApplication::processEvents(); // the windows retranslate
        QVERIFY(ui::setLanguage(QStringLiteral("en")));
        QCoreApplication::processEvents();
        QCOMPARE(calculator.size(), size);
        QCOMPARE(layoutOf(&calculator), english);
    }
}

void TranslationFitTest::chartNeedsNoSidewaysScroll_data()
{
    QTest::addColumn<QString>("language");
    for (const ui::Language &language : ui::languages())
        QTest::addRow("%s", qPrintable(language.code)) << language.code;
}

// On a laptop's 1280 x 800 screen, at 100 % and at 150 %, every control
// of the shim chart is in view across: the drawer goes under the chart
// where the two have no room side by side, and only the height scrolls.
// At 100 % the two stay side by side, as designed.
void TranslationFitTest::chartNeedsNoSidewaysScroll()
{
    QFETCH(QString, language);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The logical width, a whole number of pixels, is the screen's rounded down.
    if (screen->geometry().width() * screen->devicePixelRatio() < 1279)
        QSKIP("the screen is narrower than a laptop's");
    QVERIFY(ui::setLanguage(language));

    ui::TShimChart chart(kPart.diameter, kPart.width, 1, m_stores.locations());
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents(); // the fit once the window is shown

    const auto *area = chart.findChild<QScrollArea *>(QStringLiteral("scrolledContents"));
    QVERIFY(area != nullptr);
    const QWidget *view = area->viewport();
    QVERIFY2(area->widget()->width() <= view->width(),
        qPrintable(QStringLiteral("the contents are %1 wide in a view of %2")
                       .arg(area->widget()->width())
                       .arg(view->width())));
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    for (const char *name : {"gOffsets", "gPackings", "bClose"}) {
        const auto *widget = chart.findChild<QWidget *>(QLatin1String(name));
        const QRect inView(widget->mapTo(view, QPoint(0, 0)), widget->size());
        QVERIFY2(inView.left() >= 0 && inView.right() < view->width(),
            qPrintable(QStringLiteral("%1 spans %2 to %3, out of the %4 in view")
                           .arg(QLatin1String(name))
                           .arg(inView.left())
                           .arg(inView.right())
                           .arg(view->width())));
    }
    const QRect offsets = chart.findChild<QWidget *>(QStringLiteral("gOffsets"))->geometry();
    const QRect packings = chart.findChild<QWidget *>(QStringLiteral("gPackings"))->geometry();
    if (screen->devicePixelRatio() == 1.0) {
        QVERIFY(packings.left() > offsets.right());
        QCOMPARE(packings.top(), offsets.top());
    } else {
        QVERIFY(packings.top() > offsets.bottom());
    }
}

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
