#pragma once

#include "text/Path.h"

#include <string>
#include <vector>

// The folders searched, in order, for the conversion tables and the help file. Each file is
// taken from the first folder that holds it. Every folder ends with "/".
class DataSearch {
public:
    // Only `folder`: a program whose data lies in one known place (or a test's folder).
    DataSearch(Path folder); // NOLINT(google-explicit-constructor)
    explicit DataSearch(std::vector<Path> folders);

    // The path of `name` in the first folder that holds it as a file; when none does, its path
    // in the first folder, so that a message names the place looked at first.
    Path Find(const std::string& name) const;
    // True when some folder holds `name` as a file.
    bool Holds(const std::string& name) const;
    const std::vector<Path>& Folders() const { return folders_; }

private:
    std::vector<Path> folders_;
};

// The folders of the running program: beside the program, then the user's data folder
// ($XDG_DATA_HOME/mirda, by default ~/.local/share/mirda), then the system's folder for tables
// of its own (SystemDataFolder), then the installed data folder (share/mirda beside the
// program's bin folder).
DataSearch DataFolders();

// The folder where an administrator puts the licensed tables for every user of the machine:
// /usr/local/share/mirda/, which no package installs into, so that upgrades leave it alone.
Path SystemDataFolder();

// DataFolders().Find(name).
Path FindDataFile(const std::string& name);

// The list for given places, in this order; pure. `userDataHome` is the user's data folder, the
// empty path when there is none; a folder that an earlier one already is, is left out.
std::vector<Path> DataFolderList(const Path& programFolder, const Path& userDataHome,
                                 const Path& systemFolder, const Path& installedFolder);

// A user's base folder by the XDG rule, without trailing "/": `xdgValue` when it is an
// absolute path, else `home` + `fallback` (e.g. "/.config"), else the empty path. Pure.
Path XdgBaseFolder(const char* xdgValue, const char* home, const char* fallback);

// The folder the open dialog shows when none is stored: the first of `folders` when it holds a
// table (the portable case), else the user's home folder ($HOME/), else the first folder.
Path StartingDataFolder(const DataSearch& folders);

// True when the folder holds either conversion table: the program then keeps its data, and
// its settings, beside itself (the portable case).
bool TablesBesideProgram(const Path& programFolder);
