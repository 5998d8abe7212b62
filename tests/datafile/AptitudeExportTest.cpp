/*
 * Checks the export of aptitude scores as CSV lines, as a file and as a workbook sheet. Most cases
 * score their examinees through NumberedTable, whose cells tell their own section and raw score,
 * so that an expected sum can be worked out by hand. ExportWith builds the lines with a fresh
 * ExamineeScorer per call. Where the same examinees can be exported along two routes, from lines
 * or from the file's text, as lines or as a sheet, both are run and must agree.
 */
#include "datafile/class/AptitudeExport.h"
#include "ExamineeFixture.h"
#include "TempFolder.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/format/ExamineeLine.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using CoreTexts::Sjis;

// Every cell of section s for raw score r holds (s + 1) * 1000 + r, so a sum shows which
// sections and raw scores went into it.
std::unique_ptr<ConversionTable> NumberedTable() {
    auto table = std::make_unique<ConversionTable>();
    for (size_t s = 0; s < SectionTable.size(); ++s) {
        for (int raw = 0; raw <= SectionTable[s].HighestRaw; ++raw) {
            // Raw 3 in the first section (s = 0) gives 1003, and raw 4 in the second 2004. The
            // cells of a section lie in a row from FirstCell, up to and including HighestRaw.
            table->Cells[static_cast<size_t>(SectionTable[s].FirstCell + raw)] =
                static_cast<int32_t>((s + 1) * 1000 + static_cast<size_t>(raw));
        }
    }
    return table;
}

// The export lines with every examinee scored through `table`.
std::vector<std::string> ExportWith(const std::vector<std::string>& lines,
                                    const ConversionTable& table,
                                    TextCells cells = TextCells::Guarded) {
    ExamineeScorer scorer(table);
    return BuildExportLines(lines, scorer, cells);
}

// G, V, N, Q, S, P, K, F and M when the raw scores are 0 throughout, which is how empty ones
// count. K adds the cells of sections 1 and 2, 1000 + 2000 = 3000; Q has section 4 alone.
const std::string AllEmptyScores = ",33000,20000,21000,4000,16000,8000,3000,35000,31000";

TEST(BuildExportLines, WritesTheHeaderAloneForAFileWithoutExaminees) {
    const auto table = NumberedTable();
    EXPECT_EQ(ExportWith({}, *table),
              std::vector<std::string>{Sjis("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ")});
}

TEST(BuildExportLines, SumsTheConvertedScoresOfEachAptitudeWithoutAdjustment) {
    const auto table = NumberedTable();
    // Tests 1 to 11 get raw 3 to 13; apparatus 1 trials 1+2+3, apparatus 2 trials 4+5+6, then
    // 16, 17.
    const std::vector<std::string> raw{"3",  "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                       "13", "1", "2", "3", "4", "5", "6", "16", "17"};
    std::vector<std::string> beyond(19);
    beyond[0] = "200"; // beyond the 180 of test 1: contributes nothing to K
    // Text that is not a number counts like an empty score, so this examinee gets AllEmptyScores.
    std::vector<std::string> words(19, "abc");
    const std::vector<std::string> lines =
        ExportWith({ExamineeLineOf("001", "a", "A", raw), ExamineeLineOf("002", "b", "A", {}),
                    ExamineeLineOf("003", "c", "A", beyond), ExamineeLineOf("004", "d", "A", words),
                    "005,x,x,x,x,short"},
                   *table);
    // The header and five examinees: a record that is too short is exported too, not dropped.
    ASSERT_EQ(lines.size(), 6u);
    // K is 1003 + 2004 = 3007, from raw 3 and 4. M ends in 21, the trials (1+2+3) + (4+5+6), and F
    // in 33, from 16 + 17.
    EXPECT_EQ(lines[1], "001,a,33036,20022,21022,4006,16019,8012,3007,35033,31021");
    EXPECT_EQ(lines[2], "002,b" + AllEmptyScores);
    // K loses the 1000 of section 1 and keeps the 2000 of section 2. A score beyond the range is
    // not the same as raw 0, which would have left K at 3000.
    EXPECT_EQ(lines[3], "003,c,33000,20000,21000,4000,16000,8000,2000,35000,31000");
    EXPECT_EQ(lines[4], "004,d" + AllEmptyScores);
    // The name is the sixth field. The scores missing after it count as empty.
    EXPECT_EQ(lines[5], "005,short" + AllEmptyScores);
}

// The examinees choose tables C and A, yet both lines must show the scores of the one table given
// to the scorer.
TEST(BuildExportLines, UsesTheGivenTableWhateverTheExamineesOwnChoiceAndWritesNegatives) {
    auto table = NumberedTable();
    table->Cells[static_cast<size_t>(SectionTable[3].FirstCell)] = -5; // Q for raw 0
    const std::vector<std::string> lines =
        ExportWith({ExamineeLineOf("1", "a", "C", {}), ExamineeLineOf("2", "b", "A", {})}, *table);
    EXPECT_EQ(lines[1], "1,a,33000,20000,21000,-5,16000,8000,3000,35000,31000");
    EXPECT_EQ(lines[2], "2,b,33000,20000,21000,-5,16000,8000,3000,35000,31000");
}

TEST(BuildExportLines, QuotesANumberOrNameOnlyWhenItWouldShiftTheColumns) {
    const auto table = NumberedTable();
    const std::vector<std::string> lines =
        ExportWith({ExamineeLineOf(" 1", Sjis("山田 太郎"), "A", {}),
                    ExamineeLineOf("1,2", "say \"hi\"", "A", {}),
                    ExamineeLineOf(Sjis("ソ"), Sjis("山田　花子"), "A", {})},
                   *table);
    // Neither a leading space nor a space within the name calls for quotes.
    EXPECT_EQ(lines[1], " 1," + Sjis("山田 太郎") + AllEmptyScores);
    // A comma or a quotation mark does, and a mark inside the field is doubled.
    EXPECT_EQ(lines[2], "\"1,2\",\"say \"\"hi\"\"\"" + AllEmptyScores);
    // The second byte of ソ in CP932 is 0x5C, the code of the backslash, and it must pass through
    // unchanged.
    EXPECT_EQ(lines[3], Sjis("ソ,山田　花子") + AllEmptyScores);
}

TEST(WriteExportFile, WritesCrLfLinesAndReportsATargetItCannotCreate) {
    TempFolder folder;
    const auto table = NumberedTable();
    const Path path = folder.Path("out.csv");
    WriteExportFile(path, ExportWith({ExamineeLineOf("9", "z", "A", {})}, *table));
    EXPECT_EQ(ReadBytes(path),
              Sjis("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ") + "\r\n9,z" + AllEmptyScores + "\r\n");
    // The folder "no" does not exist, so the file cannot be created.
    const Path missing = folder.Path("no/out.csv");
    try {
        WriteExportFile(missing, {"x"});
        FAIL() << "no error";
    } catch (const MirdaError& error) {
        // The message is CP932, so the expected text is converted from UTF-8 as a whole, path
        // included.
        EXPECT_EQ(std::string(error.what()),
                  Sjis(("ファイル " + missing.Bytes() + " を作成できません").c_str()));
    }
}

TEST(WriteExportFile, FromTheFileTextWritesTheBytesOfTheLinesBuiltFromItsExaminees) {
    TempFolder folder;
    const auto table = NumberedTable();
    const std::vector<std::string> examinees{
        ExamineeLineOf("001", Sjis("山田 太郎"), "A", {"3", "", "12"}),
        ExamineeLineOf("1,2", "say \"hi\"", "C", {}), ExamineeLineOf("", "", "A", {"-4"})};
    // Five lines stand before the first examinee: the DataVar line, three with the date and the
    // names, and the titles.
    std::string text =
        "DataVar=1\r\n" + Sjis("実施日=2003/02/14\r\n対象者=\r\n採点者=\r\n") + "titles\r\n";
    for (const std::string& line : examinees) {
        text += line + "\r\n";
    }
    // The content comes from the string; no file in.csv is written here.
    const ExamineeFileText file(text, Path("in.csv"));
    ASSERT_FALSE(file.Rejection());
    const Path streamed = folder.Path("流した.csv");
    const Path built = folder.Path("組んだ.csv");
    ExamineeScorer scorer(*table);
    WriteExportFile(streamed, file, scorer);
    WriteExportFile(built, ExportWith(examinees, *table));
    EXPECT_EQ(ReadBytes(streamed), ReadBytes(built));
    // Equal files could both have lost the quoting, so it is checked literally as well.
    EXPECT_NE(ReadBytes(streamed).find("\"1,2\",\"say \"\"hi\"\"\""), std::string::npos);
}

// A mixed class through the tables of a folder: the lines and the workbook sheet give each
// examinee the scores of its own 換算表's table (Q is -3 with MirdaA.dat, 7 with MirdaC.dat).
TEST(BuildExportSheet, ScoresEachExamineeOfAMixedClassWithItsOwnTableAsTheLinesDo) {
    TempFolder folder;
    // The file has a single cell, raw 0 of Q. The other aptitudes come out as 0 in the lines
    // expected below.
    WriteBytes(folder.Path("MirdaA.dat"), "T04Q\n0,-3\n");
    WriteBytes(folder.Path("MirdaC.dat"), "T04Q\n0,7\n");
    // Goes from A to C, repeats C, and returns to A, so a scorer that held on to the previous
    // examinee's table would give a wrong Q.
    const std::vector<std::string> tables{"A", "C", "C", "A", "C"};
    std::vector<std::string> examinees;
    for (const std::string& table : tables) {
        examinees.push_back(ExamineeLineOf("1", "a", table.c_str(), {}));
    }
    // No table is given (nullopt), so the examinees' own choices count. Each route gets its own
    // scorer and thus cannot profit from what the other has loaded.
    ExamineeScorer byLines(std::nullopt, TableItemsUsed(examinees), folder.FolderWithSlash());
    ExamineeScorer bySheet(std::nullopt, TableItemsUsed(examinees), folder.FolderWithSlash());
    const std::vector<std::string> lines = BuildExportLines(examinees, byLines);
    const SheetTable sheet = BuildExportSheet(examinees, bySheet);
    ASSERT_EQ(lines.size(), tables.size() + 1);
    ASSERT_EQ(sheet.Rows.size(), tables.size() + 1);
    for (size_t k = 0; k < tables.size(); ++k) {
        const int32_t q = tables[k] == "A" ? -3 : 7;
        EXPECT_EQ(lines[k + 1], "1,a,0,0,0," + std::to_string(q) + ",0,0,0,0,0") << k;
        // Row 0 is the header, and column 5 is Q as in the lines.
        EXPECT_EQ(sheet.Rows[k + 1][5].Scaled, q) << k;
    }
}

} // namespace
