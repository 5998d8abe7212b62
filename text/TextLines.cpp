#include "text/TextLines.h"

#include "text/ByteSearch.h"

#include <algorithm>

std::vector<std::string> SplitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachTextLine(text, [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

void ForEachTextLine(std::string_view text, const std::function<bool(std::string_view)>& eachLine) {
    TextLineCursor lines(text);
    std::string_view line;
    while (lines.Next(line) && eachLine(line)) {
    }
}

size_t LineNumberAt(std::string_view text, size_t offset) {
    size_t line = 1;
    for (size_t at = 0; at < offset; ++at) {
        // CR LF ends one line, at its LF; a lone CR and a lone LF each end one.
        if (text[at] == '\n' ||
            (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

TextLineCursor::TextLineCursor(std::string_view text) : text_(text) {}

namespace {

// The bytes that may end a line: CR, LF and NUL (which ends the whole text).
bool EndsLine(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

} // namespace

bool TextLineCursor::Next(std::string_view& line) {
    if (at_ >= text_.size()) {
        return false;
    }
    const char* const begin = text_.data();
    const char* const stop = ByteSearch::FindFirst<false>(
        begin + at_, begin + text_.size(),
        [](uint64_t word) { return ByteSearch::MarkBelow(word, '\r' + 1); }, EndsLine);
    const auto end = static_cast<size_t>(stop - begin);
    if (end < text_.size() && text_[end] == '\0') {
        text_ = text_.substr(0, end); // nothing after a NUL byte is read
        if (at_ == end) {
            return false;
        }
    }
    line = text_.substr(at_, end - at_);
    const bool crLf = end + 1 < text_.size() && text_[end] == '\r' && text_[end + 1] == '\n';
    at_ = end + (crLf ? 2 : 1);
    return true;
}
