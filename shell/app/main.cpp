#include "shell/app/ProgramWindows.h"
#include "shell/app/TerminationSignal.h"
#include "shell/mainwindow/UMain.h"
#include "shell/services/AppTexts.h"
#include "shell/services/QtPrompts.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // ASCII names: the window class and the desktop file that the desktop entry matches
    // (StartupWMClass=mirda), so that the task bar groups the windows under the program's icon.
    QApplication::setApplicationName(QStringLiteral("mirda"));
    QApplication::setApplicationVersion(QStringLiteral(MIRDA_VERSION_TEXT));
    QGuiApplication::setDesktopFileName(QStringLiteral("mirda"));

    QCommandLineParser arguments;
    arguments.setApplicationDescription(AppTexts::ApplicationTitle());
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("FILE"), AppTexts::StartingFileArgument(),
                                    QStringLiteral("[FILE]"));
    arguments.process(application);

    ProgramWindows windows(std::make_unique<QtPrompts>());
    TForm1& form = windows.MainWindow();
    if (!arguments.positionalArguments().isEmpty()) {
        form.SetStartingFile(arguments.positionalArguments().constFirst());
    }
    CloseOnTerminationSignal(&form);
    form.show();
    return QApplication::exec();
}
