#pragma once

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

// Reads the whole file at `path` (a file-system path). Returns nothing when it cannot be opened
// or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
