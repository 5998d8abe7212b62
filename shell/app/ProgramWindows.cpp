#include "shell/app/ProgramWindows.h"

#include "graphics/FontFaces.h"
#include "shell/about/UAbort.h"
#include "shell/mainwindow/UMain.h"
#include "shell/printing/UPreview.h"
#include "shell/services/ProgramIcon.h"

#include <QApplication>
#include <QLibraryInfo>

ProgramWindows::ProgramWindows(std::unique_ptr<Prompts> prompts) {
    // Qt's own dialogs speak Japanese (はい / いいえ, キャンセル) like the rest of the program.
    if (qtTexts_.load(QStringLiteral("qtbase_ja"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts_);
    }
    InstallFaceSubstitutions();
    QApplication::setWindowIcon(ProgramIcon());

    form_ = std::make_unique<TForm1>(std::move(prompts));
    preview_ = std::make_unique<TFPreview>();
    form_->SetPreviewWindow(preview_.get());
    aboutBox_ = std::make_unique<TAboutBox>();
    form_->SetAboutBox(aboutBox_.get());
}

// The about box and the preview go first, then the main window that uses them.
ProgramWindows::~ProgramWindows() {
    aboutBox_.reset();
    preview_.reset();
    form_.reset();
}
