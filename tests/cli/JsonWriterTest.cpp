/*
 * Compares the text that chained JsonWriter calls build with the JSON expected, spaces and line
 * breaks included. Where the writer offers a call for a whole array, a second writer builds the
 * same array item by item and the two texts must match, so the quick route cannot drift from the
 * plain one. The last case tests the escaping by itself through JsonQuoted, without a writer.
 */
#include "cli/JsonWriter.h"

#include "text/Cp932.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <vector>

namespace {

TEST(JsonWriter, NestsWithSeparators) {
    JsonWriter json;
    json.BeginObject().Key("a").BeginArray().Integer(1).Integer(-2).EndArray();
    json.Key("b").BeginObject().Key("c").Null().Key("d").Bool(true).EndObject();
    // The key after an empty array still needs its comma, though no item was written in between.
    json.Key("e").BeginArray().EndArray().Key("f").String("x").EndObject();
    EXPECT_EQ(json.Text(), R"({"a": [1, -2], "b": {"c": null, "d": true}, "e": [], "f": "x"})");
}

TEST(JsonWriter, PutsTheItemsOfALinedArrayOnLinesOfTheirOwn) {
    JsonWriter json;
    // Only the items of the lined array itself go on lines of their own: the object in it, and the
    // integers in that, stay on one line.
    json.BeginObject().Key("a").BeginLinedArray().BeginObject().Key("b").Integers(
        std::vector{1, 2});
    // An empty lined array closes as [] with no line break inside.
    json.EndObject().Integer(3).EndArray().Key("c").BeginLinedArray().EndArray().EndObject();
    EXPECT_EQ(json.Text(), "{\"a\": [\n    {\"b\": [1, 2]},\n    3\n], \"c\": []}");
}

TEST(JsonWriter, WritesIntegersToTheirLimits) {
    JsonWriter json;
    // The values stand on both sides of a change in digit count (9 and 10, 99 and 100, 999 and
    // 1000). The minimum has no positive counterpart in int64_t, so negating it before writing the
    // digits would overflow.
    json.Integers(std::vector<int64_t>{0, 7, 9, 10, -1, -10, 99, 100, 999, 1000, 1234567890,
                                       std::numeric_limits<int64_t>::max(),
                                       std::numeric_limits<int64_t>::min()});
    EXPECT_EQ(json.Text(), "[0, 7, 9, 10, -1, -10, 99, 100, 999, 1000, 1234567890, "
                           "9223372036854775807, -9223372036854775808]");
}

// The array of integers in one go is what its items one by one make, wherever it stands.
TEST(JsonWriter, WritesAnArrayOfIntegersAsItemByItem) {
    const std::vector<std::vector<int>> arrays{{}, {5}, {-3, 100, 2}};
    JsonWriter whole;
    JsonWriter items;
    for (JsonWriter* json : {&whole, &items}) {
        json->BeginLinedArray();
    }
    for (const std::vector<int>& numbers : arrays) {
        whole.Integers(numbers).BeginObject().Key("k").Integers(numbers).EndObject();
        // Round 0 writes the bare array and round 1 the same array as the value of "k", matching
        // the two Integers calls above. The object opened in round 1 is closed after the loop.
        for (int round = 0; round < 2; ++round) {
            if (round == 1) {
                items.BeginObject().Key("k");
            }
            items.BeginArray();
            for (int number : numbers) {
                items.Integer(number);
            }
            items.EndArray();
        }
        items.EndObject();
    }
    EXPECT_EQ(whole.EndArray().Text(), items.EndArray().Text());
    // Equal texts could still be wrong in the same way, so one stretch is checked literally too.
    EXPECT_NE(whole.Text().find("[-3, 100, 2],\n    {\"k\": [-3, 100, 2]}"), std::string::npos)
        << whole.Text();
}

// A CP932 text comes out as its UTF-8 conversion would: ASCII with escapes, Japanese, bad bytes,
// and a non-ASCII byte after an escape (which the ASCII path must give up cleanly).
TEST(JsonWriter, WritesCp932TextsAsTheirUtf8) {
    // "x\x81" ends in a lead byte without its second byte. In the last text 300 control characters
    // grow to six characters apiece, 1800 in all, before the non-ASCII byte comes.
    const std::vector<std::string> texts{"",
                                         "123",
                                         "a\"b\\c\n",
                                         Cp932::FromUtf8("山田翔"),
                                         "\t" + Cp932::FromUtf8("換算表") + "\"",
                                         "x\x81",
                                         "\x80\xFF\xA0",
                                         std::string(300, '\x1F') + "\xB1"};
    JsonWriter cp932;
    JsonWriter utf8;
    cp932.Cp932Strings(texts);
    utf8.BeginArray();
    for (const std::string& text : texts) {
        utf8.String(Cp932::ToUtf8(text));
    }
    utf8.EndArray();
    EXPECT_EQ(cp932.Text(), utf8.Text());
    EXPECT_NE(cp932.Text().find("\"山田翔\""), std::string::npos) << cp932.Text();
}

TEST(JsonWriter, EscapesStrings) {
    struct Case {
        std::string utf8;
        std::string json;
    };
    // A bad sequence gives one U+FFFD per byte here: two for the cut-off E6 8F and the overlong C0
    // AF, three for the surrogate ED A0 80. The literals are split before "b" because it would
    // otherwise be read as a further hex digit of the escape.
    for (const Case& c : {Case{"a\"b\\c", R"("a\"b\\c")"}, Case{"\r\n\t", R"("\r\n\t")"},
                          Case{std::string("\0\x1F\x7F", 3), "\"\\u0000\\u001f\x7F\""},
                          Case{"換算表", "\"換算表\""}, Case{"/", "\"/\""},
                          Case{"a\xFF"
                               "b",
                               "\"a\xEF\xBF\xBD"
                               "b\""},
                          Case{"\xE6\x8F", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                          Case{"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
                          Case{"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
                          Case{"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""}}) {
        EXPECT_EQ(JsonQuoted(c.utf8), c.json);
    }
}

} // namespace
