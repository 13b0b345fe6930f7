/*
 * Checks that the application icon offers its four drawn sizes and that reading them loads no
 * image format plugin, then that the window icon is set only once a window has been shown. Both
 * tests run in one process and share the application's window icon.
 */
#include <icon.h>

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace kestrova;

namespace {
// Whether the process has an image format plugin loaded (its library is
// mapped): reading the icon must not make Qt load them all.
bool anyImageFormatPluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}
} // namespace

class IconTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyDrawnSizeIsReadAsItIs()
    {
        const QIcon icon = app::applicationIcon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        for (int size : {24, 32, 48, 64})
            QVERIFY(!icon.pixmap(size).toImage().isNull());
        // Without /proc the helper returns false, which would pass without having looked at
        // anything.
        if (QFile::exists(QStringLiteral("/proc/self/maps")))
            QVERIFY(!anyImageFormatPluginLoaded());
    }

    void theIconComesAfterTheFirstFrame()
    {
        // An icon left from earlier would make the check before show() fail.
        QApplication::setWindowIcon(QIcon());
        QWidget window;
        app::setApplicationIconAfterFirstFrame(&window);
        QVERIFY(QApplication::windowIcon().isNull());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(QApplication::windowIcon().availableSizes().size(), 4);
    }
};

QTEST_MAIN(IconTest)
#include "icon_test.moc"
