/*
 * Turns the argument list into a StartOptions value without printing or ending the program itself.
 * A mistake in the arguments is settled first, then help, then version, and only then the tool to
 * open; the first of these to apply decides the result.
 */
#include "start_options.h"

#include "build_info.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace kestrova::app {

namespace {
struct ToolOption {
    StartTool tool;
    const char *name;
    const char *description;
};
// One table serves both to register the options and to look them up, so a new entry is parsed and
// listed in the help at once. The message about giving only one tool spells out the names and must
// be kept in step by hand.
constexpr std::array kToolOptions{
    ToolOption{StartTool::ShimChart, "shim-chart", "Open the shim chart over the calculator."},
    ToolOption{StartTool::DialCorrection, "dial-correction", "Open Correct from a dial reading over the calculator."},
    ToolOption{StartTool::ShimsOnAnyJaw, "shims-on-any-jaw", "Open Shims on any jaw over the calculator."},
};
} // namespace

StartOptions readStartOptions(const QStringList &arguments)
{
    // Help and version are options of our own: Qt's would list a --help-all
    // that only its process(), which ends the program itself, answers.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Packing thickness for off-centre turning in a three-jaw chuck."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the program's version."));
    parser.addOptions({help, version});
    for (const ToolOption &tool : kToolOptions)
        parser.addOption({QLatin1String(tool.name), QLatin1String(tool.description)});

    StartOptions options;
    const auto mistake = [&options, &parser](const QString &reason) {
        options.err = QStringLiteral("kestrova: %1\n\n%2").arg(reason, parser.helpText());
        options.exitCode = 2;
        return options;
    };
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    // Stray arguments were refused above, so "--help extra" ends with 2, while "--help --version"
    // shows the help alone.
    if (parser.isSet(help)) {
        options.out = parser.helpText();
        options.exitCode = 0;
        return options;
    }
    if (parser.isSet(version)) {
        options.out = QStringLiteral("kestrova %1\n").arg(QLatin1String(build::kVersion));
        options.exitCode = 0;
        return options;
    }
    for (const ToolOption &tool : kToolOptions) {
        if (!parser.isSet(QLatin1String(tool.name)))
            continue;
        // With --shim-chart and --dial-correction, the first pass sets ShimChart and the second
        // finds the place taken. The same option given twice is met once here and passes.
        if (options.tool != StartTool::None)
            return mistake(QStringLiteral("Give only one of --shim-chart, --dial-correction and --shims-on-any-jaw."));
        options.tool = tool.tool;
    }
    return options;
}

} // namespace kestrova::app
