/*
 * Reads a regular file through one descriptor, which the object owns until its destructor closes
 * it. Each read refills the same buffer, so the next call overwrites the view handed out before.
 * An empty view marks the end of a pass, and Rewind starts another.
 */
#include "text/FilePieces.h"

#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<FilePieces> FilePieces::Open(const Path& path, size_t pieceSize) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd = open(path.CStr(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return nullptr;
    }
    // With a piece size of 0, read would return 0 at once, which NextPiece takes for the end of
    // the file.
    return std::unique_ptr<FilePieces>(
        new FilePieces(fd, path, IdentityOf(info), std::max<size_t>(pieceSize, 1)));
}

FilePieces::FilePieces(int fd, Path path, FileIdentity identity, size_t pieceSize)
    : fd_(fd), path_(std::move(path)), identity_(identity), buffer_(pieceSize, '\0') {}

FilePieces::~FilePieces() {
    close(fd_);
}

void FilePieces::Refuse() const {
    throw MirdaError(CoreTexts::FormatS(CoreTexts::CannotOpenFile(), PathForMessage(path_)));
}

void FilePieces::Rewind() {
    if (lseek(fd_, 0, SEEK_SET) != 0) {
        Refuse();
    }
}

std::string_view FilePieces::NextPiece() {
    for (;;) {
        const ssize_t got = read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            return std::string_view(buffer_.data(), static_cast<size_t>(got));
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        struct stat info {};
        // The comparison is with the identity taken in Open, so a change between two passes is
        // refused too.
        if (got < 0 || fstat(fd_, &info) != 0 || IdentityOf(info) != identity_) {
            Refuse();
        }
        return {};
    }
}
