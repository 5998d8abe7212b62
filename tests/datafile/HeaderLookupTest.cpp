#include "datafile/format/HeaderLookup.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

namespace {

using CoreTexts::Sjis;

TEST(HeaderValue, FindsTheFirstLineWhoseNameMatchesIgnoringLatinCase) {
    const std::vector<std::string> lines{
        "no equals sign here", "datavar=1", "DataVar=2",  Sjis("実施日=2003/02/14"),
        Sjis("対象者="),       "Key=a=b=c", "Spaced = 1", Sjis("採点者=後の行"),
        Sjis("採点者=山田"),
    };
    EXPECT_EQ(HeaderValue(lines, "DataVar"), "1");
    EXPECT_EQ(HeaderValue(lines, "DATAVAR"), "1");
    EXPECT_EQ(HeaderValue(lines, Sjis("実施日")), "2003/02/14");
    EXPECT_EQ(HeaderValue(lines, Sjis("対象者")), "");
    EXPECT_EQ(HeaderValue(lines, "key"), "a=b=c"); // only the first "=" separates the name
    EXPECT_EQ(HeaderValue(lines, "Spaced"), "");   // "Spaced " is another name
    EXPECT_EQ(HeaderValue(lines, "Spaced "), " 1");
    EXPECT_EQ(HeaderValue(lines, Sjis("採点者")), Sjis("後の行"));
    EXPECT_EQ(HeaderValue(lines, "missing"), "");
    EXPECT_EQ(HeaderValue({}, "DataVar"), "");
}

TEST(HeaderValueInText, FindsWhatHeaderValueFindsInTheLinesOfTheText) {
    const std::string text = Sjis("x\r\ndatavar=1\rDataVar=2\n実施日=2003/02/14\r\n\r\n") +
                             Sjis("採点者=後の行\n採点者=山田\nlast=1");
    const std::vector<std::string> lines{
        "x", "datavar=1",           "DataVar=2",         Sjis("実施日=2003/02/14"),
        "",  Sjis("採点者=後の行"), Sjis("採点者=山田"), "last=1"};
    for (const std::string& name : {std::string("DataVar"), Sjis("実施日"), Sjis("採点者"),
                                    std::string("last"), std::string("missing")}) {
        EXPECT_EQ(HeaderValueInText(text, name), HeaderValue(lines, name)) << name;
    }
    EXPECT_EQ(HeaderValueInText(text, "last"), "1");
    EXPECT_EQ(HeaderValueInText("", "DataVar"), "");
}

TEST(HeaderValue, ComparesDoubleByteCharactersExactly) {
    // "ア" is 0x83 0x41 and "ビ" is 0x83 0x72: their second bytes look like "A" and "r", so
    // folding letter case byte by byte would confuse "アA" with the bytes of "ア" + "a".
    const std::string a = Sjis("ア");
    ASSERT_EQ(a, "\x83\x41");
    const std::vector<std::string> lines{"\x83\x61=wrong", a + "=right", "\x83=x=y"};
    EXPECT_EQ(HeaderValue(lines, a), "right");
    EXPECT_EQ(HeaderValue(lines, "\x83\x61"), "wrong");
    // "=" never stands second in a double-byte character: after a lone lead byte it still
    // separates the name, as a comma after one still separates fields.
    EXPECT_EQ(HeaderValue(lines, "\x83"), "x=y");
    EXPECT_EQ(HeaderValue(lines, "\x83=x"), "");
}

} // namespace
