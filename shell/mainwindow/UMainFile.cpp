// The working file: the start-up choice through the new/open dialog, the file commands, reading
// and writing the whole file through the data-file codecs, the caption, and closing.
#include "shell/mainwindow/UMain.h"

#include "datafile/WorkingFile.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/settings/SettingsFile.h"
#include "graphics/QtBoundary.h"
#include "shell/help/Help.h"
#include "shell/newfile/UNewFile.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ErrorReport.h"
#include "shell/services/FileTexts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace {

CalendarDate DateOf(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

} // namespace

// The dialog is created once and reused; "参照..." and "ヘルプ" go through the window's prompts
// and error report. The file commands and the record buttons come to life here.
void TForm1::ConnectWorkingFile() {
    settingsFile_ = ProgramSettingsFile(QStringToPath(QCoreApplication::applicationFilePath()));
    FNewFileDlg = std::make_unique<TFNewFileDlg>();
    TFNewFileDlg* dialog = FNewFileDlg.get();
    dialog->SetSavePathChooser([this, dialog] {
        FileChoice choice;
        choice.Filter = FileTexts::DataFileFilter();
        choice.FileName = dialog->FileName();
        return prompts_->ChooseSaveFile(dialog, choice);
    });
    dialog->SetHelpHandler([this](int context) { Guard([context] { ShowHelpContext(context); }); });

    using Handler = void (TForm1::*)();
    const std::pair<QAction*, Handler> commands[] = {{File_New, &TForm1::File_NewExecute},
                                                     {File_Open, &TForm1::File_OpenExecute},
                                                     {File_Import, &TForm1::File_ImportExecute},
                                                     {File_Export, &TForm1::File_ExportExecute}};
    for (const auto& [action, handler] : commands) {
        connect(action, &QAction::triggered, this,
                [this, handler = handler] { Guard([this, handler] { (this->*handler)(); }); });
    }
    const Handler buttons[] = {&TForm1::SpeedButton1Click, &TForm1::SpeedButton2Click,
                               &TForm1::SpeedButton3Click, &TForm1::SpeedButton4Click,
                               &TForm1::SpeedButton5Click};
    for (size_t i = 0; i < speedButtons_.size(); ++i) {
        const Handler handler = buttons[i];
        connect(speedButtons_[i], &QToolButton::clicked, this,
                [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    }
    connect(sb_Delete, &QToolButton::clicked, this,
            [this] { Guard([this] { sb_DeleteClick(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Guard([this] { Button1Click(); }); });
}

void TForm1::SetSettingsFile(Path path) {
    settingsFile_ = std::move(path);
}

void TForm1::SetStartingFile(const Path& path) {
    startingFile_ = path.Empty() || path.Bytes().front() == '/'
                        ? path
                        : QStringToPath(QDir::currentPath()).Child(path.Bytes());
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!formShown_ && !event->spontaneous()) {
        formShown_ = true;
        FormShow();
    }
}

// The first showing: the settings, the choice of a working file, and last the saved state.
void TForm1::FormShow() {
    Guard([this] { ReadSettings(); });
    Guard([this] { ChooseStartingFile(); });
    Guard([this] { ApplySavedWindowState(); });
}

void TForm1::ChooseStartingFile() {
    if (!startingFile_.Empty() && TakeWorkingFile(startingFile_)) {
        return;
    }
    if (prompts_->RunDialog(*FNewFileDlg) != QDialog::Accepted) {
        return;
    }
    QString candidate;
    if (FNewFileDlg->OpenExistingChosen()) {
        FileChoice choice;
        choice.Folder = PathToQString(settings_.DataFolder);
        choice.Filter = FileTexts::DataFileFilter();
        candidate = prompts_->ChooseOpenFile(this, choice);
    } else {
        candidate = FNewFileDlg->FileName();
        // On No the existing file is opened below instead of being replaced.
        if (MayOverwrite(candidate)) {
            TakeNewFile(candidate);
            ShowCaption();
            SaveWorkingFile();
        }
    }
    OpenWorkingFile(candidate);
}

// True when no file of that name exists, or the user agrees to replace it.
bool TForm1::MayOverwrite(const QString& path) {
    return !QFileInfo::exists(path) || prompts_->AskYesNo(this, FileTexts::ConfirmCaption(),
                                                          FileTexts::OverwriteFileQuestion(path));
}

// The file the next save writes, with the header the dialog holds.
void TForm1::TakeNewFile(const QString& candidate) {
    workingFile_.Rename(QStringToPath(candidate),
                        {DateOf(FNewFileDlg->TestDate()), QStringToText(FNewFileDlg->TargetGroup()),
                         QStringToText(FNewFileDlg->Scorer())});
    Guard([this] { ReadVerificationRecord(); });
}

// Every examinee held so far moves into the new file under its new header.
void TForm1::File_NewExecute() {
    if (prompts_->RunDialog(*FNewFileDlg) != QDialog::Accepted) {
        return;
    }
    const QString candidate = FNewFileDlg->FileName();
    if (!MayOverwrite(candidate) || !SettleUncommittedChanges()) {
        return;
    }
    TakeNewFile(candidate);
    setWindowTitle(FileTexts::NewFileCaption(candidate));
    SaveWorkingFile();
}

void TForm1::File_OpenExecute() {
    FileChoice choice;
    choice.Folder = PathToQString(settings_.DataFolder);
    choice.Filter = FileTexts::DataFileFilter();
    const QString path = prompts_->ChooseOpenFile(this, choice);
    if (!path.isEmpty() && SettleUncommittedChanges()) {
        OpenWorkingFile(path);
    }
}

void TForm1::OpenWorkingFile(const QString& path) {
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        TakeWorkingFile(QStringToPath(path));
    }
}

// A rejected file changes nothing: the working file, its examinees and the screen stay. A file
// that cannot be read at all is rejected as "ファイル %s は開けません".
bool TForm1::TakeWorkingFile(const Path& path) {
    if (const std::optional<FileRejection> rejected = workingFile_.Open(path)) {
        const FileRejection& rejection = *rejected;
        if (rejection.Display == RejectionDisplay::InvalidFileBox) {
            prompts_->ShowCaptionedError(this, FileTexts::InvalidFileCaption(),
                                         TextToQString(rejection.Message));
        } else {
            prompts_->ShowError(this, ErrorReportText(rejection.Message));
        }
        return false;
    }
    ClearForNewRecord();
    ShowRecord();
    UpdateResults();
    ShowCaption();
    Guard([this] { ReadVerificationRecord(); });
    return true;
}

// Writes the whole file at once. A failure throws before "Delete" is enabled again and before
// the caption changes; the examinee lines keep the change, so the next save writes it.
void TForm1::SaveWorkingFile() {
    sb_Delete->setEnabled(false);
    workingFile_.Save();
    sb_Delete->setEnabled(true);
    ShowCaption();
    ShowVerifiedCount();
}

QString TForm1::DataFileFolder() const {
    if (workingFile_.FileName().Empty()) {
        return PathToQString(settings_.DataFolder);
    }
    return QFileInfo(PathToQString(workingFile_.FileName())).absolutePath();
}

void TForm1::ShowCaption() {
    setWindowTitle(FileTexts::CaptionWithFile(PathToQString(workingFile_.FileName())));
}

// A failed save keeps the window open; the user sees why and can try again. So does キャンセル
// to the question about changes not committed.
void TForm1::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TForm1::FormCloseQuery() {
    bool saved = false;
    Guard([this, &saved] {
        if (!SettleUncommittedChanges()) {
            return;
        }
        SaveWorkingFile();
        saved = true;
    });
    return saved;
}

// The settings are written after the working file; their failure is shown and the window
// closes all the same.
void TForm1::FormClose() {
    Guard([this] { WriteSettings(); });
}
