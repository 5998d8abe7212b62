#include "graphics/QtBoundary.h"
#include "shell/app/ProgramWindows.h"
#include "shell/app/TerminationSignal.h"
#include "shell/mainwindow/UMain.h"
#include "shell/services/AppTexts.h"
#include "shell/services/QtPrompts.h"

#include <QApplication>
#include <QCommandLineParser>

#include <QFile>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The program's options: --help, --version and the file to open.
void DescribeArguments(QCommandLineParser& arguments) {
    arguments.setApplicationDescription(AppTexts::ApplicationTitle());
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(QStringLiteral("FILE"), AppTexts::StartingFileArgument(),
                                    QStringLiteral("[FILE]"));
}

// --help and --version are answered before the application opens a display, which they do
// not need (without one, opening it ends the program): the code to exit with, or nothing when
// neither was asked. Qt's own options (-platform ...) are left to the application.
std::optional<int> AnswerWithoutDisplay(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    DescribeArguments(arguments);
    arguments.parse(QCoreApplication::arguments());
    if (arguments.isSet(QStringLiteral("help")) || arguments.isSet(QStringLiteral("help-all"))) {
        std::fputs(arguments.helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (arguments.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", QCoreApplication::applicationName().toLocal8Bit().constData(),
                    MIRDA_VERSION_TEXT);
        return 0;
    }
    return std::nullopt;
}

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
    // ASCII names: the window class and the desktop file that the desktop entry matches
    // (StartupWMClass=mirda), so that the task bar groups the windows under the program's icon.
    QCoreApplication::setApplicationName(QStringLiteral("mirda"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MIRDA_VERSION_TEXT));
    if (const std::optional<int> exitCode = AnswerWithoutDisplay(argc, argv)) {
        return *exitCode;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("mirda"));

    QCommandLineParser arguments;
    DescribeArguments(arguments);
    arguments.process(application);

    ProgramWindows windows(std::make_unique<QtPrompts>());
    TForm1& form = windows.MainWindow();
    if (!arguments.positionalArguments().isEmpty()) {
        form.SetStartingFile(StartingFileArgument(argc, argv, arguments));
    }
    // Until the start-up is done (its dialog and messages answered), SIGTERM, SIGHUP and SIGINT
    // end the program as they do by default, writing nothing; from then on they close the window
    // as the user would.
    QObject::connect(&form, &TForm1::StartupDone, &form,
                     [&form] { CloseOnTerminationSignal(&form); });
    form.show();
    return QApplication::exec();
}
