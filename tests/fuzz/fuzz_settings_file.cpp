// The settings file: any bytes read with defaults; keys written into any file read back, and
// the other lines stay.
#include "FuzzInput.h"
#include "datafile/settings/IniFile.h"
#include "datafile/settings/SettingsFile.h"

// Takes one input down two paths: as a file on disk through the settings reader, and as text in
// memory through an IniFile that gets two writes, is joined into text again and reread.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = InputText(data, size);
    const MemoryFile file(text);
    const MirdaSettings settings = ReadSettingsFile(file.Path(), 1024, 768, Path("/program/"));
    Require(!settings.DataFolder.Empty(), "no data folder");

    IniFile ini = IniFile::FromText(text);
    const size_t before = ini.Lines().size();
    ini.Write("Window", "Left", "-12");
    ini.Write("Data", "Path", "/data/");
    // Each write may add a section header and a key line, so two writes add four at most.
    Require(ini.Lines().size() <= before + 4, "writing added more than keys and sections");
    std::string written;
    for (const std::string& line : ini.Lines()) {
        written += line + "\r\n";
    }
    const IniFile reread = IniFile::FromText(written);
    // Asked for in another letter case than it was written, so names have to match regardless of
    // case.
    Require(reread.ReadInteger("window", "LEFT", 0) == -12, "written integer reads otherwise");
    Require(reread.Value("Data", "Path") == std::optional<std::string>("/data/"),
            "written path reads otherwise");
    return 0;
}
