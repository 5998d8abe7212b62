#pragma once

#include "text/FileRead.h"
#include "text/Path.h"

#include <cstdint>
#include <optional>
#include <string_view>

// What a file on disk was when the program last read or wrote it: which file (device and inode),
// its size, the time of its last change, and a hash of its bytes. A stamp taken later that
// differs says that someone else changed or replaced the file since.
struct FileStamp {
    FileIdentity Identity; // Size -1: there was no file
    uint64_t Hash = 0;     // ContentHash of the bytes

    bool operator==(const FileStamp& other) const {
        return Identity == other.Identity && Hash == other.Hash;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// A 64-bit hash of bytes (XXH3), fast enough to take of every save and every read.
uint64_t ContentHash(std::string_view bytes);

// The same hash, of bytes handed over in pieces.
class ContentHasher {
public:
    ContentHasher();
    ~ContentHasher();
    ContentHasher(const ContentHasher&) = delete;
    ContentHasher& operator=(const ContentHasher&) = delete;

    void Add(std::string_view bytes);
    uint64_t Digest() const;

private:
    void* state_; // XXH3_state_t
};

// The stamp of bytes read with the identity of their file.
FileStamp StampOf(const FileAsRead& file);

// A file's bytes and their stamp, read together.
struct StampedFile {
    std::string Bytes;
    FileStamp Stamp;
};

// Reads the file at `path` as ReadFileWithIdentity does, with its stamp; nothing when it cannot
// be read.
std::optional<StampedFile> ReadStampedFile(const Path& path);
