#include "SettingsFile.h"

#include "CoreTexts.h"
#include "Cp932.h"
#include "DataFileTexts.h"
#include "IniFile.h"
#include "MirdaError.h"
#include "ProgramFolder.h"

namespace {

constexpr const char* WindowSection = "Window";
constexpr const char* DataSection = "Data";

} // namespace

std::string SettingsFilePath(const std::string& programPath) {
    const auto slash = programPath.rfind('/');
    const auto dot = programPath.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? programPath.substr(0, dot) : programPath) + ".ini";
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
        file.Save(path);
    } catch (const MirdaError&) {
        throw MirdaError(CoreTexts::FormatS(DataFileTexts::CannotWriteTo(), Cp932::FromUtf8(path)));
    }
}
