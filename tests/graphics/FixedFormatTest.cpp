/*
 * Compares the fixed-width text helpers with literal results, in which a full-width character
 * takes two columns because its two CP932 bytes are counted: Ａ padded to 4 gets two spaces and ＤＥ
 * padded to 10 gets six.
 */
#include "TestSupport.h"

#include "graphics/FixedFormat.h"

namespace {

TEST(FixedFormatTest, WidthsCountCp932Bytes) {
    const struct {
        std::string Actual;
        std::string Expected;
    } cases[] = {
        {PadLeft("", 6), "      "},
        {PadLeft("35", 6), "    35"},
        {PadLeft("1234567", 6), "1234567"}, // never cut
        {PadLeft(Sjis("Ａ"), 4), "  " + Sjis("Ａ")},
        {PadLeft(Sjis("ＤＥ"), 10), std::string(6, ' ') + Sjis("ＤＥ")},
        {PadNumber(0, 6), "     0"},
        {PadNumber(-12, 6), "   -12"},
        {PadNumber(-1234567, 6), "-1234567"},
        {PadNumber(3, 2), " 3"},
        {TrialText("12"), "(  12)"},
        {TrialText(""), "(    )"},
        {TrialText("123456"), "(123456)"},
        {BracketedLetter(Sjis("Ｅ")), "( " + Sjis("Ｅ") + " )"},
        {BracketedLetter("E"), "(  E )"},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch.
    for (const auto& c : cases) {
        EXPECT_EQ(c.Actual, c.Expected);
    }
}

} // namespace
