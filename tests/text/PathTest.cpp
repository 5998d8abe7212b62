#include "text/Path.h"
#include "text/Cp932.h"

#include <gtest/gtest.h>

namespace {

// A name as an old share keeps it: CP932 bytes, which are not UTF-8.
std::string Cp932Name(const char* utf8) {
    return Cp932::FromUtf8(utf8);
}

TEST(Path, ShowsEachNameAsTheJapaneseItIsWhateverItsEncoding) {
    struct Case {
        std::string Bytes;
        std::string Utf8; // for the terminal and the window
    };
    const Case cases[] = {
        {"/home/u/三組.csv", "/home/u/三組.csv"},
        {"/home/u/" + Cp932Name("三組.csv"), "/home/u/三組.csv"},
        {"/作業/" + Cp932Name("二年/三組.csv"), "/作業/二年/三組.csv"},
        {Cp932Name("表") + "/" + Cp932Name("能.csv"), "表/能.csv"}, // second bytes 0x5C
        {"/x/\x81", "/x/\xEF\xBF\xBD"}, // a lone lead byte is no character
        {"", ""},
    };
    for (const Case& c : cases) {
        const Path path(c.Bytes);
        EXPECT_EQ(PathAsUtf8(path), c.Utf8) << c.Utf8;
        EXPECT_EQ(PathForMessage(path), Cp932::FromUtf8(c.Utf8)) << c.Utf8;
    }
    // A character CP932 cannot hold becomes "?" in a message only.
    EXPECT_EQ(PathForMessage(Path("/𠮷野.csv")), "/?" + Cp932Name("野.csv"));
}

TEST(Path, CutsAndJoinsAtTheLastSlash) {
    EXPECT_EQ(Path("/home/u/x.csv").Folder().Bytes(), "/home/u/");
    EXPECT_EQ(Path("Mirdatmp.csv").Folder().Bytes(), "");
    EXPECT_EQ(Path("/home/u/x.csv").FileName(), "x.csv");
    EXPECT_EQ(Path("x.csv").FileName(), "x.csv");
    EXPECT_EQ(Path("/home/u/").Child("x.csv").Bytes(), "/home/u/x.csv");
    EXPECT_EQ(Path("/home/u").Child("x.csv").Bytes(), "/home/u/x.csv");
    EXPECT_EQ(Path().Child("x.csv").Bytes(), "x.csv");
}

} // namespace
