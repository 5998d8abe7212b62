#include "datafile/io/AtomicFile.h"

#include "datafile/io/FileWriteError.h"
#include "datafile/io/IoTexts.h"
#include "datafile/io/SaveTemporary.h"
#include "text/CoreTexts.h"
#include "text/Path.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxLinkHops = 40;

[[noreturn]] void ThrowCannotCreate(const Path& path, const std::string& cause) {
    throw FileWriteError(CoreTexts::FormatS(IoTexts::CannotCreateFile(), PathForMessage(path)),
                         path, cause);
}

[[noreturn]] void ThrowWriteError(const Path& path, int error) {
    throw FileWriteError(IoTexts::StreamWriteError(), path, IoTexts::SystemErrorText(error));
}

// The file the bytes end up in: the path itself, or the file its chain of symbolic links names
// (which need not exist yet). Nothing, with errno set, for a loop or an unreadable link.
std::optional<Path> FollowLinks(Path path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (lstat(path.CStr(), &info) != 0) {
            return errno == ENOENT ? std::optional<Path>(path) : std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) {
            return path;
        }
        char link[PATH_MAX];
        const ssize_t length = readlink(path.CStr(), link, sizeof link);
        if (length < 0 || static_cast<size_t>(length) >= sizeof link) {
            return std::nullopt;
        }
        const std::string next(link, static_cast<size_t>(length));
        path =
            !next.empty() && next.front() == '/' ? Path(next) : Path(path.Folder().Bytes() + next);
    }
    errno = ELOOP;
    return std::nullopt;
}

// Why a target may not be replaced: one that is not a regular file (renaming over it would
// replace a folder or a device) or that the user may not write. A file without any write
// permission was marked read-only on purpose: even a user who could replace it (root) leaves it
// alone.
std::optional<std::string> ExistingTargetRefusal(const Path& target, const struct stat& info) {
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? IoTexts::SystemErrorText(EISDIR)
                                     : IoTexts::NotARegularFile();
    }
    if (faccessat(AT_FDCWD, target.CStr(), W_OK, AT_EACCESS) != 0) {
        return IoTexts::SystemErrorText(errno == EROFS ? EROFS : EACCES);
    }
    if ((info.st_mode & 0222) == 0) {
        return IoTexts::SystemErrorText(EACCES);
    }
    return std::nullopt;
}

void CheckExistingTarget(const Path& path, const Path& target, const struct stat& info) {
    if (const std::optional<std::string> refusal = ExistingTargetRefusal(target, info)) {
        ThrowCannotCreate(path, *refusal);
    }
}

// The rights of a new file: 0666 less the process's umask (read without changing it).
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "Umask:" && status >> word) {
            return static_cast<mode_t>(0666 & ~std::stoul(word, nullptr, 8));
        }
    }
    const mode_t mask = umask(022);
    umask(mask);
    return 0666 & ~mask;
}

// Gives the written file what the old one had: owner and group as far as we may set them
// (else the group alone, else neither), then the mode, which chown may have cut.
bool TakeOverRights(int fd, const std::optional<struct stat>& old) {
    if (!old) {
        return fchmod(fd, NewFileMode()) == 0;
    }
    if (fchown(fd, old->st_uid, old->st_gid) != 0) {
        (void)!fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
    return fchmod(fd, old->st_mode & 07777) == 0;
}

bool WriteAll(int fd, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result <= 0) {
            return false;
        }
        written += static_cast<size_t>(result);
    }
    return true;
}

// Hands bytes to a descriptor in blocks of its buffer's size; remembers a failed write, and
// hashes what it writes when given a hasher.
class BufferedWriter {
public:
    BufferedWriter(int fd, ContentHasher* hasher) : fd_(fd), hasher_(hasher) {}

    void Write(std::string_view bytes) {
        if (used_ + bytes.size() > sizeof buffer_) {
            Flush();
        }
        if (bytes.size() >= sizeof buffer_) {
            Hash(bytes);
            ok_ = ok_ && WriteAll(fd_, bytes);
            return;
        }
        std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }

    // Writes `line` and CR LF after it, with one copy into the buffer when they fit.
    void WriteLine(std::string_view line) {
        if (used_ + line.size() + 2 > sizeof buffer_) {
            Write(line);
            Write("\r\n");
            return;
        }
        std::memcpy(buffer_ + used_, line.data(), line.size());
        buffer_[used_ + line.size()] = '\r';
        buffer_[used_ + line.size() + 1] = '\n';
        used_ += line.size() + 2;
    }

    // Writes what is buffered; false when any write failed.
    bool Flush() {
        Hash(std::string_view(buffer_, used_));
        ok_ = ok_ && WriteAll(fd_, std::string_view(buffer_, used_));
        used_ = 0;
        return ok_;
    }

private:
    void Hash(std::string_view bytes) {
        if (hasher_ != nullptr) {
            hasher_->Add(bytes);
        }
    }

    int fd_;
    ContentHasher* hasher_;
    char buffer_[1 << 18]; // few system calls, yet small enough to stay in the cache
    size_t used_ = 0;
    bool ok_ = true;
};

void SyncFolder(const Path& folder) {
    const int fd = open(folder.Empty() ? "." : folder.CStr(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // the rename is done; a folder that cannot be synced changes nothing for us
        close(fd);
    }
}

} // namespace

namespace {

// Writes what `produce` gives; with a hasher, returns the stamp of the file written.
FileStamp WriteAtomically(const Path& path,
                          const std::function<void(BufferedWriter& writer)>& produce,
                          ContentHasher* hasher = nullptr) {
    const std::optional<Path> target = FollowLinks(path);
    if (path.Empty() || !target) {
        ThrowCannotCreate(path, IoTexts::SystemErrorText(path.Empty() ? ENOENT : errno));
    }
    std::optional<struct stat> old;
    struct stat info {};
    if (stat(target->CStr(), &info) == 0) {
        CheckExistingTarget(path, *target, info);
        old = info;
    }
    const Path folder = target->Folder();
    SaveTemporary temporary;
    if (!temporary.Create(folder)) {
        ThrowCannotCreate(path, IoTexts::SystemErrorText(errno));
    }
    const int fd = temporary.Descriptor();
    errno = 0;
    auto writer = std::make_unique<BufferedWriter>(fd, hasher);
    produce(*writer);
    struct stat written {};
    if (!writer->Flush() || !TakeOverRights(fd, old) || fsync(fd) != 0 ||
        fstat(fd, &written) != 0) {
        ThrowWriteError(path, errno == 0 ? EIO : errno);
    }
    if (!temporary.Publish(*target)) {
        ThrowCannotCreate(path, IoTexts::SystemErrorText(errno));
    }
    SyncFolder(folder);
    SweepStaleTemporaries(folder);
    return {IdentityOf(written), hasher != nullptr ? hasher->Digest() : 0};
}

} // namespace

std::optional<std::string> SaveRefusal(const Path& path) {
    const std::optional<Path> target = FollowLinks(path);
    if (path.Empty() || !target) {
        return IoTexts::SystemErrorText(path.Empty() ? ENOENT : errno);
    }
    struct stat info {};
    if (stat(target->CStr(), &info) == 0) {
        if (std::optional<std::string> refusal = ExistingTargetRefusal(*target, info)) {
            return refusal;
        }
    }
    const Path folder = target->Folder();
    if (faccessat(AT_FDCWD, folder.Empty() ? "." : folder.CStr(), W_OK | X_OK, AT_EACCESS) != 0) {
        return IoTexts::SystemErrorText(errno);
    }
    return std::nullopt;
}

void WriteFileAtomically(const Path& path, const std::string& bytes) {
    WriteAtomically(path, [&bytes](BufferedWriter& writer) { writer.Write(bytes); });
}

void WriteAtomicallyInPieces(const Path& path,
                             const std::function<void(const ByteSink& write)>& produce) {
    WriteAtomically(path, [&produce](BufferedWriter& writer) {
        produce([&writer](std::string_view bytes) { writer.Write(bytes); });
    });
}

namespace {

void WriteParts(BufferedWriter& writer,
                std::initializer_list<const std::vector<std::string>*> parts) {
    for (const std::vector<std::string>* lines : parts) {
        for (const std::string& line : *lines) {
            writer.WriteLine(line);
        }
    }
}

} // namespace

FileStamp WriteStampedLines(const Path& path,
                            std::initializer_list<const std::vector<std::string>*> parts) {
    ContentHasher hasher;
    return WriteAtomically(
        path, [parts](BufferedWriter& writer) { WriteParts(writer, parts); }, &hasher);
}

void WriteLinesAtomically(const Path& path, const std::vector<std::string>& lines) {
    WriteAtomically(path, [&lines](BufferedWriter& writer) { WriteParts(writer, {&lines}); });
}
