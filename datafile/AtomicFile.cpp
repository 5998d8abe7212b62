#include "AtomicFile.h"

#include "CoreTexts.h"
#include "Cp932.h"
#include "DataFileTexts.h"
#include "MirdaError.h"
#include "ProgramFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& path) {
    throw MirdaError(CoreTexts::FormatS(DataFileTexts::CannotCreateFile(), Cp932::FromUtf8(path)));
}

[[noreturn]] void ThrowWriteError() {
    throw MirdaError(DataFileTexts::StreamWriteError());
}

// The file the bytes end up in: the target itself, or what a symbolic link points at.
std::string ResolvedTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        return path;
    }
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// Creates a new, empty file with a fresh name beside the target; returns its descriptor and
// name, or -1 when the folder does not let us create one.
int CreateTemporaryBeside(const std::string& target, std::string& temporaryPath) {
    std::random_device seed;
    std::mt19937 random(seed());
    const std::string stem = FolderPart(target) + ".mirda-save-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = stem + std::to_string(getpid()) + "-" + std::to_string(random() % 1000000);
        const int fd = open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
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

// Hands bytes to a descriptor in blocks of its buffer's size; remembers a failed write.
class BufferedWriter {
public:
    explicit BufferedWriter(int fd) : fd_(fd) {}

    void Write(std::string_view bytes) {
        if (used_ + bytes.size() > sizeof buffer_) {
            Flush();
        }
        if (bytes.size() >= sizeof buffer_) {
            ok_ = ok_ && WriteAll(fd_, bytes);
            return;
        }
        std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }

    // Writes what is buffered; false when any write failed.
    bool Flush() {
        ok_ = ok_ && WriteAll(fd_, std::string_view(buffer_, used_));
        used_ = 0;
        return ok_;
    }

private:
    int fd_;
    char buffer_[1 << 16];
    size_t used_ = 0;
    bool ok_ = true;
};

// Gives the new file the permissions of the file it replaces (a new file keeps those of its
// creation, 0666 less the umask).
bool KeepPermissions(int fd, const std::string& target) {
    struct stat info {};
    if (stat(target.c_str(), &info) != 0) {
        return true;
    }
    return fchmod(fd, info.st_mode & 07777) == 0;
}

void SyncFolder(const std::string& target) {
    const std::string folder = FolderPart(target);
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // the rename is done; a folder that cannot be synced changes nothing for us
        close(fd);
    }
}

} // namespace

namespace {

void WriteAtomically(const std::string& path,
                     const std::function<void(BufferedWriter& writer)>& produce) {
    const std::string target = ResolvedTarget(path);
    struct stat info {};
    // Renaming over a folder, a device or a pipe would replace it rather than write into it.
    if (target.empty() || (stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))) {
        ThrowCannotCreate(path);
    }
    std::string temporaryPath;
    const int fd = CreateTemporaryBeside(target, temporaryPath);
    if (fd < 0) {
        ThrowCannotCreate(path);
    }
    auto writer = std::make_unique<BufferedWriter>(fd);
    try {
        produce(*writer);
    } catch (...) {
        close(fd);
        unlink(temporaryPath.c_str());
        throw;
    }
    const bool written = writer->Flush() && KeepPermissions(fd, target) && fsync(fd) == 0;
    if (close(fd) != 0 || !written) {
        unlink(temporaryPath.c_str());
        ThrowWriteError();
    }
    if (rename(temporaryPath.c_str(), target.c_str()) != 0) {
        unlink(temporaryPath.c_str());
        ThrowCannotCreate(path);
    }
    SyncFolder(target);
}

} // namespace

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    WriteAtomically(path, [&bytes](BufferedWriter& writer) { writer.Write(bytes); });
}

void WriteAtomicallyInPieces(const std::string& path,
                             const std::function<void(const ByteSink& write)>& produce) {
    WriteAtomically(path, [&produce](BufferedWriter& writer) {
        produce([&writer](std::string_view bytes) { writer.Write(bytes); });
    });
}

void WriteLinesAtomically(const std::string& path,
                          std::initializer_list<const std::vector<std::string>*> parts) {
    WriteAtomically(path, [parts](BufferedWriter& writer) {
        for (const std::vector<std::string>* lines : parts) {
            for (const std::string& line : *lines) {
                writer.Write(line);
                writer.Write("\r\n");
            }
        }
    });
}

void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines) {
    WriteLinesAtomically(path, {&lines});
}
