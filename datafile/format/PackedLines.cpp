#include "datafile/format/PackedLines.h"

#include <algorithm>

namespace {

// Large enough that the blocks' own overhead is lost in their bytes, small enough that the
// unused end of the last block does not matter.
constexpr size_t BlockSize = size_t{1} << 20;

constexpr std::string_view LineEnd = "\r\n";

} // namespace

// A block is never grown past the room it was made with, so its bytes never move: a new one
// is started instead. Its room is far beyond what a string holds within itself, so moving the
// block does not move its bytes either.
std::string_view PackedLines::Append(std::string_view line) {
    const size_t needed = line.size() + LineEnd.size();
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < needed) {
        blocks_.emplace_back().reserve(std::max(BlockSize, needed));
    }
    std::string& block = blocks_.back();
    const size_t start = block.size();
    block.append(line).append(LineEnd);
    ++count_;
    return std::string_view(block).substr(start, line.size());
}
