// The program's command line: the tools it opens at start, help, version,
// and the mistakes it refuses before any window.

#include <start_options.h>

#include <QTest>

using namespace kestrova;
using app::StartTool;

// QTest stores each cell of a data table by its meta-type, which is how the enum gets from
// addColumn<StartTool> to QFETCH.
Q_DECLARE_METATYPE(app::StartTool)

namespace {
// Builds the argument list from plain literals, read as UTF-8, so a table row stays on one line.
QStringList words(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}
// The program's command line: its name, then `arguments`.
QStringList commandLine(const QStringList &arguments) { return QStringList{QStringLiteral("kestrova")} + arguments; }
} // namespace

// QTest pairs each test slot with the slot of the same name plus _data and runs the test once for
// each row, so the two have to be renamed together.
class StartOptionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensTheToolAskedFor_data();
    void opensTheToolAskedFor();
    void helpAndVersionEndAtOnce_data();
    void helpAndVersionEndAtOnce();
    void aMistakeEndsWithTheReasonAndTheUsage_data();
    void aMistakeEndsWithTheReasonAndTheUsage();
};

void StartOptionsTest::opensTheToolAskedFor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<StartTool>("tool");
    QTest::newRow("none") << QStringList() << StartTool::None;
    QTest::newRow("shim chart") << words({"--shim-chart"}) << StartTool::ShimChart;
    QTest::newRow("dial correction") << words({"--dial-correction"}) << StartTool::DialCorrection;
    QTest::newRow("shims on any jaw") << words({"--shims-on-any-jaw"}) << StartTool::ShimsOnAnyJaw;
    // Repeating one tool is no conflict; only two different tools are refused, as the "two tools"
    // row below shows.
    QTest::newRow("the same twice") << words({"--shim-chart", "--shim-chart"}) << StartTool::ShimChart;
}

void StartOptionsTest::opensTheToolAskedFor()
{
    QFETCH(QStringList, arguments);
    QFETCH(StartTool, tool);
    const app::StartOptions options = app::readStartOptions(commandLine(arguments));
    QCOMPARE(options.tool, tool);
    // A start that is accepted must not ask to end, and it prints nothing on either stream, also
    // when no argument is given.
    QVERIFY(!options.exitCode);
    QCOMPARE(options.out, QString());
    QCOMPARE(options.err, QString());
}

void StartOptionsTest::helpAndVersionEndAtOnce_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("printed");
    // Pieces that must each occur somewhere in the help, not its whole text, so its wording and
    // layout may change without breaking the rows.
    const QStringList help =
        words({"Usage: ", "--shim-chart", "--dial-correction", "--shims-on-any-jaw", "--help", "--version"});
    QTest::newRow("--help") << "--help" << help;
    QTest::newRow("-h") << "-h" << help;
    // Help wins over a tool on the same line: the test also expects the tool to stay None.
    QTest::newRow("help over a tool") << "--help --shim-chart" << help;
    // Stops after the first number and its point, so a later minor version still passes.
    QTest::newRow("--version") << "--version" << words({"kestrova 1."});
    QTest::newRow("-v") << "-v" << words({"kestrova 1."});
}

void StartOptionsTest::helpAndVersionEndAtOnce()
{
    QFETCH(QString, option);
    QFETCH(QStringList, printed);
    // One cell holds the whole command line and is cut at its spaces: "--help --shim-chart"
    // becomes two arguments. An argument that itself holds a space can't be written in this table.
    const app::StartOptions options = app::readStartOptions(commandLine(option.split(u' ')));
    QCOMPARE(options.exitCode, 0);
    QCOMPARE(options.tool, StartTool::None);
    QCOMPARE(options.err, QString());
    for (const QString &text : printed)
        QVERIFY2(options.out.contains(text), qPrintable(options.out));
    QVERIFY(options.out.endsWith(u'\n'));
    // Qt's stock help option also registers --help-all, which would then be listed in the usage.
    QVERIFY2(!options.out.contains(QStringLiteral("help-all")), "an option nobody answers");
}

void StartOptionsTest::aMistakeEndsWithTheReasonAndTheUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown option") << words({"--chart"}) << "Unknown option 'chart'.";
    // The mistake wins although --help comes first, so help may not be answered before the whole
    // line has been checked.
    QTest::newRow("unknown before help") << words({"--help", "--bogus"}) << "Unknown option 'bogus'.";
    QTest::newRow("a value to a switch") << words({"--shim-chart=yes"}) << "Unexpected value after '--shim-chart'.";
    QTest::newRow("an argument") << words({"part.txt"}) << "Unexpected argument 'part.txt'.";
    QTest::newRow("two tools") << words({"--shim-chart", "--dial-correction"})
                               << "Give only one of --shim-chart, --dial-correction and --shims-on-any-jaw.";
}

void StartOptionsTest::aMistakeEndsWithTheReasonAndTheUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const app::StartOptions options = app::readStartOptions(commandLine(arguments));
    // A mistake ends with 2, where help and version end with 0, and everything it says goes to err
    // while out stays empty.
    QCOMPARE(options.exitCode, 2);
    QCOMPARE(options.out, QString());
    // Section 0 to 0 is the text before the first line break, so the first line must match in
    // full: "kestrova: Unknown option 'chart'." for the first row.
    QCOMPARE(options.err.section(u'\n', 0, 0), QStringLiteral("kestrova: ") + reason);
    QVERIFY2(options.err.contains(QStringLiteral("\n\nUsage: ")), qPrintable(options.err));
    QVERIFY(options.err.contains(QStringLiteral("--shims-on-any-jaw")));
}

// Runs under a QCoreApplication, without a display, so reading the options must not need a GUI.
QTEST_GUILESS_MAIN(StartOptionsTest)
#include "start_options_test.moc"
