#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrova::app {

// A tool the program opens over the calculator at start, as the launcher
// entry's actions ask.
enum class StartTool { None, ShimChart, DialCorrection, ShimsOnAnyJaw };

// What the command line asks for. With an exit code the program prints `out`
// and `err` and ends at once, before any window: --help and --version end
// with 0, a mistake with 2.
struct StartOptions {
    StartTool tool = StartTool::None;
    std::optional<int> exitCode;
    QString out;
    QString err;
};

// Reads the program's own options, `arguments` beginning with the program
// (QCoreApplication::arguments(): QApplication has taken out Qt's own,
// such as -platform). The texts stay English, as every command line.
StartOptions readStartOptions(const QStringList &arguments);

} // namespace kestrova::app
