#include "datafile/format/ExamineeLineList.h"

#include "ExamineeFixture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// The lines of a file read are not copied: each lies in the file's text, where it was read.
TEST(ExamineeLineList, TheLinesOfAFileReadLieWhereTheyWereRead) {
    TempFolder folder;
    const Path path = folder.Path("二年三組.csv");
    WriteBytes(path, MixedLineEndsFile());
    ExamineeFileText file = ExamineeFileText::ReadStamped(path);
    ASSERT_FALSE(file.Rejection());
    const std::string_view text = file.Text();
    const ExamineeLineList lines(std::move(file));
    EXPECT_EQ(lines.Lines(), MixedLineEndsLines());
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_GE(lines[k].data(), text.data()) << k;
        EXPECT_LE(lines[k].data() + lines[k].size(), text.data() + text.size()) << k;
    }
}

// Lines put in one after another, far more than one block holds, keep their bytes through every
// later change and through a move of the list.
TEST(ExamineeLineList, LinesPutInKeepTheirBytesThroughLaterChangesAndAMove) {
    Lines model{"first", "", "third"};
    ExamineeLineList lines{LineSpan(model)};
    for (size_t k = 0; k < 3000; ++k) {
        const std::string line =
            std::to_string(k) + std::string(1000, static_cast<char>('a' + k % 26));
        switch (k % 4) {
        case 0:
            lines.Insert(k * 7 % (model.size() + 1), line);
            model.insert(model.begin() + static_cast<std::ptrdiff_t>(k * 7 % (model.size() + 1)),
                         line);
            break;
        case 1:
            lines.Replace(k % model.size(), line);
            model[k % model.size()] = line;
            break;
        case 2:
            lines.Erase(k * 13 % model.size());
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(k * 13 % model.size()));
            break;
        default:
            lines.Insert(model.size(), line);
            model.push_back(line);
            break;
        }
    }
    EXPECT_EQ(lines.Lines(), model);
    const ExamineeLineList moved = std::move(lines);
    EXPECT_EQ(moved.Lines(), model);
}

} // namespace
