#pragma once

#include "text/ByteSource.h"
#include "text/FileRead.h"
#include "text/Path.h"

#include <memory>
#include <string>

// A regular file read a piece at a time through one open descriptor. Every pass over it ends by
// checking that the file is still the one that was opened (device, inode, size, time of change):
// a file that another writer changed meanwhile is refused rather than read half old, half new.
class FilePieces : public ByteSource {
public:
    // Opens the regular file at `path` (symbolic links followed); nothing when it cannot be
    // opened or is not a regular file (a folder, a FIFO, a device: refused at once).
    static std::unique_ptr<FilePieces> Open(const Path& path, size_t pieceSize = size_t(1) << 20);

    ~FilePieces() override;
    FilePieces(const FilePieces&) = delete;
    FilePieces& operator=(const FilePieces&) = delete;

    void Rewind() override;
    // Throws MirdaError "ファイル %s は開けません" when a read fails or the file changed.
    std::string_view NextPiece() override;

private:
    FilePieces(int fd, Path path, FileIdentity identity, size_t pieceSize);
    [[noreturn]] void Refuse() const;

    int fd_;
    Path path_;
    FileIdentity identity_;
    std::string buffer_;
};
