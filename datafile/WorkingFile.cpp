#include "datafile/WorkingFile.h"

#include "datafile/io/IoTexts.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>

namespace {

constexpr int LastFreeNameNumber = 9999;

bool SomethingLiesAt(const Path& path) {
    struct stat info {};
    return lstat(path.CStr(), &info) == 0 || errno != ENOENT;
}

// The identity of the file at `path` now (Size -1 when there is none).
FileIdentity IdentityNow(const Path& path) {
    struct stat info {};
    return stat(path.CStr(), &info) == 0 ? IdentityOf(info) : FileIdentity{};
}

// "Mirdatmp-N.csv" for "Mirdatmp.csv".
Path NumberedName(std::string_view name, int number) {
    const size_t dot = name.rfind('.');
    return Path(std::string(name.substr(0, dot)) + "-" + std::to_string(number) +
                std::string(name.substr(dot)));
}

} // namespace

const std::string* WorkingFile::CurrentLine() const {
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
    ++unsavedChanges_;
    if (OnNewExaminee()) {
        lines_.push_back(std::move(line));
    } else {
        lines_[static_cast<size_t>(currentRecord_)] = std::move(line);
    }
}

bool WorkingFile::DeleteCurrent() {
    if (CurrentLine() == nullptr) {
        return false;
    }
    lines_.erase(lines_.begin() + currentRecord_);
    ++unsavedChanges_;
    const int32_t count = Count();
    if (currentRecord_ == count && count > 0) {
        currentRecord_ = count - 1;
    }
    return true;
}

std::optional<FileRejection> WorkingFile::Open(const Path& path) {
    ExamineeFileReading reading = ReadExamineeFile(path);
    if (reading.Rejection) {
        return reading.Rejection;
    }
    Adopt(path, std::move(*reading.Content), reading.Stamp);
    return std::nullopt;
}

void WorkingFile::Adopt(Path path, ExamineeFileContent content, const FileStamp& stamp) {
    fileName_ = std::move(path);
    header_ = {content.TestDate, std::move(content.TargetGroup), std::move(content.Scorer)};
    lines_ = std::move(content.ExamineeLines);
    currentRecord_ = std::max(Count() - 1, 0);
    lastStamp_ = stamp;
    unsavedChanges_ = 0;
}

void WorkingFile::Rename(Path path, ExamineeFileHeader header) {
    fileName_ = std::move(path);
    header_ = std::move(header);
    ++unsavedChanges_;
}

void WorkingFile::Save() {
    if (fileName_.Empty()) {
        fileName_ = FreeDefaultFileName();
    }
    // The lines are written from where they lie: a commit copies none of them.
    lastStamp_ = WriteExamineeFile(fileName_, header_, lines_).Stamp;
    unsavedChanges_ = 0;
}

// Without changes since the last read or write, the whole content is hashed only when the file
// on disk is still the one of that stamp.
bool WorkingFile::NothingToSave() const {
    if (unsavedChanges_ > 0) {
        return false;
    }
    if (fileName_.Empty()) {
        return lines_.empty() && SomethingLiesAt(Path(DefaultExamineeFileName));
    }
    return lastStamp_.Identity.Size >= 0 && IdentityNow(fileName_) == lastStamp_.Identity &&
           ExamineeFileHash(header_, lines_) == lastStamp_.Hash;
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
