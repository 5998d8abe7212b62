#include "AppTexts.h"
#include "FontFaces.h"
#include "ProgramIcon.h"
#include "QtPrompts.h"
#include "TerminationSignal.h"
#include "about/UAbort.h"
#include "mainwindow/UMain.h"
#include "printing/UPreview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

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

    // Qt's own dialogs speak Japanese (はい / いいえ, キャンセル) like the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    InstallFaceSubstitutions();
    QApplication::setWindowIcon(ProgramIcon());

    TForm1 form(std::make_unique<QtPrompts>());
    if (!arguments.positionalArguments().isEmpty()) {
        form.SetStartingFile(arguments.positionalArguments().constFirst());
    }
    TFPreview FPreview;
    form.SetPreviewWindow(&FPreview);
    TAboutBox AboutBox;
    form.SetAboutBox(&AboutBox);
    CloseOnTerminationSignal(&form);
    form.show();
    return QApplication::exec();
}
