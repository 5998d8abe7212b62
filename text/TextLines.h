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

// The 1-based number of the line that holds the byte at `offset` (< text.size()), lines cut as
// SplitTextLines cuts them (a NUL byte aside: it counts as a byte of its line here).
size_t LineNumberAt(std::string_view text, size_t offset);

// Hands the lines of `text`, cut as SplitTextLines cuts them, to `eachLine` in order as views
// into `text`, until it returns false.
void ForEachTextLine(std::string_view text, const std::function<bool(std::string_view)>& eachLine);

// Cuts `text` into lines as SplitTextLines does, one line per call, as views into the text (which
// must outlive the cursor).
class TextLineCursor {
public:
    explicit TextLineCursor(std::string_view text);

    // Puts the next line into `line`; false, leaving `line` alone, when no line is left.
    bool Next(std::string_view& line);

private:
    std::string_view text_; // up to the first NUL byte, once the cursor has come to it
    size_t at_ = 0;
};
