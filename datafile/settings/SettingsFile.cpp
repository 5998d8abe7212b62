#include "datafile/settings/SettingsFile.h"

#include "datafile/io/IoTexts.h"
#include "datafile/settings/DataFolders.h"
#include "datafile/settings/IniFile.h"
#include "text/CoreTexts.h"
#include "text/Cp932.h"
#include "text/MirdaError.h"
#include "text/ProgramFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace {

constexpr const char* WindowSection = "Window";
constexpr const char* DataSection = "Data";

// Creates the folder and its missing parents; a failure shows later, when the file is saved.
void MakeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return;
        }
    }
}

} // namespace

std::string SettingsFilePath(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    const auto dot = programPath.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? programPath.substr(0, dot) : programPath) + ".ini";
}

std::string SettingsFileLocation(const std::string& programPath, bool portable,
                                 const std::string& configHome) {
    if (portable || configHome.empty()) {
        return SettingsFilePath(programPath);
    }
    return configHome + "/mirda/mirda.ini";
}

std::string ProgramSettingsFile(const std::string& programPath) {
    return SettingsFileLocation(
        programPath, TablesBesideProgram(FolderPart(programPath)),
        XdgBaseFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), "/.config"));
}

MirdaSettings ReadSettingsFile(const std::string& path, int32_t screenWidth, int32_t screenHeight,
                               const std::string& programFolder) {
    const IniFile file = IniFile::Load(path);
    MirdaSettings settings;
    settings.Bounds.Top = file.ReadInteger(WindowSection, "Top", (screenHeight - 600) / 2);
    settings.Bounds.Left = file.ReadInteger(WindowSection, "Left", (screenWidth - 800) / 2);
    settings.Bounds.Width = file.ReadInteger(WindowSection, "Width", 800);
    settings.Bounds.Height = file.ReadInteger(WindowSection, "Height", 600);
    settings.Status = file.ReadInteger(WindowSection, "Status", 2);
    settings.DataFolder = file.Value(DataSection, "Path").value_or(std::string());
    if (settings.DataFolder.empty()) {
        settings.DataFolder = programFolder;
    }
    return settings;
}

void WriteSettingsFile(const std::string& path, const WindowBounds& bounds, int32_t status,
                       const std::string& currentFileName) {
    IniFile file = IniFile::Load(path);
    file.Write(WindowSection, "Left", std::to_string(bounds.Left));
    file.Write(WindowSection, "Top", std::to_string(bounds.Top));
    file.Write(WindowSection, "Width", std::to_string(bounds.Width));
    file.Write(WindowSection, "Height", std::to_string(bounds.Height));
    file.Write(WindowSection, "Status", std::to_string(status));
    file.Write(DataSection, "Path", FolderPart(currentFileName));
    try {
        MakeFolders(FolderPart(path));
        file.Save(path);
    } catch (const MirdaError&) {
        throw MirdaError(CoreTexts::FormatS(IoTexts::CannotWriteTo(), Cp932::FromUtf8(path)));
    }
}
