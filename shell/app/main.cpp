#include "graphics/QtBoundary.h"
#include "shell/app/ProgramWindows.h"
#include "shell/app/TerminationSignal.h"
#include "shell/mainwindow/UMain.h"
#include "shell/services/AppTexts.h"
#include "shell/services/QtPrompts.h"

#include <QApplication>
#include <QCommandLineParser>

#include <QFile>

#include <memory>

namespace {

// The file named on the command line, with the bytes it was given: a name that is not UTF-8 (a
// CP932 name on an old share) would not survive the way through a QString.
Path StartingFileArgument(int argc, char* argv[], const QCommandLineParser& arguments) {
    const QString wanted = arguments.positionalArguments().constFirst();
    for (int k = argc - 1; k > 0; --k) {
        if (QFile::decodeName(argv[k]) == wanted) {
            return Path(argv[k]);
        }
    }
    return QStringToPath(wanted);
}

} // namespace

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
        form.SetStartingFile(StartingFileArgument(argc, argv, arguments));
    }
    CloseOnTerminationSignal(&form);
    form.show();
    return QApplication::exec();
}
