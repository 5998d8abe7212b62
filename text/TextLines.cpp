#include "text/TextLines.h"

#include "text/ByteSearch.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachTextLine(text, [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

void ForEachTextLine(std::string_view text, const std::function<bool(std::string_view)>& eachLine) {
    TextLineCursor lines(text);
    std::string_view line;
    while (lines.Next(line) && eachLine(line)) {
    }
}

TextLineCursor::TextLineCursor(std::string_view text) : text_(text) {}

namespace {

// The bytes that may end a line: CR, LF and NUL (which ends the whole text).
bool EndsLine(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

} // namespace

bool TextLineCursor::Next(std::string_view& line) {
    if (at_ >= text_.size()) {
        return false;
    }
    const char* const begin = text_.data();
    const char* const stop = ByteSearch::FindFirst<false>(
        begin + at_, begin + text_.size(),
        [](uint64_t word) { return ByteSearch::MarkBelow(word, '\r' + 1); }, EndsLine);
    const auto end = static_cast<size_t>(stop - begin);
    if (end < text_.size() && text_[end] == '\0') {
        text_ = text_.substr(0, end); // nothing after a NUL byte is read
        if (at_ == end) {
            return false;
        }
    }
    line = text_.substr(at_, end - at_);
    const bool crLf = end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n';
    at_ = end + (crLf ? 2 : 1);
    return true;
}

namespace {

// Reads from `fd` until its end, or until more than MaxReadableFileSize bytes came. The text is
// read in place into room for `expectedSize` bytes and one more, so a file that keeps its size
// costs no growing copy; one that grew meanwhile is still read whole.
std::optional<std::string> ReadToEnd(int fd, size_t expectedSize) {
    std::string content(std::min(expectedSize, MaxReadableFileSize) + 1, '\0');
    size_t used = 0;
    for (;;) {
        if (used == content.size()) {
            if (used > MaxReadableFileSize) {
                return std::nullopt;
            }
            content.resize(std::min(2 * used, MaxReadableFileSize + 1));
        }
        const ssize_t got = read(fd, content.data() + used, content.size() - used);
        if (got == 0) {
            content.resize(used);
            return content;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        used += static_cast<size_t>(got);
    }
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> content;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<unsigned long long>(info.st_size) <= MaxReadableFileSize) {
        content = ReadToEnd(fd, static_cast<size_t>(info.st_size));
    }
    close(fd);
    return content;
}
