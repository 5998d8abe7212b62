#include "datafile/format/PackedLines.h"

#include <algorithm>

namespace {

// Large enough that the blocks' own overhead is lost in their bytes, small enough that the
// unused end of the last block does not matter.
constexpr size_t BlockSize = size_t{1} << 20;

constexpr std::string_view LineEnd = "\r\n";

} // namespace

void PackedLines::Append(std::string_view line) {
    const size_t needed = line.size() + LineEnd.size();
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < needed) {
        blocks_.emplace_back().reserve(std::max(BlockSize, needed));
    }
    blocks_.back().append(line).append(LineEnd);
    ++count_;
}
