#include "datafile/format/ExamineeLineList.h"

#include <cstring>
#include <iterator>

namespace {

// Room for the examinees a session adds before the list of views first grows (and is copied).
constexpr size_t AddedLineRoom = 1024;

// Room for the lines of `text` as files end them (LF or CR LF), header lines included: the list
// of views is made once at its size, not grown by copies that would each hold it twice.
size_t LineRoom(std::string_view text) {
    size_t count = 1;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at != end) {
        const void* found = std::memchr(at, '\n', static_cast<size_t>(end - at));
        if (found == nullptr) {
            break;
        }
        at = static_cast<const char*>(found) + 1;
        ++count;
    }
    return count;
}

} // namespace

ExamineeLineList::ExamineeLineList(LineSpan lines) {
    lines_.reserve(lines.size() + AddedLineRoom);
    lines.ForEach([this](std::string_view line) { lines_.push_back(added_.Append(line)); });
}

ExamineeLineList::ExamineeLineList(ExamineeFileText file) : file_(std::move(file)) {
    lines_.reserve(LineRoom(file_->Text()) + AddedLineRoom);
    file_->ForEachExamineeLine([this](std::string_view line) { lines_.push_back(line); });
}

void ExamineeLineList::Replace(size_t index, std::string_view line) {
    lines_[index] = added_.Append(line);
}

void ExamineeLineList::Insert(size_t index, std::string_view line) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), added_.Append(line));
}

void ExamineeLineList::Erase(size_t index) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}
