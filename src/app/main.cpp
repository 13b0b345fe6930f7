// Kestrova: how a key press becomes a result.
//
// A key typed into an entry (ui/decimal_entry) is checked against the
// entry's typing rules; the changed text runs the window's change handler
// (ui/calculator_window), which turns it into a count of ten-thousandths (calc/). The
// Calculate button, a unit switch and the start run the packing calculation
// (calc/packing) and write the result label. Settings (settings/) restore
// the window when it is created and save it when it closes. This file
// builds the application around them: the command line, the language, the
// error box, the skin, the two windows and the event loop.

#include "build_info.h"
#include "error_box.h"
#include "fonts.h"
#include "icon.h"
#include "platform_setup.h"
#include "session_end.h"
#include "skin_manager.h"
#include "start_options.h"

#include <about_window.h>
#include <calculator_window.h>
#include <event_guard.h>
#include <fp_mode.h>
#include <languages.h>
#include <store_locations.h>
#include <stored_lengths.h>

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cstdio>

namespace {
// The calculator's item that opens the tool.
QAction *toolItem(const kestrova::ui::TForm1 &form, kestrova::app::StartTool tool)
{
    switch (tool) {
    case kestrova::app::StartTool::None: return nullptr;
    case kestrova::app::StartTool::ShimChart: return form.ShimChart1;
    case kestrova::app::StartTool::DialCorrection: return form.CorrectFromDial1;
    case kestrova::app::StartTool::ShimsOnAnyJaw: return form.ShimsOnAnyJaw1;
    }
    return nullptr;
}
} // namespace

int main(int argc, char *argv[])
{
    using namespace kestrova;
    calc::useExtendedFloatingPointMode();

    app::preparePlatform();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationVersion(QString::fromUtf8(build::kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Kestrova"));
    const app::StartOptions options = app::readStartOptions(QCoreApplication::arguments());
    if (options.exitCode) {
        std::fputs(options.out.toLocal8Bit().constData(), stdout);
        std::fputs(options.err.toLocal8Bit().constData(), stderr);
        return *options.exitCode;
    }

    app::provideWindowFont();
    // The language chosen in the calculator's menu, or at first the system's,
    // before anything is built in it.
    const settings::StoreLocations stores = settings::StoreLocations::standard();
    ui::setLanguage(ui::chooseLanguage(ui::TForm1::storedLanguage(stores), QLocale::system().uiLanguages()));
    const ui::ScopedExceptionReporter reporter(app::showErrorBox);
    app::SessionEnd sessionEnd;

    app::SkinManager skins;
    skins.activate(app::kDefaultSkinName, [](const QString &message) {
        ui::reportException(std::make_exception_ptr(std::runtime_error(message.toStdString())));
    });

    // The program's lengths, once for the whole program, and its window,
    // built hidden with FormCreate run and its settings in the user's folder.
    calc::StoredLengths values;
    ui::TForm1 form1(values, stores);
    form1.setAboutWindow([&form1] {
        auto *form2 = new ui::TForm2(&form1); // owned by the calculator window
        form2->setCentreOver(&form1);
        return form2;
    });
    QObject::connect(&form1, &ui::TForm1::closed, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    sessionEnd.setSaveSettings([&form1] { form1.FormClose(&form1); });

    bool closedByUser = false;
    QObject::connect(&form1, &ui::TForm1::closed, &application, [&closedByUser] { closedByUser = true; });

    int exitCode = 0;
    if (!sessionEnd.ended()) { // the session may have ended while FormCreate showed a box
        app::setApplicationIconAfterFirstFrame(&form1);
        form1.show();
        // A tool asked for on the command line opens over the window, as
        // its menu item opens it, once the event loop runs.
        if (QAction *tool = toolItem(form1, options.tool))
            QTimer::singleShot(0, tool, &QAction::trigger);
        exitCode = application.exec();
    }
    if (!closedByUser) {
        // The session ends (a signal, or the session manager's die message
        // that ends the event loop): keep what the user left, as closing
        // the window would. There is nobody left to show an error to.
        try {
            form1.FormClose(&form1);
        } catch (const std::exception &error) {
            qWarning("Kestrova: settings not saved at the end of the session: %s", error.what());
        }
        return 0;
    }
    return exitCode;
}
