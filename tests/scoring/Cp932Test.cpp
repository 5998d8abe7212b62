/*
 * Checks the conversion between UTF-8 and CP932 in both directions, what each direction puts in
 * place of input it cannot convert, and which bytes start a two-byte character.
 */
#include "Cp932.h"
#include "ScoreSheet.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp932, JapaneseTextsRoundTrip) {
    for (const char* utf8 :
         {"ミルダくん！", "換算表（高校以上用）", "①Ⅰ～ー", "abc 123,\"x\"", ""}) {
        const std::string bytes = Cp932::FromUtf8(utf8);
        EXPECT_EQ(Cp932::ToUtf8(bytes), utf8);
    }
}

TEST(Cp932, KnownBytes) {
    EXPECT_EQ(Cp932::FromUtf8("Ａ"), "\x82\x60");
    // The second byte is 0x5C, the ASCII backslash, so a plain byte search for a backslash can hit
    // half a character.
    EXPECT_EQ(Cp932::FromUtf8("表"), "\x95\x5C");
    EXPECT_EQ(Cp932::FromUtf8("ｍ"), "\x82\x8D");
    // Level indexes 2 and 3 share one letter.
    EXPECT_EQ(DefaultLevelLetters()[2], DefaultLevelLetters()[3]);
    EXPECT_EQ(DefaultLevelLetters()[5], "\x82\x64");
}

TEST(Cp932, UnconvertibleCharactersBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* cp932;
    };
    for (const Case& c :
         {Case{"a\xC3\xA9z", "a?z"}, Case{"a\xF0\x9F\x98\x80z", "a?z"}, Case{"\xFFz", "?z"},
          Case{"a\xE3\x81", "a?"}, Case{"\xE3\x81\x82\xC3\xA9", "\x82\xA0?"}}) {
        EXPECT_EQ(Cp932::FromUtf8(c.utf8), c.cp932) << c.utf8;
    }
}

TEST(Cp932, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Cp932::ToUtf8("a\x81"), "a\xEF\xBF\xBD");
    // The explicit length 3 keeps the NUL and the byte after it; a bare literal would end at the
    // NUL.
    EXPECT_EQ(Cp932::ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp932, LeadBytes) {
    EXPECT_TRUE(Cp932::IsLeadByte(0x81));
    EXPECT_TRUE(Cp932::IsLeadByte(0x9F));
    EXPECT_TRUE(Cp932::IsLeadByte(0xE0));
    EXPECT_TRUE(Cp932::IsLeadByte(0xFC));
    EXPECT_FALSE(Cp932::IsLeadByte(0x80));
    EXPECT_FALSE(Cp932::IsLeadByte(0xA0));
    EXPECT_FALSE(Cp932::IsLeadByte(0xDF));
    EXPECT_FALSE(Cp932::IsLeadByte(','));
}

} // namespace
