#include "datafile/settings/DataFolders.h"

#include "text/ProgramFolder.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <utility>

#ifndef MIRDA_INSTALLED_DATA_FROM_PROGRAM
#define MIRDA_INSTALLED_DATA_FROM_PROGRAM "../share/mirda"
#endif

namespace {

bool IsFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// The installed data folder, resolved when it exists so that messages show a plain path
// (/usr/share/mirda/ rather than /usr/bin/../share/mirda/).
std::string InstalledFolder(const std::string& programFolder) {
    const std::string folder = programFolder + MIRDA_INSTALLED_DATA_FROM_PROGRAM;
    char resolved[PATH_MAX];
    if (realpath(folder.c_str(), resolved) != nullptr) {
        return WithSlash(resolved);
    }
    return WithSlash(folder);
}

} // namespace

DataSearch::DataSearch(std::string folder) : folders_{std::move(folder)} {}

DataSearch::DataSearch(std::vector<std::string> folders) : folders_(std::move(folders)) {}

std::string DataSearch::Find(const std::string& name) const {
    for (const std::string& folder : folders_) {
        if (IsFile(folder + name)) {
            return folder + name;
        }
    }
    return folders_.empty() ? name : folders_.front() + name;
}

bool DataSearch::Holds(const std::string& name) const {
    return IsFile(Find(name));
}

std::vector<std::string> DataFolderList(const std::string& programFolder,
                                        const std::string& userDataHome,
                                        const std::string& installedFolder) {
    std::vector<std::string> folders{programFolder};
    if (!userDataHome.empty()) {
        folders.push_back(WithSlash(userDataHome) + "mirda/");
    }
    if (WithSlash(installedFolder) != programFolder) {
        folders.push_back(WithSlash(installedFolder));
    }
    return folders;
}

std::string XdgBaseFolder(const char* xdgValue, const char* home, const char* fallback) {
    if (xdgValue != nullptr && xdgValue[0] == '/') {
        return xdgValue;
    }
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + fallback;
    }
    return std::string();
}

DataSearch DataFolders() {
    const std::string programFolder = ProgramFolder();
    return DataSearch(DataFolderList(
        programFolder,
        XdgBaseFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), "/.local/share"),
        InstalledFolder(programFolder)));
}

std::string FindDataFile(const std::string& name) {
    return DataFolders().Find(name);
}

std::string StartingDataFolder(const DataSearch& folders) {
    const std::string first = folders.Folders().empty() ? std::string() : folders.Folders().front();
    const std::string home = XdgBaseFolder(nullptr, std::getenv("HOME"), "/");
    return TablesBesideProgram(first) || home.empty() ? first : home;
}

bool TablesBesideProgram(const std::string& programFolder) {
    return IsFile(programFolder + "MirdaA.dat") || IsFile(programFolder + "MirdaC.dat");
}
