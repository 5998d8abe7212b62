#include "datafile/io/SaveLock.h"

#include "datafile/io/FileWriteError.h"
#include "datafile/io/IoTexts.h"
#include "text/CoreTexts.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto RetryPause = std::chrono::milliseconds(2);
constexpr size_t HashBlockSize = size_t{1} << 16;

enum class LockTry { Locked, Busy, Unsupported };

LockTry TryExclusiveLock(int fd) {
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return LockTry::Locked;
        }
        if (errno == EINTR) {
            continue;
        }
        return errno == EWOULDBLOCK ? LockTry::Busy : LockTry::Unsupported;
    }
}

// The file for writing where the user may (a network file system locks only files open for
// writing), else for reading; -1 with errno set when it cannot be opened at all.
int OpenFile(const Path& path) {
    const int fd = open(path.CStr(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno == ENOENT) {
        return fd;
    }
    return open(path.CStr(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int OpenFolderOf(const Path& path) {
    const Path folder = path.Folder();
    return open(folder.Empty() ? "." : folder.CStr(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// True when the path names, now, what `fd` was opened on: the same file, or still no file when
// `fd` is the folder.
bool PathStillNames(const Path& path, int fd, bool isFile) {
    struct stat named {};
    if (stat(path.CStr(), &named) != 0) {
        return !isFile && errno == ENOENT;
    }
    struct stat opened {};
    return isFile && fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

[[noreturn]] void ThrowStillHeld(const Path& path) {
    throw FileWriteError(CoreTexts::FormatS(IoTexts::CannotCreateFile(), PathForMessage(path)),
                         path, IoTexts::SaveStillHeld());
}

// The hash of the whole open file, read from its start; nothing when it cannot be read or its
// length is not `size`.
std::optional<uint64_t> HashOfOpenFile(int fd, int64_t size) {
    char block[HashBlockSize]; // on the stack: a fresh heap block would cost its page faults
    ContentHasher hasher;
    int64_t offset = 0;
    for (;;) {
        const ssize_t got = pread(fd, block, HashBlockSize, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        hasher.Add(std::string_view(block, static_cast<size_t>(got)));
        offset += got;
    }
    if (offset != size) {
        return std::nullopt;
    }
    return hasher.Digest();
}

} // namespace

SaveLock::SaveLock(const Path& path, int waitMilliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        bool held = false;
        if (TryLockCurrentFile(path, held)) {
            return;
        }
        if (held && std::chrono::steady_clock::now() >= deadline) {
            ThrowStillHeld(path);
        }
        if (held) {
            std::this_thread::sleep_for(RetryPause);
        }
    }
}

// One attempt: true once the file the path names now (or its folder, while there is none) is
// locked, or found unlockable (then only the stamp check guards). False with `held` set while
// another save holds it; false without it when the file was replaced or created meanwhile.
bool SaveLock::TryLockCurrentFile(const Path& path, bool& held) {
    int fd = OpenFile(path);
    const bool isFile = fd >= 0;
    if (!isFile && errno != ENOENT) {
        fileExists_ = true; // one that cannot be opened: its check finds a change, its save fails
        return true;
    }
    if (!isFile) {
        fd = OpenFolderOf(path);
        if (fd < 0) {
            return true; // no folder: no file either, and the save says why it cannot write
        }
    }
    const LockTry attempt = TryExclusiveLock(fd);
    if (attempt == LockTry::Busy || !PathStillNames(path, fd, isFile)) {
        held = attempt == LockTry::Busy;
        close(fd);
        return false;
    }
    fd_ = fd;
    fileExists_ = isFile;
    return true;
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) {
        close(fd_); // closing the last descriptor releases the lock
    }
}

bool SaveLock::FileMatches(const FileStamp& stamp) const {
    if (!fileExists_) {
        return stamp.Identity.Size < 0;
    }
    if (fd_ < 0) {
        return false;
    }
    struct stat info {};
    if (fstat(fd_, &info) != 0 || IdentityOf(info) != stamp.Identity) {
        return false;
    }
    const std::optional<uint64_t> hash = HashOfOpenFile(fd_, stamp.Identity.Size);
    return hash && *hash == stamp.Hash;
}
