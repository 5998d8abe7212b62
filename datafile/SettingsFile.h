#pragma once

#include "ScoreSheet.h"

#include <cstdint>
#include <string>

// The settings kept from one run to the next: the main window's placement and state, and the
// folder the open dialog shows first.
struct MirdaSettings {
    WindowBounds Bounds;    // left, top, width, height
    int32_t Status = 2;     // 0 normal, 1 minimised, 2 maximised
    std::string DataFolder; // ends with "/"; the program's folder when none was stored
};

// The settings file of the program at `programPath`: its path with the extension replaced by
// ".ini" (or ".ini" appended when it has none). Pure.
std::string SettingsFilePath(const std::string& programPath);

// Reads the settings file at `path`; never fails. A missing key or a value that is not an
// integer takes its default: Top (screenHeight - 600) / 2, Left (screenWidth - 800) / 2 (both
// truncated toward zero), Width 800, Height 600, Status 2, and `programFolder` for an empty
// "Path" of section "Data".
MirdaSettings ReadSettingsFile(const std::string& path, int32_t screenWidth, int32_t screenHeight,
                               const std::string& programFolder);

// Writes Left, Top, Width, Height from `bounds` and Status into section "Window", then Path (the
// folder part of `currentFileName`) into section "Data", keeping every other line of the file.
// Throws MirdaError "%s に書き込めません" (the settings file's path) when it cannot be written;
// the previous file is then unchanged.
void WriteSettingsFile(const std::string& path, const WindowBounds& bounds, int32_t status,
                       const std::string& currentFileName);
