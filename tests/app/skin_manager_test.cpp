// Which skin is used, and what happens when none or a broken one is found.

#include <skin_manager.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using kestrova::app::SkinManager;

// Each test makes its own SkinManager, but the style sheet belongs to the one QApplication and
// carries over from test to test. Checks on the sheet therefore follow an activation in the same
// test.
class SkinManagerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtInSkinIsUsed();
    void anUnknownNameTakesTheFirstBuiltInSkin();
    void anExternalSkinFileTakesPrecedence();
    void aSkinThatFailsToLoadKeepsThePreviousOne();
    void aCopyOfTheBuiltInSheetWorks();
    void aSheetThatDoesNotParseIsReported();
    void noBuiltInSkinsMeansUnskinned();
    void disabledControlsLookDisabled_data();
    void disabledControlsLookDisabled();
};

void SkinManagerTest::builtInSkinIsUsed()
{
    QTemporaryDir empty;
    SkinManager skins;
    // A folder without skin files leaves only the built-in skins to be found.
    skins.setSkinDirectory(empty.path());
    QStringList errors;
    QCOMPARE(skins.activate(QStringLiteral("Aluminium (internal)"), [&](const QString &e) { errors << e; }),
        QStringLiteral("Aluminium (internal)"));
    QVERIFY(errors.isEmpty());
    // A style sheet selector writes the :: of a C++ class name as two hyphens, so this looks for
    // the rule for kestrova::ui::TWebLabel.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("kestrova--ui--TWebLabel")));
    // Copied now, because the next activation replaces the application's sheet.
    const QString light = qApp->styleSheet();
    QCOMPARE(
        skins.activate(QStringLiteral("Aluminium 2.0 (internal)"), {}), QStringLiteral("Aluminium 2.0 (internal)"));
    const QString dark = qApp->styleSheet();
    // One sheet, each skin's gradient filled in and nothing left to fill.
    QVERIFY(light.contains(QStringLiteral("stop:0 #f1f2f3")));
    QVERIFY(dark.contains(QStringLiteral("stop:0 #d8dbdf")));
    for (const QString &sheet : {light, dark})
        QVERIFY2(!sheet.contains(QLatin1Char('@')), qPrintable(sheet));
}

void SkinManagerTest::anUnknownNameTakesTheFirstBuiltInSkin()
{
    SkinManager skins;
    skins.setSkinDirectory(QString());
    // The returned name is that of the skin really in use, not the one asked for, so a caller can
    // tell that its choice wasn't found.
    QCOMPARE(skins.activate(QStringLiteral("Chrome"), {}), QStringLiteral("Aluminium (internal)"));
}

void SkinManagerTest::anExternalSkinFileTakesPrecedence()
{
    QTemporaryDir folder;
    // A skin file is found by its name plus .qss, so this one competes with the built-in skin of
    // the same name.
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Aluminium (internal).qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QLabel { color: #123456; }");
    // Closing flushes the buffered text to disk before activate reads the file.
    file.close();
    SkinManager skins;
    skins.setSkinDirectory(folder.path());
    QCOMPARE(skins.activate(QStringLiteral("Aluminium (internal)"), {}), QStringLiteral("Aluminium (internal)"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: #123456; }"));
}

void SkinManagerTest::aSkinThatFailsToLoadKeepsThePreviousOne()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Broken.qss"))); // a folder: cannot be read as a file
    SkinManager skins;
    skins.setSkinDirectory(folder.path());
    // Puts a working skin in place first, so there is a previous one to keep when the next
    // activation fails.
    skins.activate(QStringLiteral("Aluminium (internal)"), {});
    const QString before = qApp->styleSheet();
    QStringList errors;
    QCOMPARE(skins.activate(QStringLiteral("Broken"), [&](const QString &e) { errors << e; }),
        QStringLiteral("Aluminium (internal)"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(qApp->styleSheet(), before);
}

void SkinManagerTest::noBuiltInSkinsMeansUnskinned()
{
    SkinManager skins;
    skins.setSkinDirectory(QString());
    skins.setBuiltInSkins({});
    // No skin at all is answered with an empty name and an empty sheet, so a sheet left by an
    // earlier test must be cleared too.
    QCOMPARE(skins.activate(QStringLiteral("Aluminium (internal)"), {}), QString());
    QCOMPARE(qApp->styleSheet(), QString());
}

void SkinManagerTest::disabledControlsLookDisabled_data()
{
    QTest::addColumn<QString>("skin");
    QTest::newRow("Aluminium") << QStringLiteral("Aluminium (internal)");
    QTest::newRow("Aluminium 2.0") << QStringLiteral("Aluminium 2.0 (internal)");
}

namespace {

// The darkest grey in a picture: the ink of its text.
int darkestInk(const QImage &picture)
{
    // Starts at white, the upper end of qGray's 0 to 255, so a picture with no pixels counts as
    // having no ink.
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    }
    return darkest;
}

// Text drawn clearly lighter than the same text enabled.
bool looksGreyedOut(const QImage &disabled, const QImage &enabled)
{
    // Enabled ink at grey 30 asks for disabled ink of 70 or more. The measure relies on the text
    // being darker than what it is drawn on, since otherwise the darkest pixel would belong to the
    // background.
    return darkestInk(disabled) >= darkestInk(enabled) + 40;
}

} // namespace

// A control that cannot be used must not be drawn as one that can: its
// text is greyed out.
void SkinManagerTest::disabledControlsLookDisabled()
{
    QFETCH(QString, skin);
    QTemporaryDir empty;
    SkinManager skins;
    skins.setSkinDirectory(empty.path());
    QCOMPARE(skins.activate(skin, {}), skin);

    QMenu menu;
    QAction *enabled = menu.addAction(QStringLiteral("Copy result"));
    // The same words as the enabled item, so that only the state can change the ink.
    QAction *disabled = menu.addAction(QStringLiteral("Copy result"));
    disabled->setEnabled(false);
    // popup returns at once, where exec would block the test; the wait that follows lets the menu
    // appear before it is grabbed.
    menu.popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QImage picture = menu.grab().toImage();
    // The variable's value is put straight in front of the file name, so a folder needs its
    // closing slash: /tmp/ gives /tmp/Aluminium-menu.png.
    if (qEnvironmentVariableIsSet("KEEP_PICTURES"))
        picture.save(qEnvironmentVariable("KEEP_PICTURES") + QString::fromLatin1(QTest::currentDataTag())
            + QStringLiteral("-menu.png"));
    // Equal sizes mean the two cut-outs compare like with like.
    QCOMPARE(menu.actionGeometry(enabled).size(), menu.actionGeometry(disabled).size());
    QVERIFY2(looksGreyedOut(picture.copy(menu.actionGeometry(disabled)), picture.copy(menu.actionGeometry(enabled))),
        "a disabled menu item looks like an enabled one");
    menu.close();

    for (const bool isButton : {true, false}) {
        // These widgets have no parent, so the pointers own them and free them at the end of each
        // round. They are never shown, as grab renders a hidden widget too.
        std::unique_ptr<QWidget> on, off;
        if (isButton) {
            on = std::make_unique<QPushButton>(QStringLiteral("Calculate"));
            off = std::make_unique<QPushButton>(QStringLiteral("Calculate"));
        } else {
            on = std::make_unique<QLineEdit>(QStringLiteral("12.700"));
            off = std::make_unique<QLineEdit>(QStringLiteral("12.700"));
        }
        off->setEnabled(false);
        for (QWidget *widget : {on.get(), off.get()})
            widget->resize(90, 24);
        QVERIFY2(looksGreyedOut(off->grab().toImage(), on->grab().toImage()),
            isButton ? "a disabled button looks like an enabled one" : "a disabled entry looks like an enabled one");
    }
}

void SkinManagerTest::aCopyOfTheBuiltInSheetWorks()
{
    QTemporaryDir folder;
    // The built-in sheet is copied as it is stored, with its placeholders still in it.
    QVERIFY(QFile::copy(
        QStringLiteral(":/kestrova/skins/aluminium.qss"), QDir(folder.path()).filePath(QStringLiteral("Mine.qss"))));
    SkinManager skins;
    skins.setSkinDirectory(folder.path());
    QStringList errors;
    QCOMPARE(skins.activate(QStringLiteral("Mine"), [&](const QString &e) { errors << e; }), QStringLiteral("Mine"));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    // The copy gets the same first gradient stop as the first built-in skin, so placeholders are
    // filled in for an external file as well, under a name that no built-in skin has.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("stop:0 #f1f2f3")));
    QVERIFY(!qApp->styleSheet().contains(QLatin1Char('@')));
}

void SkinManagerTest::aSheetThatDoesNotParseIsReported()
{
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Aluminium (internal).qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Both an unknown placeholder and unbalanced braces, so that no reading of the text is a valid
    // sheet.
    file.write("QWidget { background: qlineargradient(@nothing@); }}} {");
    file.close();
    // Clears what earlier tests left, so that the built-in rule looked for at the end can only
    // come from this activation.
    qApp->setStyleSheet({});
    SkinManager skins; // nothing active yet, as at start
    skins.setSkinDirectory(folder.path());
    QStringList errors;
    QCOMPARE(skins.activate(QStringLiteral("Aluminium (internal)"), [&](const QString &e) { errors << e; }),
        QStringLiteral("Aluminium (internal)"));
    // The name returned equals the one asked for, so the error is the caller's only sign that the
    // file was passed over.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(QStringLiteral("not a style sheet")), qPrintable(errors.front()));
    // Not left unskinned: the built-in sheet of that name instead.
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("kestrova--ui--TWebLabel")));
}

QTEST_MAIN(SkinManagerTest)
#include "skin_manager_test.moc"
