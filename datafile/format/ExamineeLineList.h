#pragma once

#include "datafile/format/ExamineeFileText.h"
#include "datafile/format/PackedLines.h"
#include "text/LineSpan.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The examinee lines of a file being worked on, in order, as views: the lines of a file's text
// lie where they were read, and every line put here since lies packed in large blocks, so that
// a million lines cost about their bytes and a view each, not a string and an allocation each.
// A line replaced or removed keeps its bytes until the list goes.
class ExamineeLineList {
public:
    ExamineeLineList() = default;
    // Copies `lines`.
    explicit ExamineeLineList(LineSpan lines);
    // Takes over the text of `file`, which is not rejected: its examinee lines stay where they
    // lie in it. A text that `file` only views (one given in memory) must outlive the list.
    explicit ExamineeLineList(ExamineeFileText file);

    // Moving keeps every line where it lies; a copy would have to lay them out again.
    ExamineeLineList(ExamineeLineList&&) = default;
    ExamineeLineList& operator=(ExamineeLineList&&) = default;
    ExamineeLineList(const ExamineeLineList&) = delete;
    ExamineeLineList& operator=(const ExamineeLineList&) = delete;

    size_t size() const { return lines_.size(); }
    // Line `index` (below size()), valid until the next change.
    const std::string_view& operator[](size_t index) const { return lines_[index]; }
    // The lines, valid until the next change.
    LineSpan Lines() const { return lines_; }

    // Puts `line` in place of line `index` (below size()).
    void Replace(size_t index, std::string_view line);
    // Puts `line` before line `index` (up to size(), which appends it).
    void Insert(size_t index, std::string_view line);
    // Removes line `index` (below size()).
    void Erase(size_t index);

private:
    std::optional<ExamineeFileText> file_; // the text the file's lines lie in
    PackedLines added_;                    // the lines put here since
    std::vector<std::string_view> lines_;
};
