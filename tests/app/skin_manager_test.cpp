// Which skin is used, and what happens when none or a broken one is found.

#include <skin_manager.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kestrova::app::SkinManager;

class SkinManagerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void builtInSkinIsUsed();
    void anUnknownNameTakesTheFirstBuiltInSkin();
    void anExternalSkinFileTakesPrecedence();
    void aSkinThatFailsToLoadKeepsThePreviousOne();
    void noBuiltInSkinsMeansUnskinned();
};

void SkinManagerTest::builtInSkinIsUsed()
{
    QTemporaryDir empty;
    SkinManager skins;
    skins.setSkinDirectory(empty.path());
    QStringList errors;
    QCOMPARE(skins.activate(QStringLiteral("Aluminium (internal)"), [&](const QString &e) { errors << e; }),
        QStringLiteral("Aluminium (internal)"));
    QVERIFY(errors.isEmpty());
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("kestrova--ui--TWebLabel")));
    QCOMPARE(
        skins.activate(QStringLiteral("Aluminium 2.0 (internal)"), {}), QStringLiteral("Aluminium 2.0 (internal)"));
}

void SkinManagerTest::anUnknownNameTakesTheFirstBuiltInSkin()
{
    SkinManager skins;
    skins.setSkinDirectory(QString());
    QCOMPARE(skins.activate(QStringLiteral("Chrome"), {}), QStringLiteral("Aluminium (internal)"));
}

void SkinManagerTest::anExternalSkinFileTakesPrecedence()
{
    QTemporaryDir folder;
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Aluminium (internal).qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QLabel { color: #123456; }");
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
    QCOMPARE(skins.activate(QStringLiteral("Aluminium (internal)"), {}), QString());
    QCOMPARE(qApp->styleSheet(), QString());
}

QTEST_MAIN(SkinManagerTest)
#include "skin_manager_test.moc"
