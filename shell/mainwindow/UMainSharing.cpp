// A data file shared by several clerks. Opening takes the owner lock beside the file, asking
// what to do when another holds it; every save keeps what others wrote meanwhile, asking only
// where one examinee changed on both sides; and while nothing is typed, changes made outside
// (another window, mirda-cli, a spreadsheet) are taken at once, keeping the examinee on screen.
#include "shell/mainwindow/UMain.h"

#include "graphics/QtBoundary.h"
#include "shell/services/SharingTexts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QSet>
#include <QStatusBar>
#include <QTimer>

namespace {

// The watcher tells of changes on local disks; on network shares only a look every few seconds
// does (one stat).
constexpr int PollMilliseconds = 2000;
// A writer's rename and the watcher's signals about it come in a burst: one look after it.
constexpr int SettleMilliseconds = 250;

// What the watcher looks at for the working file `file`: the file and its folder, each where
// Qt can name it. A name Qt cannot take (not UTF-8: a CP932 name from an old share) is left to
// the poll, which looks by the path's own bytes.
QStringList WatchedPathsOf(const Path& file) {
    if (file.Empty()) {
        return {};
    }
    QStringList paths;
    if (const std::optional<QString> name = PathToQtFileName(file)) {
        paths.push_back(QFileInfo(*name).absoluteFilePath());
    }
    const Path folder = file.Folder().Empty() ? Path(".") : file.Folder();
    if (const std::optional<QString> name = PathToQtFileName(folder)) {
        paths.push_back(QDir(*name).absolutePath());
    }
    return paths;
}

} // namespace

void TForm1::ConnectSharing() {
    sharingNote_ = new QLabel(StatusBar1);
    sharingNote_->setObjectName(QStringLiteral("SharingNote"));
    sharingNote_->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(sharingNote_);
    sharingNote_->hide();
    changeCheck_ = new QTimer(this);
    changeCheck_->setSingleShot(true);
    changeCheck_->setInterval(SettleMilliseconds);
    connect(changeCheck_, &QTimer::timeout, this,
            [this] { Guard([this] { CheckOutsideChange(); }); });
    fileWatcher_ = new QFileSystemWatcher(this);
    fileWatcher_->setObjectName(QStringLiteral("FileWatcher"));
    const auto look = [this] { changeCheck_->start(); };
    connect(fileWatcher_, &QFileSystemWatcher::fileChanged, this, look);
    connect(fileWatcher_, &QFileSystemWatcher::directoryChanged, this, look);
    changePoll_ = new QTimer(this);
    changePoll_->setObjectName(QStringLiteral("ChangePoll"));
    changePoll_->setInterval(PollMilliseconds);
    connect(changePoll_, &QTimer::timeout, this,
            [this] { Guard([this] { CheckOutsideChange(); }); });
    changePoll_->start();
}

// The access to open `path` with, after taking its lock into `lock`; nothing when the clerk
// cancels. A file whose lock this window holds already (also reached another way) is opened as
// before; one where no lock can be made (a folder the clerk may not write) opens without. When
// the clerk opens a held file all the same but its lock cannot be taken over, the clerk is
// told, and the file opens read-only: nobody else would be warned of this window's typing.
std::optional<TForm1::FileAccess> TForm1::LockForOpening(const Path& path, OwnerLock& lock) {
    if (ownerLock_.Holds(path) || lock.Take(path) != OwnerLock::State::HeldByOther) {
        return FileAccess::Write;
    }
    switch (prompts_->AskChoice(this, SharingTexts::InUseCaption(),
                                SharingTexts::InUseQuestion(PathToQString(path), lock.Holder()),
                                SharingTexts::InUseChoices(), SharingTexts::CancelOpening)) {
    case SharingTexts::OpenReadOnly:
        return FileAccess::ReadOnly;
    case SharingTexts::OpenAllTheSame:
        if (lock.TakeOver(path) == OwnerLock::State::Taken) {
            return FileAccess::Write;
        }
        prompts_->ShowError(this, SharingTexts::TakeOverFailed(PathToQString(path), lock.Holder()),
                            QString());
        return FileAccess::ReadOnly;
    default:
        return std::nullopt;
    }
}

// The file at `path` is the working file now: its lock replaces the previous file's (which is
// released), and the window is read-only when the clerk chose so.
void TForm1::AdoptOwnerLock(const Path& path, OwnerLock lock, FileAccess access) {
    heldByOther_ = access == FileAccess::ReadOnly ? SharingTexts::HeldBy(lock.Holder()) : QString();
    if (!ownerLock_.Holds(path)) {
        ownerLock_ = std::move(lock);
    }
    UpdateReadOnly();
    ShowSharingNote(QString());
    WatchWorkingFile();
}

// A new or imported file is not written over one that another holds: that is said, and false
// answered. Otherwise its lock is taken into `lock`, for AdoptNewFileLock once the file is the
// working file (until then the file open keeps its own lock and state).
bool TForm1::LockForNewFile(const Path& path, OwnerLock& lock) {
    if (path.Empty() || ownerLock_.Holds(path)) {
        return true;
    }
    if (lock.Take(path) == OwnerLock::State::HeldByOther) {
        prompts_->ShowError(this, SharingTexts::InUseError(PathToQString(path), lock.Holder()),
                            QString());
        return false;
    }
    return true;
}

// The new file at `path` is the working file now: its lock replaces the previous file's, and
// the window can write.
void TForm1::AdoptNewFileLock(const Path& path, OwnerLock lock) {
    if (!ownerLock_.Holds(path)) {
        ownerLock_ = std::move(lock);
    }
    heldByOther_.clear();
    SetReadOnly(false, QString());
}

// The file and its folder: a writer that replaces the file shows in the folder. A file replaced
// since, or a new name the window took, is watched again.
void TForm1::WatchWorkingFile() {
    const QStringList wanted = WatchedPathsOf(workingFile_.FileName());
    const QStringList watched = fileWatcher_->files() + fileWatcher_->directories();
    if (QSet<QString>(watched.begin(), watched.end()) ==
        QSet<QString>(wanted.begin(), wanted.end())) {
        return;
    }
    if (!watched.isEmpty()) {
        fileWatcher_->removePaths(watched);
    }
    for (const QString& path : wanted) {
        if (QFileInfo::exists(path)) {
            fileWatcher_->addPath(path);
        }
    }
}

// Taken at once while nothing is typed and nothing waits to be saved; otherwise only noted, and
// the next save takes it. Not while a save or a question is under way.
void TForm1::CheckOutsideChange() {
    if (saving_ || QApplication::activeModalWidget() != nullptr ||
        !workingFile_.DiskLooksChanged()) {
        return;
    }
    WatchWorkingFile();
    if (HasUncommittedChanges() || !workingFile_.PendingEdits().empty()) {
        ShowSharingNote(SharingTexts::OutsideChangeWaiting());
        return;
    }
    switch (workingFile_.Reload()) {
    case ReloadResult::Reloaded:
        ShowReloadedFile();
        ShowSharingNote(SharingTexts::ReloadedNote());
        break;
    case ReloadResult::Unreadable:
        ShowSharingNote(SharingTexts::UnreadableNote());
        break;
    case ReloadResult::Missing:
        ShowSharingNote(SharingTexts::MissingNote());
        break;
    case ReloadResult::Unchanged:
        break;
    }
}

ConflictChoice TForm1::AskConflict(const EditConflict& conflict) {
    switch (prompts_->AskChoice(
        this, SharingTexts::ConflictCaption(), SharingTexts::ConflictQuestion(conflict),
        SharingTexts::ConflictChoices(!conflict.Mine), SharingTexts::CancelSaving)) {
    case SharingTexts::KeepMine:
        return ConflictChoice::KeepMine;
    case SharingTexts::KeepOnDisk:
        return ConflictChoice::KeepOnDisk;
    default:
        return ConflictChoice::Cancel;
    }
}

// A save that took others' changes shows the fresh content and says so; a cancelled one says
// that nothing was saved.
void TForm1::ShowSaveResult(const SaveResult& result) {
    if (result.Result == SaveResult::Outcome::Cancelled) {
        ShowSharingNote(SharingTexts::SaveCancelledNote());
        return;
    }
    if (result.Reloaded) {
        ShowReloadedFile();
        ShowSharingNote(result.Result == SaveResult::Outcome::Written
                            ? SharingTexts::MergedNote()
                            : SharingTexts::ReloadedNote());
    } else if (result.Result == SaveResult::Outcome::Written) {
        ShowSharingNote(QString());
    }
}

// The examinee on screen as the fresh content holds it; when it is gone and none is left, an
// empty screen (a new examinee being typed stays as it is).
void TForm1::ShowReloadedFile() {
    if (workingFile_.CurrentLine() != nullptr) {
        ShowRecord();
        UpdateResults();
    } else if (!HasUncommittedChanges()) {
        ClearForNewRecord();
    } else {
        ShowPosition();
    }
}

void TForm1::ShowSharingNote(const QString& note) {
    sharingNote_->setText(note);
    sharingNote_->setVisible(!note.isEmpty());
}
