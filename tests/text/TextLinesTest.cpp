#include "text/TextLines.h"
#include "../scoring/TempPath.h"
#include "text/FileRead.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

struct LinesCase {
    std::string text;
    Lines lines;
};

void PrintTo(const LinesCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text);
}

class LineSplit : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineSplit, CutsAtEveryKindOfLineEnd) {
    EXPECT_EQ(SplitTextLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplit,
    ::testing::Values(LinesCase{"a\r\nb", {"a", "b"}}, LinesCase{"a\rb", {"a", "b"}},
                      LinesCase{"a\nb", {"a", "b"}}, LinesCase{"a\n\rb", {"a", "", "b"}},
                      LinesCase{"a\r\r\nb", {"a", "", "b"}}, LinesCase{"a\r\n", {"a"}},
                      LinesCase{"a\r", {"a"}}, LinesCase{"a\n\n", {"a", ""}}, LinesCase{"a", {"a"}},
                      LinesCase{"", {}}, LinesCase{"\r\n", {""}}, LinesCase{" a \t\r\n", {" a \t"}},
                      LinesCase{std::string("a\nb\0c\nd", 7), {"a", "b"}},
                      LinesCase{std::string("\0a", 2), {}},
                      // Long lines, searched a word at a time: bytes below CR that end nothing,
                      // a CR LF across two words, a NUL far into a line.
                      LinesCase{"\t\x01\x0B\x0C\x08\x09\x07\x05"
                                "abc\x0B\r\n0123456\r\n89",
                                {"\t\x01\x0B\x0C\x08\x09\x07\x05"
                                 "abc\x0B",
                                 "0123456", "89"}},
                      LinesCase{std::string("0123456789abc\0def\nghi", 21), {"0123456789abc"}},
                      LinesCase{std::string("abcdefgh\r\n\0ijklmnop", 19), {"abcdefgh"}}));

// Lines are numbered as SplitTextLines cuts them: CR LF is one line end.
TEST(LineNumberAt, CountsTheLineEndsBeforeTheByte) {
    const std::string text = "a\r\nb\nc\rd\n\re";
    const size_t expected[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6};
    ASSERT_EQ(text.size(), std::size(expected));
    for (size_t offset = 0; offset < text.size(); ++offset) {
        EXPECT_EQ(LineNumberAt(text, offset), expected[offset]) << offset;
    }
}

TEST(WholeFile, ReadsBytesUnchangedAndRefusesWhatCannotBeRead) {
    const Path path = TempPath("whole_file.bin");
    const std::string bytes("x\r\n\0\xFF\x81", 6);
    std::ofstream(path.Bytes(), std::ios::binary) << bytes;
    EXPECT_EQ(ReadWholeFile(path), bytes);
    std::remove(path.CStr());
    EXPECT_EQ(ReadWholeFile(path), std::nullopt);
    EXPECT_EQ(ReadWholeFile(Path(::testing::TempDir())), std::nullopt);
    // A file that tells no size (as those of /proc) is still read whole.
    const auto status = ReadWholeFile(Path("/proc/self/status"));
    ASSERT_TRUE(status.has_value());
    EXPECT_NE(status->find("Umask:"), std::string::npos);
}

TEST(WholeFile, RefusesAtOnceWhatIsNotARegularFileOfSensibleSize) {
    // A FIFO without a writer would block the open; a device would be read without end.
    const Path fifo = TempPath("パイプ.csv");
    ASSERT_EQ(mkfifo(fifo.CStr(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(fifo), std::nullopt);
    std::remove(fifo.CStr());
    EXPECT_EQ(ReadWholeFile(Path("/dev/zero")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(Path("/dev/null")), std::nullopt);

    // A sparse file one byte over the limit costs no disk space.
    const Path huge = TempPath("巨大.csv");
    std::ofstream(huge.Bytes(), std::ios::binary) << "DataVar=1";
    ASSERT_EQ(truncate(huge.CStr(), static_cast<off_t>(MaxReadableFileSize) + 1), 0);
    EXPECT_EQ(ReadWholeFile(huge), std::nullopt);
    ASSERT_EQ(truncate(huge.CStr(), 4096), 0);
    EXPECT_EQ(ReadWholeFile(huge).value_or("").size(), 4096u);
    std::remove(huge.CStr());
}

} // namespace
