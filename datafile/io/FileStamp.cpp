#include "datafile/io/FileStamp.h"

#include <xxhash.h>
#if defined(__x86_64__) || defined(__i386__)
// The same hash through the library's run-time choice of the widest vector unit (AVX2, AVX-512)
// instead of the SSE2 it is built for: measured, the check before every commit hashes the
// whole file in about half the time.
#include <xxh_x86dispatch.h>
#endif

#include <new>

uint64_t ContentHash(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

ContentHasher::ContentHasher() : state_(XXH3_createState()) {
    if (state_ == nullptr) {
        throw std::bad_alloc();
    }
    XXH3_64bits_reset(static_cast<XXH3_state_t*>(state_));
}

ContentHasher::~ContentHasher() {
    XXH3_freeState(static_cast<XXH3_state_t*>(state_));
}

void ContentHasher::Add(std::string_view bytes) {
    XXH3_64bits_update(static_cast<XXH3_state_t*>(state_), bytes.data(), bytes.size());
}

uint64_t ContentHasher::Digest() const {
    return XXH3_64bits_digest(static_cast<const XXH3_state_t*>(state_));
}

FileStamp StampOf(const FileAsRead& file) {
    return {file.Identity, ContentHash(file.Bytes)};
}

std::optional<StampedFile> ReadStampedFile(const Path& path) {
    std::optional<FileAsRead> file = ReadFileWithIdentity(path);
    if (!file) {
        return std::nullopt;
    }
    const FileStamp stamp = StampOf(*file);
    return StampedFile{std::move(file->Bytes), stamp};
}
