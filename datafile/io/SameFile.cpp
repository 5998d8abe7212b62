#include "datafile/io/SameFile.h"

#include <optional>
#include <sys/stat.h>
#include <utility>

namespace {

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
    const auto folder = FolderOf(one);
    return one.FileName() == other.FileName() && folder && folder == FolderOf(other);
}
