// The pieces under the spreadsheet import: splitting a spreadsheet's CSV into rows and telling
// its encoding.
#include "datafile/import/CsvRows.h"
#include "datafile/import/SourceEncoding.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

using CoreTexts::Sjis;

struct RowsCase {
    const char* Name;
    std::string Text;
    std::vector<CsvRow> Rows;
};

class SplitCsvRowsTest : public ::testing::TestWithParam<RowsCase> {};

TEST_P(SplitCsvRowsTest, GivesTheRowsAndFieldsASpreadsheetMeant) {
    EXPECT_EQ(SplitCsvRows(GetParam().Text), GetParam().Rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCsvRowsTest,
    ::testing::Values(
        RowsCase{"Plain", "a,b,c", {{"a", "b", "c"}}},
        RowsCase{"EmptyFields", ",a,,", {{"", "a", "", ""}}},
        RowsCase{"BlanksKept", " a , b", {{" a ", " b"}}},
        RowsCase{"QuotedComma", "\"a,b\",c", {{"a,b", "c"}}},
        RowsCase{"DoubledQuote", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        RowsCase{"EmptyQuoted", "\"\",\"\"", {{"", ""}}},
        RowsCase{"LineEndInQuotes", "\"one\r\ntwo\",x\r\ny", {{"one\r\ntwo", "x"}, {"y"}}},
        RowsCase{"CrLfCrAndLf", "a\r\nb\rc\nd", {{"a"}, {"b"}, {"c"}, {"d"}}},
        RowsCase{"LastLineEndAddsNoRow", "a\r\n", {{"a"}}},
        RowsCase{"EmptyLineIsARow", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        RowsCase{"QuoteInsideAnUnquotedField", "a\"b,c", {{"a\"b", "c"}}},
        RowsCase{"TextAfterTheClosingQuote", "\"ab\"cd,e", {{"abcd", "e"}}},
        RowsCase{"Cp932SecondByteIsNoSeparator", Sjis("表,ソ"), {{Sjis("表"), Sjis("ソ")}}},
        RowsCase{"NoText", "", {}}),
    [](const ::testing::TestParamInfo<RowsCase>& param) { return std::string(param.param.Name); });

// A quoted cell that never closes would swallow every row after it: the split stops and names
// the row where the quote opened, counting a row that spans lines as one.
TEST(SplitCsvRows, RefusesAQuotedCellThatNeverClosesNamingItsRow) {
    const struct {
        std::string Text;
        const char* Message;
    } cases[] = {
        {"\"", "1 行目の引用符 (\") が閉じていません"},
        {"a,\"b", "1 行目の引用符 (\") が閉じていません"},
        {"a\r\n\"x\ny\",b\r\nc,\"d\r\ne\r\nf", "3 行目の引用符 (\") が閉じていません"},
        {"a\nb\nc\nd\n5,\"x\"\",y\n6,z\n", "5 行目の引用符 (\") が閉じていません"},
    };
    for (const auto& c : cases) {
        try {
            SplitCsvRows(c.Text);
            ADD_FAILURE() << c.Text;
        } catch (const MirdaError& error) {
            EXPECT_EQ(error.what(), Sjis(c.Message));
        }
    }
}

// The rows of a text read a few bytes at a time: every piece size puts a boundary inside each
// edge of the text (a CR LF, a doubled quote, a closing quote, a quoted line end, the two bytes
// of a CP932 character), and the rows must be those of the whole text read at once.
TEST(CsvRowStream, GivesTheSameRowsWhereverThePiecesEnd) {
    const std::string texts[] = {
        "a,b\r\nc,d\r\n",
        "\"say \"\"hi\"\"\",x\r\n\"\",\"\"\r\n",
        "\"one\r\ntwo\",x\r\ny\r\r\nz",
        "\"ab\"cd,e\n\"\"\"\"\n\"q\"",
        Sjis("表,ソ\r\n\"能\r\n十\",予\r\n"),
    };
    for (const std::string& text : texts) {
        const std::vector<CsvRow> whole = SplitCsvRows(text);
        for (size_t pieceSize = 1; pieceSize <= 4; ++pieceSize) {
            BytesInPieces source(text, pieceSize);
            CsvRowStream stream(source);
            std::vector<CsvRow> rows;
            for (CsvRow row; stream.Next(row);) {
                rows.push_back(row);
                EXPECT_EQ(stream.RowNumber(), rows.size());
            }
            EXPECT_EQ(rows, whole) << text << " in pieces of " << pieceSize;
        }
    }
}

TEST(CsvRowStream, PassesOverAByteOrderMarkSplitAcrossPiecesAndNamesTheUnclosedRow) {
    const std::string text = "\xEF\xBB\xBF" + std::string("a\r\nb,\"c\r\nd");
    for (size_t pieceSize = 1; pieceSize <= 4; ++pieceSize) {
        BytesInPieces source(text, pieceSize);
        CsvRowStream stream(source, 3);
        CsvRow row;
        ASSERT_TRUE(stream.Next(row));
        EXPECT_EQ(row, CsvRow{"a"}) << pieceSize;
        try {
            stream.Next(row);
            ADD_FAILURE() << pieceSize;
        } catch (const MirdaError& error) {
            EXPECT_EQ(error.what(), Sjis("2 行目の引用符 (\") が閉じていません"));
        }
    }
}

// The encoding told from pieces split anywhere, inside a byte-order mark, a UTF-8 sequence or
// a CP932 character whose second byte looks like ASCII (表 ends in a backslash byte), is the
// encoding of the whole.
TEST(SourceEncodingScan, TellsTheEncodingOfTheWholeWhereverThePiecesEnd) {
    const std::string cut = Sjis("番号").substr(0, 3);
    const struct {
        std::string Bytes;
        std::optional<SourceEncoding> Encoding;
    } cases[] = {
        {"\xEF\xBB\xBF" + std::string("番号,氏名\r\n"), SourceEncoding::Utf8WithBom},
        {"番号,𠮷田\r\n", SourceEncoding::Utf8},
        {Sjis("表,能力表\r\n十,ソ"), SourceEncoding::Cp932},
        {"ab,\xEF\xBB", std::nullopt},
        {cut + ",a", std::nullopt},
        {std::string("a,b\0c", 5), std::nullopt},
    };
    for (const auto& c : cases) {
        for (size_t pieceSize = 1; pieceSize <= 4; ++pieceSize) {
            SourceEncodingScan scan;
            for (size_t at = 0; at < c.Bytes.size(); at += pieceSize) {
                scan.Feed(std::string_view(c.Bytes).substr(at, pieceSize));
            }
            EXPECT_EQ(scan.Finish(), c.Encoding) << c.Bytes << " in pieces of " << pieceSize;
        }
    }
}

TEST(DetectSourceEncoding, TellsUtf8WithAndWithoutBomFromCp932) {
    const std::string utf8 = "番号,氏名";
    const auto plain = DetectSourceEncoding(utf8);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Encoding, SourceEncoding::Utf8);
    EXPECT_EQ(plain->Body, utf8);

    const std::string withBom = "\xEF\xBB\xBF" + utf8;
    const auto bom = DetectSourceEncoding(withBom);
    ASSERT_TRUE(bom);
    EXPECT_EQ(bom->Encoding, SourceEncoding::Utf8WithBom);
    EXPECT_EQ(bom->Body, utf8);

    const std::string cp932 = Sjis("番号,氏名,髙橋,①");
    const auto sjis = DetectSourceEncoding(cp932);
    ASSERT_TRUE(sjis);
    EXPECT_EQ(sjis->Encoding, SourceEncoding::Cp932);
    EXPECT_EQ(sjis->Body, cp932);

    const auto ascii = DetectSourceEncoding("a,b\r\n");
    ASSERT_TRUE(ascii);
    EXPECT_EQ(ascii->Encoding, SourceEncoding::Utf8);
}

TEST(DetectSourceEncoding, KnowsNoOtherEncoding) {
    const std::string utf16 = std::string("\xFF\xFE", 2) + std::string("a\0,\0b\0", 6);
    const std::string cut = Sjis("番号").substr(0, 3); // a lead byte without its second byte
    for (const std::string& bytes :
         {utf16, cut, std::string("\xA0\xFD\xFE\xFF"), std::string("\xEF\xBB\xBF\x82\xA0")}) {
        EXPECT_FALSE(DetectSourceEncoding(bytes)) << bytes;
    }
}

TEST(IsValidUtf8, RefusesOverlongFormsSurrogatesAndCutSequences) {
    EXPECT_TRUE(IsValidUtf8("a\xC3\xA9\xE3\x81\x82\xF0\xA0\xAE\xB7"));
    for (const char* bad : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                            "\xE3\x81", "\x80", "\xF5\x80\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bad)) << bad;
    }
}

} // namespace
