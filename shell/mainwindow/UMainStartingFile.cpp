// The data file given at start-up (`mirda FILE`). A small one is read before the window shows,
// so that the window's first painting shows its examinee, as any file opened. A large one is
// read on a thread of its own once the window has been painted, with a progress window when
// the read outlasts a blink; until the file is taken the window holds still: no field takes
// typing and no command runs, so nothing can be changed or written before the examinees are
// there. Closing the window meanwhile gives the file up: nothing of it is taken, nothing written.
#include "shell/mainwindow/UMain.h"

#include "datafile/format/ExamineeFileText.h"
#include "graphics/QtBoundary.h"
#include "shell/services/FileTexts.h"

#include <QDir>
#include <QLineEdit>
#include <QMenuBar>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace {

// The file's size in bytes, or -1 when it cannot be told (the read then says why).
int64_t FileSize(const Path& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(std::filesystem::path(path.Bytes()), failure);
    return failure ? -1 : static_cast<int64_t>(size);
}

} // namespace

void TForm1::SetStartingFile(const Path& path, StartingFileTiming timing) {
    startingFile_ = path.Empty() || path.Bytes().front() == '/'
                        ? path
                        : QStringToPath(QDir::currentPath()).Child(path.Bytes());
    startingFileTiming_ = timing;
}

bool TForm1::StartingFileWaits() const {
    return startingFileWaits_;
}

// At the first showing, before the window is exposed: a small file is taken (or, refused, gives
// way to the start dialog) now, and true is answered; for a large one the window holds still
// from its first painting on, until the file is read.
bool TForm1::OpenSmallStartingFile() {
    if (FileSize(startingFile_) >= startingFileTiming_.ReadBeforeShowingBytes) {
        HoldForStartingFile(true);
        return false;
    }
    if (!TakeWorkingFile(startingFile_)) {
        ChooseStartingFile();
    }
    return true;
}

// Once the window has been painted (or, starting minimised, at once).
void TForm1::BeginStartingFileLoad() {
    if (!startingFileWaits_ || startingFileLoad_ != nullptr) {
        return;
    }
    auto reading = std::make_shared<std::optional<ExamineeFileText>>();
    startingFileLoad_ = std::make_unique<ProgressWork>(
        this, FileTexts::ReadingFile(PathToQString(startingFile_)),
        startingFileTiming_.ProgressAfterMilliseconds,
        [reading, path = startingFile_] { reading->emplace(ExamineeFileText::ReadStamped(path)); },
        [this, reading](const std::exception_ptr& failure) {
            Guard([&] { TakeStartingFile(std::move(*reading), failure); });
            HoldForStartingFile(false);
            emit StartupDone();
        });
}

// The read file becomes the working file as a file opened does; refused, the start dialog
// offers the choice as it does without a file. A failure, of the read itself or of the choice
// after it, is shown by the caller; only then does the window take typing again and the
// start-up count as done.
void TForm1::TakeStartingFile(std::optional<ExamineeFileText> reading,
                              const std::exception_ptr& failure) {
    startingFileWaits_ = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (!TakeReading(startingFile_, std::move(*reading))) {
        ChooseStartingFile();
    }
}

// The fields, the buttons and the menu are off while the window waits for the file (the
// record keys and Ctrl+S reach only buttons that are off). Then the focus goes where it was,
// or, as on any start, into the first field.
void TForm1::HoldForStartingFile(bool held) {
    if (held) {
        focusBeforeHold_ = focusWidget();
    }
    centralWidget()->setEnabled(!held);
    menuBar()->setEnabled(!held);
    if (!held) {
        QWidget* focus = focusBeforeHold_;
        (focus != nullptr ? focus : ed_School)->setFocus(Qt::OtherFocusReason);
    }
}

// Closing while the window waits for its starting file: the read, if begun, is no longer
// waited for (its thread ends on its own and nothing is taken from it). True when so.
bool TForm1::GiveUpStartingFile() {
    if (!startingFileWaits_) {
        return false;
    }
    startingFileWaits_ = false;
    if (startingFileLoad_ != nullptr) {
        startingFileLoad_->Abandon();
    }
    HoldForStartingFile(false);
    return true;
}
