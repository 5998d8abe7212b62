#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cuts a whole text into lines: CR LF, a lone CR and a lone LF each end a line, a last line
// without a line end is still a line, and a NUL byte ends the text. Lines keep their bytes.
std::vector<std::string> SplitTextLines(std::string_view text);

// Hands the lines of `text`, cut as SplitTextLines cuts them, to `eachLine` in order as views
// into `text`, until it returns false.
void ForEachTextLine(std::string_view text, const std::function<bool(std::string_view)>& eachLine);

// The largest file read whole: far beyond any real data file, table, settings or help file.
inline constexpr size_t MaxReadableFileSize = size_t{256} << 20; // 256 MiB

// Reads the whole regular file at `path` (a file-system path, symbolic links followed). Returns
// nothing when it cannot be opened or read, when it is not a regular file (a folder, a FIFO, a
// device: refused at once, without waiting for a writer) or when it holds more than
// MaxReadableFileSize bytes.
std::optional<std::string> ReadWholeFile(const std::string& path);
