#include "datafile/format/PackedLines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// True when `line` lies in one of the blocks, followed there by its CR LF.
bool LiesInABlock(const PackedLines& lines, std::string_view line) {
    for (const std::string& block : lines.Blocks()) {
        const char* begin = block.data();
        if (line.data() >= begin && line.data() + line.size() + 2 <= begin + block.size()) {
            return std::string_view(line.data() + line.size(), 2) == "\r\n";
        }
    }
    return false;
}

// A line handed back stays where it was put, while far more lines than one block holds follow it
// and when the lines are moved: views of it are never left behind.
TEST(PackedLines, ALineStaysWhereItWasPutWhileMoreFollow) {
    PackedLines lines;
    std::vector<std::string> written;
    std::vector<std::string_view> held;
    for (size_t k = 0; k < 3000; ++k) {
        written.push_back(std::to_string(k) + std::string(k % 7 == 0 ? 0 : 1000, 'x'));
        held.push_back(lines.Append(written.back()));
    }
    held.push_back(lines.Append(std::string(3u << 20, 'y'))); // larger than a block
    written.push_back(std::string(3u << 20, 'y'));
    const PackedLines moved = std::move(lines);
    ASSERT_EQ(moved.Count(), written.size());
    ASSERT_GT(moved.Blocks().size(), 2u);
    for (size_t k = 0; k < held.size(); ++k) {
        EXPECT_TRUE(LiesInABlock(moved, held[k])) << k;
        EXPECT_EQ(held[k], written[k]) << k;
    }
}

} // namespace
