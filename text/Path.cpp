#include "text/Path.h"

#include "text/Cp932.h"
#include "text/Utf8.h"

#include <climits>
#include <unistd.h>

namespace {

// One name of a path as UTF-8: as it is when it is UTF-8, else read as CP932.
void AppendNameAsUtf8(std::string& out, std::string_view name) {
    if (IsUtf8(name)) {
        out += name;
    } else {
        Cp932::AppendUtf8(out, name);
    }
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
    return Cp932::FromUtf8(PathAsUtf8(path));
}

// Name by name: a CP932 file name in a folder whose name is UTF-8 shows right too. "/" is never
// part of a longer character in either encoding.
std::string PathAsUtf8(const Path& path) {
    const std::string_view bytes = path.Bytes();
    if (IsUtf8(bytes)) {
        return path.Bytes();
    }
    std::string text;
    size_t start = 0;
    for (size_t slash = bytes.find('/'); slash != std::string_view::npos;
         start = slash + 1, slash = bytes.find('/', start)) {
        AppendNameAsUtf8(text, bytes.substr(start, slash - start));
        text += '/';
    }
    AppendNameAsUtf8(text, bytes.substr(start));
    return text;
}

Path ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return Path("./");
    }
    return Path(std::string(path, static_cast<size_t>(length))).Folder();
}
