/*
 * Checks conversion between UTF-8 and CP932 both ways: fixed texts and known bytes, input that
 * cannot be converted, and ToUtf8 held against ToUtf8ByIconv as its reference. Towards CP932, what
 * cannot be converted becomes '?'; towards UTF-8, a cut-off lead byte becomes U+FFFD. The tests
 * share no state, so their order does not matter.
 */
#include "text/Cp932.h"

#include <gtest/gtest.h>

#include <random>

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
    // The second byte, 0x5C, is also the ASCII backslash, so a byte's meaning depends on whether a
    // lead byte stands before it.
    EXPECT_EQ(Cp932::FromUtf8("表"), "\x95\x5C");
    EXPECT_EQ(Cp932::FromUtf8("ｍ"), "\x82\x8D");
}

TEST(Cp932, UnconvertibleCharactersBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        const char* cp932;
    };
    // One '?' stands for a whole character or cut-off sequence, not for each byte: F0 9F 98 80
    // gives one, and so do the two bytes E3 81.
    for (const Case& c :
         {Case{"a\xC3\xA9z", "a?z"}, Case{"a\xF0\x9F\x98\x80z", "a?z"}, Case{"\xFFz", "?z"},
          Case{"a\xE3\x81", "a?"}, Case{"\xE3\x81\x82\xC3\xA9", "\x82\xA0?"}}) {
        EXPECT_EQ(Cp932::FromUtf8(c.utf8), c.cp932) << c.utf8;
    }
}

TEST(Cp932, BrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Cp932::ToUtf8("a\x81"), "a\xEF\xBF\xBD");
    EXPECT_EQ(Cp932::ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// The table conversion against iconv call by call: every one- and two-byte text (each byte
// alone, each lead byte before every byte, bad pairs, a lead byte at the end), and longer
// random texts in which lead bytes, bad bytes and separators meet.
TEST(Cp932, TableConversionGivesWhatIconvGives) {
    for (int first = 0; first < 256; ++first) {
        const std::string one(1, static_cast<char>(first));
        ASSERT_EQ(Cp932::ToUtf8(one), Cp932::ToUtf8ByIconv(one)) << first;
        for (int second = 0; second < 256; ++second) {
            const std::string two = one + static_cast<char>(second);
            ASSERT_EQ(Cp932::ToUtf8(two), Cp932::ToUtf8ByIconv(two)) << first << " " << second;
        }
    }
    const std::string bytes = "\x81\x82\x9F\xE0\xEF\xFC\xFD\xFF\x80\xA0\xDF\x40\x7F\x5C,\"a\0";
    std::mt19937 random(14);
    std::uniform_int_distribution<size_t> pick(0, bytes.size() - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 8. As 9 is odd, each length meets both sources: rounds 1 and 10
        // both make one byte, the first from anyByte, the second from bytes.
        std::string text(round % 9, ' ');
        for (char& c : text) {
            c = round % 2 == 0 ? bytes[pick(random)] : static_cast<char>(anyByte(random));
        }
        ASSERT_EQ(Cp932::ToUtf8(text), Cp932::ToUtf8ByIconv(text));
    }
}

TEST(Cp932, ConvertsIntoABufferOnlyWhatIsNotAscii) {
    std::string buffer = "old";
    const std::string ascii = "abc 123";
    const std::string_view same = Cp932::ToUtf8(ascii, buffer);
    // Equal addresses show that ASCII comes back as a view of the input, not a copy, so the input
    // must outlive the view.
    EXPECT_EQ(same.data(), ascii.data());
    EXPECT_EQ(Cp932::ToUtf8(Cp932::FromUtf8("換算表"), buffer), "換算表");
    EXPECT_EQ(buffer, "換算表");
    std::string out = "x";
    Cp932::AppendUtf8(out, Cp932::FromUtf8("ミルダ"));
    EXPECT_EQ(out, "xミルダ");
}

TEST(Cp932, LeadBytes) {
    EXPECT_TRUE(Cp932::IsLeadByte(0x81));
    EXPECT_TRUE(Cp932::IsLeadByte(0x9F));
    EXPECT_TRUE(Cp932::IsLeadByte(0xE0));
    EXPECT_TRUE(Cp932::IsLeadByte(0xFC));
    // The bytes just outside the two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC.
    EXPECT_FALSE(Cp932::IsLeadByte(0x80));
    EXPECT_FALSE(Cp932::IsLeadByte(0xA0));
    EXPECT_FALSE(Cp932::IsLeadByte(0xDF));
    EXPECT_FALSE(Cp932::IsLeadByte(','));
}

} // namespace
