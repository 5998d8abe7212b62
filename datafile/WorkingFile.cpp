#include "datafile/WorkingFile.h"

#include "datafile/io/FileWriteError.h"
#include "datafile/io/IoTexts.h"
#include "datafile/io/SaveLock.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"
#include "text/TextLines.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>

namespace {

// Rounds of reading the fresh content and trying again before a save gives up on a file that
// other writers keep changing.
constexpr int SaveAttempts = 8;

bool IsMissing(const Path& path) {
    struct stat info {};
    return stat(path.CStr(), &info) != 0 && errno == ENOENT;
}

constexpr int LastFreeNameNumber = 9999;

bool SomethingLiesAt(const Path& path) {
    struct stat info {};
    return lstat(path.CStr(), &info) == 0 || errno != ENOENT;
}

FileIdentity IdentityNow(const Path& path) {
    struct stat info {};
    return stat(path.CStr(), &info) == 0 ? IdentityOf(info) : FileIdentity{};
}

// True when the examinee lines of `file` are `lines`, byte for byte.
bool HoldsLines(const ExamineeFileText& file, LineSpan lines) {
    TextLineCursor cursor = file.ExamineeLines();
    std::string_view line;
    for (std::string_view held : lines) {
        if (!cursor.Next(line) || line != held) {
            return false;
        }
    }
    return !cursor.Next(line);
}

// "Mirdatmp-N.csv" for "Mirdatmp.csv".
Path NumberedName(std::string_view name, int number) {
    const size_t dot = name.rfind('.');
    return Path(std::string(name.substr(0, dot)) + "-" + std::to_string(number) +
                std::string(name.substr(dot)));
}

} // namespace

const std::string_view* WorkingFile::CurrentLine() const {
    if (currentRecord_ < 0 || OnNewExaminee()) {
        return nullptr;
    }
    return &lines_[static_cast<size_t>(currentRecord_)];
}

std::string WorkingFile::PositionText() const {
    const int32_t count = Count();
    if (count == 0) {
        return "0/0";
    }
    return std::to_string(currentRecord_ + 1) + "/" + std::to_string(count);
}

void WorkingFile::Move(RecordMove move) {
    const int32_t count = Count();
    switch (move) {
    case RecordMove::First:
        currentRecord_ = 0;
        break;
    case RecordMove::Previous:
        currentRecord_ = std::max(currentRecord_ - 1, 0);
        break;
    case RecordMove::Next:
        currentRecord_ = std::max(std::min(currentRecord_ + 1, count - 1), 0);
        break;
    case RecordMove::Last:
        currentRecord_ = std::max(count - 1, 0);
        break;
    case RecordMove::New:
        currentRecord_ = count;
        break;
    }
}

void WorkingFile::MoveTo(int32_t record) {
    currentRecord_ = std::clamp(record, 0, Count());
}

void WorkingFile::Commit(std::string line) {
    ExamineeEdit edit;
    edit.Index = currentRecord_;
    const auto current = static_cast<size_t>(currentRecord_);
    if (OnNewExaminee()) {
        lines_.Insert(lines_.size(), line);
    } else {
        edit.Before = std::string(lines_[current]);
        lines_.Replace(current, line);
    }
    edit.After = std::move(line);
    pending_.push_back(std::move(edit));
}

bool WorkingFile::DeleteCurrent() {
    if (CurrentLine() == nullptr) {
        return false;
    }
    const auto current = static_cast<size_t>(currentRecord_);
    pending_.push_back({std::string(lines_[current]), std::nullopt, currentRecord_});
    lines_.Erase(current);
    const int32_t count = Count();
    if (currentRecord_ == count && count > 0) {
        currentRecord_ = count - 1;
    }
    return true;
}

std::optional<FileRejection> WorkingFile::Open(const Path& path) {
    ExamineeFileText file = ExamineeFileText::ReadStamped(path);
    if (file.Rejection()) {
        return file.Rejection();
    }
    Adopt(path, std::move(file));
    return std::nullopt;
}

void WorkingFile::Adopt(Path path, ExamineeFileContent content, const FileStamp& stamp) {
    fileName_ = std::move(path);
    header_ = {content.TestDate, std::move(content.TargetGroup), std::move(content.Scorer)};
    lines_ = ExamineeLineList(content.ExamineeLines);
    currentRecord_ = std::max(Count() - 1, 0);
    lastStamp_ = stamp;
    pending_.clear();
    renamed_ = false;
}

void WorkingFile::Adopt(Path path, ExamineeFileText file) {
    fileName_ = std::move(path);
    header_ = file.Header();
    lastStamp_ = file.Stamp();
    lines_ = ExamineeLineList(std::move(file));
    currentRecord_ = std::max(Count() - 1, 0);
    pending_.clear();
    renamed_ = false;
}

void WorkingFile::Rename(Path path, ExamineeFileHeader header) {
    fileName_ = std::move(path);
    header_ = std::move(header);
    renamed_ = true;
}

// The check, the merge and the write happen under the save lock, so that no other save of this
// program comes between them and a save makes progress however often the others write. Only a
// conflict, which asks the user, is resolved outside the lock; the next round merges again
// under it.
SaveResult WorkingFile::Save(const ConflictResolver& resolve) {
    if (fileName_.Empty()) {
        fileName_ = FreeDefaultFileName();
    }
    SaveResult result;
    if (!DiskIsBase()) {
        WriteWhole();
        return result;
    }
    for (int attempt = 0; attempt < SaveAttempts; ++attempt) {
        {
            const SaveLock lock(fileName_);
            if (lock.FileMatches(lastStamp_)) {
                if (NothingWaits()) {
                    result.Result = SaveResult::Outcome::NoChange;
                } else {
                    WriteWhole();
                }
                return result;
            }
            switch (MergeUnderLock(lock, resolve)) {
            case LockedMerge::Merged:
                result.Reloaded = true;
                if (NothingWaits() || (pending_.empty() && lastStamp_.Identity.Size < 0)) {
                    result.Result = SaveResult::Outcome::NoChange;
                } else {
                    WriteWhole();
                }
                return result;
            case LockedMerge::Unsettled:
                continue; // a writer that takes no lock changed the file meanwhile
            case LockedMerge::NeedsAnswer:
                break;
            }
        }
        std::optional<ExamineeFileText> fresh = ReadFresh();
        if (!fresh) {
            continue; // gone meanwhile: the next round writes the lines here
        }
        if (!Rebase(std::move(*fresh), resolve)) {
            result.Result = SaveResult::Outcome::Cancelled;
            return result;
        }
        result.Reloaded = true;
    }
    throw FileWriteError(CoreTexts::FormatS(IoTexts::CannotCreateFile(), PathForMessage(fileName_)),
                         fileName_, IoTexts::SaveStillHeld());
}

// Under `lock`: the fresh content, with the pending edits applied, becomes the lines here when
// no edit meets a change on disk that the user must choose about (NeedsAnswer: nothing
// changed). Unsettled when the file changed again while it was read.
WorkingFile::LockedMerge WorkingFile::MergeUnderLock(const SaveLock& lock,
                                                     const ConflictResolver& resolve) {
    std::optional<ExamineeFileText> fresh = ReadFresh();
    const FileStamp freshStamp = fresh ? fresh->Stamp() : FileStamp{};
    if (!lock.FileMatches(freshStamp)) {
        return LockedMerge::Unsettled;
    }
    if (!fresh) {
        lastStamp_ = FileStamp{}; // gone: the lines here are written as they stand
        return LockedMerge::Merged;
    }
    // A conflict that would ask the user cancels the merge here; without a resolver there is no
    // question (this window's change is kept), so nothing cancels.
    ConflictResolver withoutAsking;
    if (resolve) {
        withoutAsking = [](const EditConflict&) { return ConflictChoice::Cancel; };
    }
    return Rebase(std::move(*fresh), withoutAsking) ? LockedMerge::Merged
                                                    : LockedMerge::NeedsAnswer;
}

// The lines are written from where they lie: a commit copies none of them.
void WorkingFile::WriteWhole() {
    lastStamp_ = WriteExamineeFile(fileName_, header_, lines_.Lines()).Stamp;
    pending_.clear();
    renamed_ = false;
}

// The file's content as it is now; nothing when there is no file. Throws the rejection of a
// file that is there but cannot be taken as examinee data.
std::optional<ExamineeFileText> WorkingFile::ReadFresh() {
    ExamineeFileText file = ExamineeFileText::ReadStamped(fileName_);
    if (file.Rejection()) {
        if (IsMissing(fileName_)) {
            return std::nullopt;
        }
        throw MirdaError(file.Rejection()->Message);
    }
    return file;
}

// The fresh content with the pending edits applied to it becomes the lines here; a cancelled
// conflict leaves everything as it was and answers false.
bool WorkingFile::Rebase(ExamineeFileText fresh, const ConflictResolver& resolve) {
    const std::optional<std::string> shown =
        CurrentLine() ? std::optional<std::string>(*CurrentLine()) : std::nullopt;
    const bool onNew = OnNewExaminee();
    const ExamineeFileHeader header = fresh.Header();
    const FileStamp stamp = fresh.Stamp();
    ExamineeLineList lines(std::move(fresh));
    std::vector<ExamineeEdit> kept;
    for (ExamineeEdit edit : pending_) {
        switch (ApplyEdit(lines, edit, resolve)) {
        case EditOutcome::Applied:
            kept.push_back(std::move(edit));
            break;
        case EditOutcome::Dropped:
            break;
        case EditOutcome::Cancelled:
            return false;
        }
    }
    header_ = header;
    lines_ = std::move(lines);
    pending_ = std::move(kept);
    lastStamp_ = stamp;
    KeepPositionOn(shown, onNew);
    return true;
}

// The examinee that was on screen, where it stands now; a new examinee stays new; one that is
// gone gives way to its neighbour.
void WorkingFile::KeepPositionOn(const std::optional<std::string>& shown, bool onNew) {
    if (onNew) {
        currentRecord_ = Count();
        return;
    }
    if (shown) {
        if (const std::optional<size_t> found =
                FindExamineeLine(lines_.Lines(), *shown, currentRecord_)) {
            currentRecord_ = static_cast<int32_t>(*found);
            return;
        }
    }
    currentRecord_ = std::max(std::min(currentRecord_, Count() - 1), 0);
}

bool WorkingFile::DiskLooksChanged() const {
    return !fileName_.Empty() && IdentityNow(fileName_) != lastStamp_.Identity;
}

ReloadResult WorkingFile::Reload() {
    if (fileName_.Empty() || !DiskIsBase() || !pending_.empty()) {
        return ReloadResult::Unchanged;
    }
    ExamineeFileText fresh = ExamineeFileText::ReadStamped(fileName_);
    if (fresh.Rejection()) {
        return IsMissing(fileName_) ? ReloadResult::Missing : ReloadResult::Unreadable;
    }
    const ExamineeFileHeader& freshHeader = fresh.Header();
    if (freshHeader.TestDate == header_.TestDate &&
        freshHeader.TargetGroup == header_.TargetGroup && freshHeader.Scorer == header_.Scorer &&
        HoldsLines(fresh, lines_.Lines())) {
        lastStamp_ = fresh.Stamp(); // touched, or written again as it was
        return ReloadResult::Unchanged;
    }
    Rebase(std::move(fresh), {});
    return ReloadResult::Reloaded;
}

// The lines here are the file last read or written (none before either), with the pending
// edits applied: a save may compare that file with the one on disk now. Not so after a new name
// or header, whose save writes the whole file.
bool WorkingFile::DiskIsBase() const {
    return !renamed_;
}

// No edit waits, and the header and lines would be written as the bytes last read or written
// (a file read with LF line ends is written again).
bool WorkingFile::NothingWaits() const {
    return pending_.empty() && lastStamp_.Identity.Size >= 0 &&
           ExamineeFileHash(header_, lines_.Lines()) == lastStamp_.Hash;
}

// The whole content is hashed only when the file on disk is still the one last read or written
// (one stat); Save checks the file again, bytes and all, under the save lock.
bool WorkingFile::NothingToSave() const {
    if (!pending_.empty() || renamed_) {
        return false;
    }
    if (fileName_.Empty()) {
        return lines_.size() == 0 && SomethingLiesAt(Path(DefaultExamineeFileName));
    }
    return NothingWaits() && IdentityNow(fileName_) == lastStamp_.Identity;
}

Path WorkingFile::FreeDefaultFileName() {
    const Path first(DefaultExamineeFileName);
    if (!SomethingLiesAt(first)) {
        return first;
    }
    for (int number = 2; number <= LastFreeNameNumber; ++number) {
        const Path numbered = NumberedName(DefaultExamineeFileName, number);
        if (!SomethingLiesAt(numbered)) {
            return numbered;
        }
    }
    throw MirdaError(CoreTexts::FormatS(
        IoTexts::CannotCreateFile(),
        PathForMessage(NumberedName(DefaultExamineeFileName, LastFreeNameNumber))));
}
