/*
 * Decides whether two paths lead to one file, and finds where a file lies. Comparison goes by
 * device and inode, or by folder and name while neither path can be looked up. RealPathOf first
 * has FollowLinks chase links in the last component, then resolves the folder.
 */
#include "datafile/io/SameFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int MaxLinkHops = 40;

// The file a path names (links followed), when there is one.
std::optional<std::pair<dev_t, ino_t>> FileOf(const Path& path) {
    struct stat info {};
    if (stat(path.CStr(), &info) != 0) {
        return std::nullopt;
    }
    return std::pair{info.st_dev, info.st_ino};
}

std::optional<std::pair<dev_t, ino_t>> FolderOf(const Path& path) {
    const Path folder = path.Folder();
    return FileOf(folder.Empty() ? Path(".") : folder);
}

} // namespace

bool IsSameFile(const Path& one, const Path& other) {
    const auto first = FileOf(one);
    const auto second = FileOf(other);
    if (first || second) {
        return first == second;
    }
    // Two folders that cannot be found would compare equal as empty optionals, hence the test that
    // `folder` has a value.
    const auto folder = FolderOf(one);
    return one.FileName() == other.FileName() && folder && folder == FolderOf(other);
}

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
        // readlink cuts a long target silently, so a full buffer counts as failure.
        if (length < 0 || static_cast<size_t>(length) >= sizeof link) {
            return std::nullopt;
        }
        const std::string next(link, static_cast<size_t>(length));
        // A relative target counts from the link's folder: /a/link pointing to ../b/f gives
        // /a/../b/f.
        path =
            !next.empty() && next.front() == '/' ? Path(next) : Path(path.Folder().Bytes() + next);
    }
    // A chain of 39 links still resolves; after the 40th is read, no hop is left to examine its
    // target.
    errno = ELOOP;
    return std::nullopt;
}

Path RealPathOf(const Path& path) {
    const std::optional<Path> file = FollowLinks(path);
    if (!file) {
        return path;
    }
    const Path folder = file->Folder();
    char resolved[PATH_MAX];
    // Only the folder goes to realpath, which would fail on a file not yet made.
    if (realpath(folder.Empty() ? "." : folder.CStr(), resolved) == nullptr) {
        return path;
    }
    std::string real = resolved;
    if (real.back() != '/') {
        real += '/';
    }
    return Path(real + std::string(file->FileName()));
}
