/*
 * Asks Linux for the executable's path through /proc/self/exe and cuts off the file name.
 */
#include "text/ProgramFolder.h"

#include <climits>
#include <unistd.h>

std::string ProgramFolder() {
    char path[PATH_MAX];
    // readlink writes no ending NUL, so the returned length bounds the text.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return "./";
    }
    return FolderPart(std::string(path, static_cast<size_t>(length)));
}

std::string FolderPart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
