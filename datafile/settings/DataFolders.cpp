/*
 * Builds the ordered list of folders that may hold data files and finds a file by testing each
 * folder in turn. DataFolders collects the candidates from the program's place, the environment
 * and the build's macros, DataFolderList drops empty and repeated ones, and DataSearch walks the
 * rest from front to back. Nothing is cached: each FindDataFile call reads the environment and
 * builds the list again.
 */
#include "datafile/settings/DataFolders.h"

#include "text/Path.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

#ifndef MIRDA_INSTALLED_DATA_FROM_PROGRAM
#define MIRDA_INSTALLED_DATA_FROM_PROGRAM "../share/mirda"
#endif

#ifndef MIRDA_SYSTEM_DATA_FOLDER
#define MIRDA_SYSTEM_DATA_FOLDER "/usr/local/share/mirda/"
#endif

namespace {

bool IsFile(const Path& path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a table counts as the file, while a folder of that
    // name does not.
    return stat(path.CStr(), &info) == 0 && S_ISREG(info.st_mode);
}

Path WithSlash(const Path& folder) {
    // An empty path stays empty, since adding "/" would turn it into the root folder.
    return folder.Empty() || folder.Bytes().back() == '/' ? folder : Path(folder.Bytes() + '/');
}

// The installed data folder, resolved when it exists so that messages show a plain path
// (/usr/share/mirda/ rather than /usr/bin/../share/mirda/).
Path InstalledFolder(const Path& programFolder) {
    // The relative part is appended as it is, so programFolder must already end with "/".
    const Path folder(programFolder.Bytes() + MIRDA_INSTALLED_DATA_FROM_PROGRAM);
    char resolved[PATH_MAX];
    if (realpath(folder.CStr(), resolved) != nullptr) {
        // realpath gives a path without a trailing "/", which the folder list needs, so it is put
        // back.
        return WithSlash(Path(resolved));
    }
    return WithSlash(folder);
}

} // namespace

DataSearch::DataSearch(Path folder) : folders_{std::move(folder)} {}

DataSearch::DataSearch(std::vector<Path> folders) : folders_(std::move(folders)) {}

Path DataSearch::Find(const std::string& name) const {
    for (const Path& folder : folders_) {
        if (IsFile(folder.Child(name))) {
            return folder.Child(name);
        }
    }
    return folders_.empty() ? Path(name) : folders_.front().Child(name);
}

bool DataSearch::Holds(const std::string& name) const {
    // Find also returns a path when no folder has the file, so its result must be tested again.
    return IsFile(Find(name));
}

std::vector<Path> DataFolderList(const Path& programFolder, const Path& userDataHome,
                                 const Path& systemFolder, const Path& installedFolder) {
    // The program's folder goes in unchecked, so the list is never empty and its front is that
    // folder.
    std::vector<Path> folders{programFolder};
    const auto add = [&folders](const Path& folder) {
        if (!folder.Empty() &&
            std::find(folders.begin(), folders.end(), WithSlash(folder)) == folders.end()) {
            folders.push_back(WithSlash(folder));
        }
    };
    if (!userDataHome.Empty()) {
        add(WithSlash(userDataHome).Child("mirda/"));
    }
    add(systemFolder);
    add(installedFolder);
    return folders;
}

Path SystemDataFolder() {
    return Path(MIRDA_SYSTEM_DATA_FOLDER);
}

Path XdgBaseFolder(const char* xdgValue, const char* home, const char* fallback) {
    if (xdgValue != nullptr && xdgValue[0] == '/') {
        return Path(xdgValue);
    }
    if (home != nullptr && home[0] == '/') {
        return Path(std::string(home) + fallback);
    }
    return Path();
}

DataSearch DataFolders() {
    const Path programFolder = ProgramFolder();
    return DataSearch(DataFolderList(
        programFolder,
        XdgBaseFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), "/.local/share"),
        SystemDataFolder(), InstalledFolder(programFolder)));
}

Path FindDataFile(const std::string& name) {
    return DataFolders().Find(name);
}

Path StartingDataFolder(const DataSearch& folders) {
    const Path first = folders.Folders().empty() ? Path() : folders.Folders().front();
    // The null XDG value skips straight to HOME: "/home/u" gives "/home/u/".
    const Path home = XdgBaseFolder(nullptr, std::getenv("HOME"), "/");
    return TablesBesideProgram(first) || home.Empty() ? first : home;
}

bool TablesBesideProgram(const Path& programFolder) {
    return IsFile(programFolder.Child("MirdaA.dat")) || IsFile(programFolder.Child("MirdaC.dat"));
}
