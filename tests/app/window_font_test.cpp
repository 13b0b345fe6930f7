// The windows are laid out for Tahoma: their texts are drawn in it and fit
// the boxes made for them, on a system without Tahoma of its own too.

#include <about_window.h>
#include <calculator_window.h>
#include <fonts.h>
#include <skin_manager.h>
#include <test_environment.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <memory>

using namespace kestrova;

class WindowFontTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void labelsAreTahomaAndFit_data();
    void labelsAreTahomaAndFit();
};

// As the program starts: the font provided, then the skin's style sheet,
// which keeps widgets from taking their parent's font.
void WindowFontTest::initTestCase()
{
    app::provideWindowFont();
    app::SkinManager skins;
    skins.setSkinDirectory(QString());
    QCOMPARE(skins.activate(app::kDefaultSkinName, {}), app::kDefaultSkinName);
}

void WindowFontTest::labelsAreTahomaAndFit_data()
{
    QTest::addColumn<bool>("about");
    QTest::newRow("calculator") << false;
    QTest::newRow("About") << true;
}

void WindowFontTest::labelsAreTahomaAndFit()
{
    QFETCH(bool, about);
    test::TemporaryStores stores;
    calc::StoredLengths values;
    ui::TForm1 form1(values, stores.locations());
    auto *form2 = new ui::TForm2(&form1);
    QWidget *window = about ? static_cast<QWidget *>(form2) : &form1;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    int checked = 0;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(window)
            || label->textFormat() == Qt::RichText)
            continue;
        const QString name = label->objectName() + QLatin1String(" \"") + label->text() + QLatin1Char('"');
        QVERIFY2(QFontInfo(label->font()).family() == QLatin1String("Tahoma"),
            qPrintable(name + QLatin1String(" is drawn in ") + QFontInfo(label->font()).family()));
        // The boxes are as wide as Tahoma's letters were where they were
        // drawn, so a pixel of an anti-aliased edge may fall outside; another
        // font, or Tahoma with full hinting, is several pixels wider.
        const int needed = label->fontMetrics().boundingRect(label->text()).width();
        QVERIFY2(needed <= label->contentsRect().width() + 2,
            qPrintable(QStringLiteral("%1 needs %2 pixels and has %3")
                           .arg(name)
                           .arg(needed)
                           .arg(label->contentsRect().width())));
        ++checked;
    }
    QVERIFY(checked >= (about ? 2 : 5));

    // Everything else with a text of its own: buttons, option buttons, frames, entries.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || qobject_cast<const QLabel *>(widget))
            continue;
        if (!widget->inherits("QAbstractButton") && !widget->inherits("QGroupBox") && !widget->inherits("QLineEdit"))
            continue;
        QVERIFY2(QFontInfo(widget->font()).family() == QLatin1String("Tahoma"),
            qPrintable(widget->objectName() + QLatin1String(" (") + QLatin1String(widget->metaObject()->className())
                + QLatin1String(") is drawn in ") + QFontInfo(widget->font()).family()));
    }
}

QTEST_MAIN(WindowFontTest)
#include "window_font_test.moc"
