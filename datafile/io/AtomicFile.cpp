#include "datafile/io/AtomicFile.h"

#include "datafile/io/AccessRights.h"
#include "datafile/io/FileWriteError.h"
#include "datafile/io/IoTexts.h"
#include "datafile/io/SameFile.h"
#include "datafile/io/SaveTemporary.h"
#include "text/CoreTexts.h"
#include "text/Path.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowCannotCreate(const Path& path, const std::string& cause) {
    throw FileWriteError(CoreTexts::FormatS(IoTexts::CannotCreateFile(), PathForMessage(path)),
                         path, cause);
}

[[noreturn]] void ThrowWriteError(const Path& path, int error) {
    throw FileWriteError(IoTexts::StreamWriteError(), path, IoTexts::SystemErrorText(error));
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

// Why no temporary file could be made in `folder`. A folder the user may not write is named:
// the file itself may well be writable, but it can only be replaced safely through a new file
// beside it.
std::string WhyNoTemporary(const Path& folder, int error, bool replacing) {
    if (error != EACCES) {
        return IoTexts::SystemErrorText(error);
    }
    const std::string shown = PathForMessage(folder.Empty() ? Path(".") : folder);
    return CoreTexts::FormatS(
        replacing ? IoTexts::FolderNotWritableToReplace() : IoTexts::FolderNotWritable(), shown);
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
    char buffer_[AtomicWriteBufferBytes];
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
        ThrowCannotCreate(path, WhyNoTemporary(folder, errno, old.has_value()));
    }
    const int fd = temporary.Descriptor();
    errno = 0;
    auto writer = std::make_unique<BufferedWriter>(fd, hasher);
    produce(*writer);
    if (!writer->Flush()) {
        ThrowWriteError(path, errno == 0 ? EIO : errno);
    }
    const std::string refused =
        old ? TakeOverAccess(fd, *target, *old) : GiveNewFileAccess(fd, folder);
    if (!refused.empty()) {
        ThrowCannotCreate(path, refused);
    }
    struct stat written {};
    if (fsync(fd) != 0 || fstat(fd, &written) != 0) {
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

void WriteParts(BufferedWriter& writer, std::initializer_list<LineSpan> parts) {
    for (const LineSpan& lines : parts) {
        lines.ForEach([&writer](std::string_view line) { writer.WriteLine(line); });
    }
}

} // namespace

FileStamp WriteStampedLines(const Path& path, std::initializer_list<LineSpan> parts) {
    ContentHasher hasher;
    return WriteAtomically(
        path, [parts](BufferedWriter& writer) { WriteParts(writer, parts); }, &hasher);
}

void WriteLinesAtomically(const Path& path, const std::vector<std::string>& lines) {
    WriteAtomically(path, [&lines](BufferedWriter& writer) { WriteParts(writer, {lines}); });
}
