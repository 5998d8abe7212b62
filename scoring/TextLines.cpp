#include "TextLines.h"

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
    text = text.substr(0, text.find('\0'));
    size_t start = 0;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c != '\r' && c != '\n') {
            ++at;
            continue;
        }
        if (!eachLine(text.substr(start, at - start))) {
            return;
        }
        at += (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
        start = at;
    }
    if (start < text.size()) {
        eachLine(text.substr(start));
    }
}

namespace {

// Reads from `fd` until its end, or until more than MaxReadableFileSize bytes came.
std::optional<std::string> ReadToEnd(int fd) {
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0) {
            return content;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 || content.size() + static_cast<size_t>(got) > MaxReadableFileSize) {
            return std::nullopt;
        }
        content.append(buffer, static_cast<size_t>(got));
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
        content = ReadToEnd(fd);
    }
    close(fd);
    return content;
}
