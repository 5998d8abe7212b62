#pragma once

#include "text/Path.h"

#include <cstdint>
#include <string>

// The main window's last placement in pixels: the edges of its frame.
struct WindowBounds {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// The settings kept from one run to the next: the main window's placement and state, and the
// folder the open dialog shows first.
struct MirdaSettings {
    WindowBounds Bounds; // left, top, width, height
    int32_t Status = 2;  // 0 normal, 1 minimised, 2 maximised
    Path DataFolder;     // ends with "/"; the program's folder when none was stored
    // The inside of the preview windows (preview, whole class, summary) as last closed; 0 until
    // one was opened.
    int32_t PreviewWidth = 0;
    int32_t PreviewHeight = 0;
};

// The settings file of the program at `programPath`: its path with the extension replaced by
// ".ini" (or ".ini" appended when it has none). Pure.
Path SettingsFilePath(const Path& programPath);

// Where the program at `programPath` keeps its settings: beside itself (SettingsFilePath) when
// `portable`, else `configHome` + "/mirda/mirda.ini"; beside itself too without a configHome.
// Pure.
Path SettingsFileLocation(const Path& programPath, bool portable, const Path& configHome);

// The running program's settings file by SettingsFileLocation: portable when its tables lie
// beside it; the user's folder is $XDG_CONFIG_HOME, by default ~/.config.
Path ProgramSettingsFile(const Path& programPath);

// Reads the settings file at `path`; never fails. A missing key or a value that is not an
// integer takes its default: Top (screenHeight - 600) / 2, Left (screenWidth - 800) / 2 (both
// truncated toward zero), Width 800, Height 600, Status 2, and `programFolder` for an empty
// "Path" of section "Data"; the preview's Width and Height of section "Preview" 0.
MirdaSettings ReadSettingsFile(const Path& path, int32_t screenWidth, int32_t screenHeight,
                               const Path& programFolder);

// Writes Left, Top, Width, Height from the bounds and Status into section "Window", then Path (the
// data folder) into section "Data", then, once a preview was opened, its Width and Height into
// section "Preview", keeping every other line of the file.
// A missing folder of the settings file is created first (with its parents).
// Throws MirdaError "%s に書き込めません" (the settings file's path) when it cannot be written;
// the previous file is then unchanged.
void WriteSettingsFile(const Path& path, const MirdaSettings& settings);
