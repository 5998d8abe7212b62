#include "text/FieldList.h"
#include "../scoring/Sjis.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
    std::string line;
    Fields fields;
};

void PrintTo(const SplitCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.line);
}

class FieldSplitRule : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FieldSplitRule, SplitsLineIntoFields) {
    EXPECT_EQ(DecodeFieldList(GetParam().line), GetParam().fields);
}

// One field picked out of the line is the field the whole split gives, or empty past the last.
TEST_P(FieldSplitRule, PicksOneFieldAsTheWholeSplitGivesIt) {
    const Fields& fields = GetParam().fields;
    std::string scratch;
    for (size_t index = 0; index <= fields.size(); ++index) {
        const std::string expected = index < fields.size() ? fields[index] : "";
        EXPECT_EQ(DecodeFieldAt(GetParam().line, index, scratch), expected) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TableAndExamineeLines, FieldSplitRule,
    ::testing::Values(
        // Table lines: comma, comma and blank, and blank alone all separate.
        SplitCase{"5,60", {"5", "60"}}, SplitCase{"5, 60", {"5", "60"}},
        SplitCase{"5 60", {"5", "60"}}, SplitCase{"5,60,70", {"5", "60", "70"}},
        SplitCase{",5", {"", "5"}}, SplitCase{"a,,b", {"a", "", "b"}}, SplitCase{"a,", {"a", ""}},
        SplitCase{"a, ", {"a"}}, SplitCase{"a b", {"a", "b"}}, SplitCase{"a\tb", {"a", "b"}},
        SplitCase{"\"ab\"cd", {"ab", "cd"}}, SplitCase{"", {}}, SplitCase{" \t\x01 ", {}},
        SplitCase{",", {"", ""}}, SplitCase{", ", {""}}, SplitCase{"  a  ,  b  ", {"a", "b"}},
        SplitCase{"\"\"", {""}}, SplitCase{"\"a\"\"b\"", {"a\"b"}},
        SplitCase{"\"a,b\",c", {"a,b", "c"}}, SplitCase{"\"\",\"\"", {"", ""}},
        // A quote that is never closed runs to the end of the line.
        SplitCase{"\"abc", {"abc"}}, SplitCase{"\"abc,def", {"abc,def"}},
        SplitCase{"3,\"x\"\"", {"3", "x\""}},
        // A NUL byte ends the text.
        SplitCase{std::string("a,b\0,c", 6), {"a", "b"}},
        // Double-byte characters are stepped over whole, also a broken one at the end.
        SplitCase{Sjis("3,\"製造, 加工\",1"), {"3", Sjis("製造, 加工"), "1"}},
        SplitCase{Sjis("表,能"), {Sjis("表"), Sjis("能")}},
        SplitCase{Sjis("山田　太郎"), {Sjis("山田　太郎")}}, SplitCase{"a,\x81", {"a", "\x81"}},
        SplitCase{"\"\x81", {"\x81"}},
        // A lead byte never takes a separator, a quote or a blank as its second byte.
        SplitCase{"\x81,b", {"\x81", "b"}}, SplitCase{"\"\x81\",b", {"\x81", "b"}},
        SplitCase{"\"\x81\"\"\",b", {"\x81\"", "b"}}, SplitCase{"\xE0 b", {"\xE0", "b"}},
        SplitCase{"\x81\x40,b", {"\x81\x40", "b"}},
        // Long fields, scanned a word at a time, with separators at every place in a word.
        SplitCase{Sjis("0123456789,山田　太郎さん\t\tabcdefghijk ,,x\"12345678\""),
                  {"0123456789", Sjis("山田　太郎さん"), "abcdefghijk", "", "x\"12345678\""}},
        SplitCase{"\"abcdefghij\"\"klmnopqrst\"\"\",\"uvwxyz0123456789",
                  {"abcdefghij\"klmnopqrst\"", "uvwxyz0123456789"}},
        SplitCase{std::string("abcdefghijkl,mnopqrstu\0vw,xyz", 29), {"abcdefghijkl", "mnopqrstu"}},
        SplitCase{std::string("\"abcdefghijklmno\0pq\",r", 22), {"abcdefghijklmno"}},
        SplitCase{std::string("abcdefghijklmno,\0", 17), {"abcdefghijklmno", ""}}));

TEST(FieldSplitRule, NestedMemoDecodesInTwoSteps) {
    // A memo of two lines, the second with a blank, held in one field of an examinee line.
    const std::string line = Sjis("1,\"遅刻,\"\"再検査 要\"\"\",x");
    const Fields fields = DecodeFieldList(line);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], Sjis("遅刻,\"再検査 要\""));
    EXPECT_EQ(DecodeFieldList(fields[1]), (Fields{Sjis("遅刻"), Sjis("再検査 要")}));
}

TEST(DecodeFieldViews, GivesTheFieldsOfDecodeFieldListAsViewsUpToTheLimit) {
    const std::string line = "a, \"b,c\" ,\"say \"\"hi\"\"\",\"open";
    std::string scratch = "left over";
    std::string_view views[3];
    EXPECT_EQ(DecodeFieldViews(line, scratch, views, 3), 4u); // every field counted
    EXPECT_EQ(Fields(views, views + 3), (Fields{"a", "b,c", "say \"hi\""}));
    // Plain and quoted fields stay in the line; only the undone quotes live in the scratch.
    EXPECT_EQ(views[1].data(), line.data() + 4);
    EXPECT_EQ(views[2].data(), scratch.data());
    std::string_view all[8];
    const size_t count = DecodeFieldViews(line, scratch, all, 8);
    EXPECT_EQ(Fields(all, all + count), DecodeFieldList(line));
}

} // namespace
