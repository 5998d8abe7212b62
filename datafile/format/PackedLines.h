#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Lines held end to end in large blocks, each line followed by CR LF as a file holds it: a
// million short lines cost their bytes, not a string and an allocation each.
class PackedLines {
public:
    // Adds a line, which holds no CR or LF, and returns it as held here (without its CR LF): it
    // stays where it is while this lives, also when this is moved.
    std::string_view Append(std::string_view line);

    size_t Count() const { return count_; }

    // The lines in order, each with its CR LF; a line never lies across two blocks.
    const std::vector<std::string>& Blocks() const { return blocks_; }

private:
    std::vector<std::string> blocks_;
    size_t count_ = 0;
};
