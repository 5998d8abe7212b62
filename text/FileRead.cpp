#include "text/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr int ReadAttempts = 3;

// Reads the open regular file whole; a file that changed meanwhile (another writer in place)
// is read again from its start.
std::optional<FileAsRead> ReadOpenFile(int fd) {
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        struct stat before {};
        if (fstat(fd, &before) != 0 || !S_ISREG(before.st_mode) ||
            static_cast<unsigned long long>(before.st_size) > MaxReadableFileSize ||
            lseek(fd, 0, SEEK_SET) != 0) {
            return std::nullopt;
        }
        std::optional<std::string> bytes = ReadToEnd(fd, static_cast<size_t>(before.st_size));
        struct stat after {};
        if (!bytes || fstat(fd, &after) != 0) {
            return std::nullopt;
        }
        if (IdentityOf(before) == IdentityOf(after)) {
            return FileAsRead{std::move(*bytes), IdentityOf(after)};
        }
    }
    return std::nullopt;
}

} // namespace

FileIdentity IdentityOf(const struct stat& info) {
    return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
            static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::optional<FileAsRead> ReadFileWithIdentity(const Path& path) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = open(path.CStr(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    std::optional<FileAsRead> content = ReadOpenFile(fd);
    close(fd);
    return content;
}

std::optional<std::string> ReadWholeFile(const Path& path) {
    std::optional<FileAsRead> content = ReadFileWithIdentity(path);
    if (!content) {
        return std::nullopt;
    }
    return std::move(content->Bytes);
}
