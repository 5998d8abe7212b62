// The working file: the start-up choice through the new/open dialog, the file commands, reading
// and writing the whole file through the data-file codecs, the caption, and closing.
#include "shell/mainwindow/UMain.h"

#include "datafile/WorkingFile.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeFileText.h"
#include "datafile/io/FileWriteError.h"
#include "datafile/settings/SettingsFile.h"
#include "graphics/QtBoundary.h"
#include "shell/help/Help.h"
#include "shell/newfile/UNewFile.h"
#include "shell/services/AppTexts.h"
#include "shell/services/ErrorReport.h"
#include "shell/services/FileTexts.h"
#include "shell/services/SaveDialogFolder.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <optional>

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
        choice.Folder = DataFileFolder();
        choice.FileName = dialog->FileName();
        return prompts_->ChooseSaveFile(dialog, choice);
    });
    dialog->SetHelpHandler([this](int context) { Guard([context] { ShowHelpContext(context); }); });
    fileNote_ = new QLabel(StatusBar1);
    fileNote_->setObjectName(QStringLiteral("FileNote"));
    fileNote_->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(fileNote_);
    fileNote_->hide();
    CreateReadOnlyMark();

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

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!formShown_ && !event->spontaneous()) {
        formShown_ = true;
        FormShow();
    }
}

// The first showing: the settings, the choice of a working file, and last the saved state. A
// large file given at start-up is read once the window has been painted (BeginStartingFileLoad),
// so that it leaves no one before an empty screen; a window that starts minimised, which is
// not painted, begins to read it at once. The start-up is done (StartupDone) once the working
// file is chosen or read.
void TForm1::FormShow() {
    Guard([this] { ReadSettings(); });
    if (startingFile_.Empty()) {
        Guard([this] { ChooseStartingFile(); });
    } else {
        startingFileWaits_ = true;
        Guard([this] {
            if (OpenSmallStartingFile()) {
                startingFileWaits_ = false;
            }
        });
    }
    Guard([this] { ApplySavedWindowState(); });
    if (!startingFileWaits_) {
        emit StartupDone();
        return;
    }
    if (StartsMinimised()) {
        QTimer::singleShot(0, this, [this] { Guard([this] { BeginStartingFileLoad(); }); });
    }
}

// The dialog shows no file name of before, and says whether examinees move into a new file.
int TForm1::RunNewFileDialog() {
    FNewFileDlg->StartAfresh(workingFile_.Count());
    return prompts_->RunDialog(*FNewFileDlg);
}

void TForm1::ChooseStartingFile() {
    if (RunNewFileDialog() != QDialog::Accepted) {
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
        OwnerLock lock;
        if (MayOverwrite(candidate) && LockForNewFile(QStringToPath(candidate), lock)) {
            TakeNewFile(candidate);
            AdoptNewFileLock(QStringToPath(candidate), std::move(lock));
            ShowCaption();
            SaveWorkingFile();
        }
    }
    OpenWorkingFile(candidate);
}

// True when no file of that name exists, or the user agrees to replace it; Return alone keeps
// the file.
bool TForm1::MayOverwrite(const QString& path) {
    return !QFileInfo::exists(path) ||
           prompts_->AskYesNoDefaultNo(this, FileTexts::ConfirmCaption(),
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
    if (RunNewFileDialog() != QDialog::Accepted) {
        return;
    }
    const QString candidate = FNewFileDlg->FileName();
    OwnerLock lock;
    if (!MayOverwrite(candidate) || !SettleUncommittedChanges() ||
        !LockForNewFile(QStringToPath(candidate), lock)) {
        return;
    }
    TakeNewFile(candidate);
    AdoptNewFileLock(QStringToPath(candidate), std::move(lock));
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
// that cannot be read at all is rejected as "ファイル %s は開けません". A file another holds is
// opened as the clerk chooses (UMainSharing.cpp); キャンセル changes nothing either.
bool TForm1::TakeWorkingFile(const Path& path) {
    return TakeReading(path, ExamineeFileText::ReadStamped(path));
}

// The file read from `path` becomes the working file, or its rejection is shown; a file another
// clerk holds asks first (LockForOpening).
bool TForm1::TakeReading(const Path& path, ExamineeFileText reading) {
    if (reading.Rejection()) {
        const FileRejection& rejection = *reading.Rejection();
        const QString details = TextToQString(rejection.Detail);
        if (rejection.Display == RejectionDisplay::InvalidFileBox) {
            prompts_->ShowCaptionedError(this, FileTexts::InvalidFileCaption(),
                                         TextToQString(rejection.Message), details);
        } else {
            prompts_->ShowError(this, ErrorReportText(rejection.Message), details);
        }
        return false;
    }
    OwnerLock lock;
    const std::optional<FileAccess> access = LockForOpening(path, lock);
    if (!access) {
        return false;
    }
    workingFile_.Adopt(path, std::move(reading));
    AdoptOwnerLock(path, std::move(lock), *access);
    ClearForNewRecord();
    ShowRecord();
    UpdateResults();
    UpdateReadOnly();
    ShowCaption();
    Guard([this] { ReadVerificationRecord(); });
    return true;
}

// Writes the file's changes, keeping what others wrote meanwhile (UMainSharing.cpp), unless
// that would change nothing on disk; a window that only reads a file another clerk holds writes
// nothing. A failure throws before "Delete" is enabled again and before the caption changes;
// the examinee lines keep the change, so the next save writes it. The first save without a
// file name that has to take another name than Mirdatmp.csv says so in the status bar.
void TForm1::SaveWorkingFile() {
    if (!heldByOther_.isEmpty() || workingFile_.NothingToSave()) {
        return;
    }
    sb_Delete->setEnabled(false);
    const bool named = !workingFile_.FileName().Empty();
    SaveResult result;
    {
        const QScopedValueRollback<bool> saving(saving_, true);
        result = workingFile_.Save(
            [this](const EditConflict& conflict) { return AskConflict(conflict); });
    }
    UpdateReadOnly();
    StatusBar1->clearMessage(); // the failure of an earlier save, if it shows
    ShowCaption();
    ShowSaveResult(result);
    WatchWorkingFile();
    ShowVerifiedCount();
    if (!named && workingFile_.FileName() != Path(DefaultExamineeFileName)) {
        fileNote_->setText(FileTexts::FreeNameNote(PathToQString(workingFile_.FileName())));
        fileNote_->show();
    }
}

// The working file's folder (the data folder before there is one), or the home folder where
// the user may not write there.
QString TForm1::DataFileFolder() const {
    return SaveDialogFolder(workingFile_.FileName().Empty()
                                ? QFileInfo(PathToQString(settings_.DataFolder)).absoluteFilePath()
                                : QFileInfo(PathToQString(workingFile_.FileName())).absolutePath());
}

void TForm1::ShowCaption() {
    const QString caption = FileTexts::CaptionWithFile(PathToQString(workingFile_.FileName()));
    setWindowTitle(readOnly_ ? FileTexts::ReadOnlyCaption(caption) : caption);
}

// キャンセル to the question about changes not committed keeps the window open; so does a
// failed save unless the user, told what would be lost, closes without saving. A window that
// still waits for its starting file closes at once and writes nothing, the settings neither.
void TForm1::closeEvent(QCloseEvent* event) {
    if (GiveUpStartingFile()) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

// A file the clerk may only view had nothing to write; any other file is written unless it
// already holds what would be written.
bool TForm1::FormCloseQuery() {
    try {
        if (!SettleUncommittedChanges()) {
            return false;
        }
        if (!readOnly_ || workingFile_.UnsavedChanges() > 0) {
            SaveWorkingFile();
        }
        return true;
    } catch (const std::exception& error) {
        return MayCloseUnsaved(error);
    }
}

// The failure, with its cause where there is one, and what closing now would lose; いいえ, the
// default, keeps the window open to try again.
bool TForm1::MayCloseUnsaved(const std::exception& error) {
    const auto* writeError = dynamic_cast<const FileWriteError*>(&error);
    const QString failure =
        ErrorReportText(writeError != nullptr ? writeError->DetailedMessage() : error.what());
    return prompts_->AskYesNoDefaultNo(
        this, FileTexts::CloseUnsavedCaption(),
        FileTexts::CloseUnsavedQuestion(failure, workingFile_.UnsavedChanges()));
}

// The settings are written after the working file; their failure is shown and the window
// closes all the same. The file is given up to other clerks.
void TForm1::FormClose() {
    Guard([this] { WriteSettings(); });
    ownerLock_.Release();
}
