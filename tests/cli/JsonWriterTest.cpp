#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <vector>

namespace {

TEST(JsonWriter, NestsWithSeparators) {
    JsonWriter json;
    json.BeginObject().Key("a").BeginArray().Integer(1).Integer(-2).EndArray();
    json.Key("b").BeginObject().Key("c").Null().Key("d").Bool(true).EndObject();
    json.Key("e").BeginArray().EndArray().Key("f").String("x").EndObject();
    EXPECT_EQ(json.Text(), R"({"a": [1, -2], "b": {"c": null, "d": true}, "e": [], "f": "x"})");
}

TEST(JsonWriter, PutsTheItemsOfALinedArrayOnLinesOfTheirOwn) {
    JsonWriter json;
    json.BeginObject().Key("a").BeginLinedArray().BeginObject().Key("b").Integers(
        std::vector{1, 2});
    json.EndObject().Integer(3).EndArray().Key("c").BeginLinedArray().EndArray().EndObject();
    EXPECT_EQ(json.Text(), "{\"a\": [\n    {\"b\": [1, 2]},\n    3\n], \"c\": []}");
}

TEST(JsonWriter, WritesIntegersToTheirLimits) {
    JsonWriter json;
    json.Integers(std::vector<int64_t>{0, 7, 9, 10, -1, -10, 99, 100, 1234567890,
                                       std::numeric_limits<int64_t>::max(),
                                       std::numeric_limits<int64_t>::min()});
    EXPECT_EQ(json.Text(), "[0, 7, 9, 10, -1, -10, 99, 100, 1234567890, 9223372036854775807, "
                           "-9223372036854775808]");
}

// The arrays of integers and of strings in one go are what their items one by one make,
// wherever they stand.
TEST(JsonWriter, WritesArraysInOneGoAsItemByItem) {
    const std::vector<std::vector<int>> numberArrays{{}, {5}, {-3, 100, 2}};
    const std::vector<std::vector<std::string>> textArrays{{}, {""}, {"a\"b", "換算", "\xFF\n"}};
    JsonWriter whole;
    JsonWriter items;
    for (JsonWriter* json : {&whole, &items}) {
        json->BeginLinedArray();
    }
    for (size_t k = 0; k < numberArrays.size(); ++k) {
        whole.Integers(numberArrays[k]).BeginObject().Key("k").Strings(textArrays[k]).EndObject();
        items.BeginArray();
        for (int number : numberArrays[k]) {
            items.Integer(number);
        }
        items.EndArray().BeginObject().Key("k").BeginArray();
        for (const std::string& text : textArrays[k]) {
            items.String(text);
        }
        items.EndArray().EndObject();
    }
    EXPECT_EQ(whole.EndArray().Text(), items.EndArray().Text());
    EXPECT_NE(whole.Text().find(
                  "[-3, 100, 2],\n    {\"k\": [\"a\\\"b\", \"換算\", \"\xEF\xBF\xBD\\n\"]}"),
              std::string::npos)
        << whole.Text();
}

// What goes out piece by piece, through a buffer that grows and is reused, is the same text.
TEST(JsonWriter, FlushesPieceByPieceKeepingTheNesting) {
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    const std::string longText(1000, '\t');
    JsonWriter json;
    json.BeginObject().Key("a").BeginLinedArray();
    std::string expected = "{\"a\": [";
    for (int k = 0; k < 3; ++k) {
        json.String(longText).Integer(k);
        json.FlushTo(out);
        EXPECT_EQ(json.Size(), 0U);
        for (int i = 0; i < 1000; ++i) {
            expected += i == 0 ? (k == 0 ? "\n    \"" : ",\n    \"") : "";
            expected += "\\t";
        }
        expected += "\",\n    " + std::to_string(k);
    }
    json.EndArray().EndObject();
    json.FlushTo(out);
    expected += "\n]}";
    std::string written(expected.size() + 1, '\0');
    std::rewind(out);
    written.resize(std::fread(written.data(), 1, written.size(), out));
    std::fclose(out);
    EXPECT_EQ(written, expected);
}

TEST(JsonWriter, EscapesStrings) {
    struct Case {
        std::string utf8;
        std::string json;
    };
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
