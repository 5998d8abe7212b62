/*
 * Checks that EncodeFieldList and DecodeFieldList undo each other, so that a list of texts
 * survives being written as one line. A table fixes the exact line for chosen lists, a nested
 * example puts one encoded list inside a field of another, and random lists then look for
 * combinations the table lacks.
 */
#include "text/FieldListEncoding.h"
#include "text/CoreTexts.h"
#include "text/FieldList.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using CoreTexts::Sjis;
using Texts = std::vector<std::string>;

struct EncodingCase {
    Texts texts;
    std::string line;
};

// A single empty text must be written as a quoted empty field, since an empty line already stands
// for a list without texts. Two empty texts need only the comma between them.
TEST(EncodeFieldList, WritesEachListAsTheRulesSayAndDecodesBack) {
    const std::vector<EncodingCase> cases{
        {{}, ""},
        {{""}, "\"\""},
        {{"", ""}, ","},
        {{"", "", ""}, ",,"},
        {{"a", "", "b"}, "a,,b"},
        {{"a", ""}, "a,"},
        {{"", "a"}, ",a"},
        {{"a b"}, "\"a b\""},
        {{" "}, "\" \""},
        {{"x,y", "z"}, "\"x,y\",z"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"\""}, "\"\"\"\""},
        {{"tab\there", "\x1f"}, "\"tab\there\",\"\x1f\""},
        {{"=", "a=b", "\x7f"}, "=,a=b,\x7f"},
        {{Sjis("山田 太郎")}, "\"" + Sjis("山田 太郎") + "\""},
        {{Sjis("山田　太郎")}, Sjis("山田　太郎")}, // a full-width space needs no quotes
        {{Sjis("ソ表能")}, Sjis("ソ表能")},         // second bytes 0x5C stay as they are
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(EncodeFieldList(c.texts), c.line);
        EXPECT_EQ(DecodeFieldList(EncodeFieldList(c.texts)), c.texts) << c.line;
    }
}

TEST(EncodeFieldList, NestsTheMemoExampleInAnExamineeField) {
    const std::string memo = EncodeFieldList({Sjis("遅刻"), Sjis("再検査 要")});
    EXPECT_EQ(memo, Sjis("遅刻,\"再検査 要\""));
    // The memo holds a comma, a blank and quotes, so as a field it is quoted once more and its own
    // quotes are doubled. The empty last text leaves just the closing comma.
    const std::string line = EncodeFieldList({"001", memo, ""});
    EXPECT_EQ(line, "001," + Sjis("\"遅刻,\"\"再検査 要\"\"\"") + ",");
    const Texts fields = DecodeFieldList(line);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[1], memo);
    EXPECT_EQ(DecodeFieldList(fields[1]), (Texts{Sjis("遅刻"), Sjis("再検査 要")}));
}

TEST(EncodeFieldList, RoundTripsRandomListsOfAwkwardTexts) {
    // Pieces that keep CP932 characters whole, some of them invalid (a lead byte before a
    // comma, a quote, a blank or 0xFF, or alone, so that a text may end in it).
    const std::vector<std::string> pieces{
        "",   ",",     "\"",       " ",        "\t",       "a",    "=",
        "\r", "'",     Sjis("あ"), Sjis("ソ"), Sjis("　"), "\"\"", ",,",
        "z9", "\x81,", "\x81\"",   "\x81 ",    "\x82\xFF", "\x81", "\xFC"};
    // The fixed seed makes each run draw the same lists, so a failing round can be repeated.
    std::mt19937 random(20030214);
    for (int round = 0; round < 3000; ++round) {
        // Gives 0 to 5 texts of 0 to 4 pieces each, so empty lists and empty texts occur too.
        Texts texts(random() % 6);
        for (std::string& text : texts) {
            for (unsigned k = random() % 5; k > 0; --k) {
                text += pieces[random() % pieces.size()];
            }
        }
        const std::string line = EncodeFieldList(texts);
        ASSERT_EQ(DecodeFieldList(line), texts) << "line: " << line;
    }
}

} // namespace
