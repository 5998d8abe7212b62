#include "text/Path.h"

#include "text/Cp932.h"
#include "text/Utf8.h"

#include <climits>
#include <unistd.h>

namespace {

// CP932 with every byte that is not part of a CP932 character replaced by "?".
std::string ValidCp932(std::string_view bytes) {
    std::string text;
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = Cp932::CharLength(bytes, at);
        const std::string_view character = bytes.substr(at, length);
        text += Cp932::IsValid(character) ? character : std::string_view("?");
        at += length;
    }
    return text;
}

} // namespace

Path Path::Folder() const {
    const auto slash = bytes_.rfind('/');
    return slash == std::string::npos ? Path() : Path(bytes_.substr(0, slash + 1));
}

std::string_view Path::FileName() const {
    const auto slash = bytes_.rfind('/');
    return slash == std::string::npos ? std::string_view(bytes_)
                                      : std::string_view(bytes_).substr(slash + 1);
}

Path Path::Child(std::string_view name) const {
    std::string bytes = bytes_;
    if (!bytes.empty() && bytes.back() != '/') {
        bytes.push_back('/');
    }
    bytes += name;
    return Path(std::move(bytes));
}

std::string PathForMessage(const Path& path) {
    if (IsUtf8(path.Bytes())) {
        return Cp932::FromUtf8(path.Bytes());
    }
    return ValidCp932(path.Bytes());
}

std::string PathAsUtf8(const Path& path) {
    if (IsUtf8(path.Bytes())) {
        return path.Bytes();
    }
    return Cp932::ToUtf8(path.Bytes());
}

Path ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return Path("./");
    }
    return Path(std::string(path, static_cast<size_t>(length))).Folder();
}
