#include "datafile/WorkingFile.h"

#include <algorithm>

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
}

void WorkingFile::Rename(Path path, ExamineeFileHeader header) {
    fileName_ = std::move(path);
    header_ = std::move(header);
}

void WorkingFile::Save() {
    if (fileName_.Empty()) {
        fileName_ = Path(DefaultExamineeFileName);
    }
    // The lines are written from where they lie: a commit copies none of them.
    lastStamp_ = WriteExamineeFile(fileName_, header_, lines_).Stamp;
}
