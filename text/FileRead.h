#pragma once

#include "text/Path.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct stat;

// The largest file read whole: far beyond any real data file, table, settings or help file.
inline constexpr size_t MaxReadableFileSize = size_t{256} << 20; // 256 MiB

// Which file was read, and as what: its device and inode, its size and the time of its last
// change, as the system reported them for the open file while its bytes were read.
struct FileIdentity {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = -1; // -1: there was no file
    int64_t ModifiedNs = 0;

    bool operator==(const FileIdentity& other) const {
        return Device == other.Device && Inode == other.Inode && Size == other.Size &&
               ModifiedNs == other.ModifiedNs;
    }
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }
};

// The identity the system reports in `info` (from stat or fstat).
FileIdentity IdentityOf(const struct stat& info);

// A file's bytes with the identity of the file they were read from.
struct FileAsRead {
    std::string Bytes;
    FileIdentity Identity;
};

// Reads the whole regular file at `path` (symbolic links followed). Returns nothing when it
// cannot be opened or read, when it is not a regular file (a folder, a FIFO, a device: refused
// at once, without waiting for a writer) or when it holds more than MaxReadableFileSize bytes.
// A file that changes while it is read is read again, so the bytes are those of the identity.
std::optional<FileAsRead> ReadFileWithIdentity(const Path& path);

// The bytes alone of ReadFileWithIdentity.
std::optional<std::string> ReadWholeFile(const Path& path);
