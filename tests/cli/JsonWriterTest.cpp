#include "JsonWriter.h"

#include <gtest/gtest.h>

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
