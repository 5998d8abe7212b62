/*
 * Decides where the program's settings file lies and carries the settings record to and from it as
 * INI keys. ReadSettingsFile puts a default in place of each missing value. WriteSettingsFile
 * loads the file again before changing it, so lines it does not know survive. The two functions
 * share section and key names, which must be changed in both together.
 */
#include "datafile/settings/SettingsFile.h"

#include "datafile/io/IoTexts.h"
#include "datafile/settings/DataFolders.h"
#include "datafile/settings/IniFile.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace {

constexpr const char* WindowSection = "Window";
constexpr const char* DataSection = "Data";
constexpr const char* PreviewSection = "Preview";

// Creates the folder and its missing parents; a failure shows later, when the file is saved.
void MakeFolders(const std::string& folder) { // a path's bytes
    // The search starts at 1 so that the root "/" does not give an empty part. Only parts followed
    // by "/" are created: "/a/b/" makes "/a" and then "/a/b", whereas "/a/b" would make "/a"
    // alone.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        // EEXIST is the usual case for the upper folders and lets the walk go on; another error
        // ends it.
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            return;
        }
    }
}

} // namespace

Path SettingsFilePath(const Path& program) {
    const std::string& programPath = program.Bytes();
    const auto slash = programPath.rfind('/');
    const auto dot = programPath.rfind('.');
    // A dot counts only after the last "/": "/opt/mirda.bin" becomes "/opt/mirda.ini", but
    // "/opt/v1.2/mirda" becomes "/opt/v1.2/mirda.ini".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return Path((hasExtension ? programPath.substr(0, dot) : programPath) + ".ini");
}

Path SettingsFileLocation(const Path& programPath, bool portable, const Path& configHome) {
    if (portable || configHome.Empty()) {
        return SettingsFilePath(programPath);
    }
    return Path(configHome.Bytes() + "/mirda/mirda.ini");
}

Path ProgramSettingsFile(const Path& programPath) {
    // The tables are looked for at each call, so putting one beside the program later switches it
    // to the settings file there.
    return SettingsFileLocation(
        programPath, TablesBesideProgram(programPath.Folder()),
        XdgBaseFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), "/.config"));
}

MirdaSettings ReadSettingsFile(const Path& path, int32_t screenWidth, int32_t screenHeight,
                               const Path& programFolder) {
    const IniFile file = IniFile::Load(path);
    MirdaSettings settings;
    // The default centres a window 600 high, whatever Height is stored: a screen of 1080 gives
    // 240, one of 400 gives -100. Fitting the frame to the screen is left to the caller.
    settings.Bounds.Top = file.ReadInteger(WindowSection, "Top", (screenHeight - 600) / 2);
    settings.Bounds.Left = file.ReadInteger(WindowSection, "Left", (screenWidth - 800) / 2);
    settings.Bounds.Width = file.ReadInteger(WindowSection, "Width", 800);
    settings.Bounds.Height = file.ReadInteger(WindowSection, "Height", 600);
    settings.Status = file.ReadInteger(WindowSection, "Status", 2);
    settings.DataFolder = Path(file.Value(DataSection, "Path").value_or(std::string()));
    // A missing "Path" and an empty one are treated alike.
    if (settings.DataFolder.Empty()) {
        settings.DataFolder = programFolder;
    }
    settings.PreviewWidth = file.ReadInteger(PreviewSection, "Width", 0);
    settings.PreviewHeight = file.ReadInteger(PreviewSection, "Height", 0);
    return settings;
}

void WriteSettingsFile(const Path& path, const MirdaSettings& settings) {
    const WindowBounds& bounds = settings.Bounds;
    IniFile file = IniFile::Load(path);
    file.Write(WindowSection, "Left", std::to_string(bounds.Left));
    file.Write(WindowSection, "Top", std::to_string(bounds.Top));
    file.Write(WindowSection, "Width", std::to_string(bounds.Width));
    file.Write(WindowSection, "Height", std::to_string(bounds.Height));
    file.Write(WindowSection, "Status", std::to_string(settings.Status));
    file.Write(DataSection, "Path", settings.DataFolder.Bytes());
    // Unless both sizes are positive, preview lines already in the file stay as they are instead
    // of being overwritten with 0.
    if (settings.PreviewWidth > 0 && settings.PreviewHeight > 0) {
        file.Write(PreviewSection, "Width", std::to_string(settings.PreviewWidth));
        file.Write(PreviewSection, "Height", std::to_string(settings.PreviewHeight));
    }
    try {
        MakeFolders(path.Folder().Bytes());
        file.Save(path);
    } catch (const MirdaError&) {
        // The caught error's own text is dropped for one that names the settings file; exceptions
        // of other types pass through unchanged.
        throw MirdaError(CoreTexts::FormatS(IoTexts::CannotWriteTo(), PathForMessage(path)));
    }
}
