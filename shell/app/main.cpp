#include "AppTexts.h"
#include "FontFaces.h"
#include "ProgramIcon.h"
#include "QtPrompts.h"
#include "about/UAbort.h"
#include "mainwindow/UMain.h"
#include "printing/UPreview.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(AppTexts::ApplicationTitle());

    // Qt's own dialogs speak Japanese (はい / いいえ, キャンセル) like the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    InstallFaceSubstitutions();
    QApplication::setWindowIcon(ProgramIcon());

    TForm1 form(std::make_unique<QtPrompts>());
    TFPreview FPreview;
    form.SetPreviewWindow(&FPreview);
    TAboutBox AboutBox;
    form.SetAboutBox(&AboutBox);
    form.show();
    return QApplication::exec();
}
