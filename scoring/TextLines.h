#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Cuts a whole text into lines: CR LF, a lone CR and a lone LF each end a line, a last line
// without a line end is still a line, and a NUL byte ends the text. Lines keep their bytes.
std::vector<std::string> SplitTextLines(std::string_view text);

// Reads the whole file at `path` (a file-system path). Returns nothing when it cannot be opened
// or read.
std::optional<std::string> ReadWholeFile(const std::string& path);
