// Exports made for spreadsheets: texts that a spreadsheet would run as formulas are guarded in
// every CSV export and come back whole through import; workbooks; classes side by side.
#include "ExamineeFixture.h"
#include "SummaryClassFixture.h"
#include "TempFolder.h"
#include "datafile/class/AptitudeExport.h"
#include "datafile/class/ClassComparison.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/import/SpreadsheetImport.h"
#include "datafile/io/FileWriteError.h"
#include "datafile/sheets/CsvCells.h"
#include "datafile/sheets/XlsxWorkbook.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

namespace {

using CoreTexts::Sjis;

// Names that begin with each guarded character, half- and full-width, and two that need no
// guard but look close to it.
struct GuardCase {
    const char* Utf8;
    bool Guarded;
};
const std::vector<GuardCase> GuardCases{
    {"=1+1", true},     {"+81 3", true},       {"-5", true},       {"@SUM(A1)", true},
    {"\tタブ", true},   {"\r改行", true},      {"\n改行", true},   {"＝ＨＹＰＥＲＬＩＮＫ", true},
    {"＋プラス", true}, {"－マイナス", true},  {"＠アット", true}, {"'=1+1", true},
    {"''＠x", true},    {"山田　花子", false}, {"'quoted", false}, {"a=b", false},
    {"ー長音", false},  {"", false},           {"'", false},       {"　=全角空白", false},
};

TEST(FormulaGuard, GuardsEachFormulaStartAndUndoesOnlyItsOwnGuard) {
    for (const GuardCase& c : GuardCases) {
        const std::string text = Sjis(c.Utf8);
        const std::string guarded = GuardedText(text);
        EXPECT_EQ(guarded, c.Guarded ? "'" + text : text) << c.Utf8;
        EXPECT_EQ(WithoutFormulaGuard(guarded), text) << c.Utf8;
        EXPECT_EQ(GuardedText(text, TextCells::Raw), text) << c.Utf8;
    }
    EXPECT_EQ(CsvText(Sjis("=A1,B1"), TextCells::Guarded), "\"'=A1,B1\"");
    EXPECT_EQ(CsvText("=x\"y", TextCells::Guarded), "\"'=x\"\"y\"");
}

// The export of a class whose numbers and names begin like formulas, and scores below zero.
class GuardedExport : public ::testing::Test {
protected:
    void SetUp() override {
        table_ = std::make_unique<ConversionTable>();
        table_->Cells[static_cast<size_t>(SectionTable[3].FirstCell)] = -5; // Q for raw 0
        // Not a name with a line break: no field of a data file holds one.
        for (size_t k = 0; k < GuardCases.size(); ++k) {
            const std::string name = GuardCases[k].Utf8;
            if (!name.empty() && name.find_first_of("\r\n") == std::string::npos) {
                lines_.push_back(ExamineeLineOf(k % 2 == 0 ? "-" + std::to_string(k) : "0012",
                                                Sjis(GuardCases[k].Utf8), "A", {}));
            }
        }
    }
    std::vector<std::string> Export(TextCells cells) {
        ExamineeScorer scorer(*table_);
        return BuildExportLines(lines_, scorer, cells);
    }
    std::unique_ptr<ConversionTable> table_;
    std::vector<std::string> lines_;
};

TEST_F(GuardedExport, TextsAreGuardedScoresStayNumbersAndRawWritesThemAsTheyStand) {
    const std::vector<std::string> guarded = Export(TextCells::Guarded);
    const std::vector<std::string> raw = Export(TextCells::Raw);
    ASSERT_EQ(guarded.size(), lines_.size() + 1);
    for (size_t k = 0; k < lines_.size(); ++k) {
        const ExamineeRecord examinee = ReadExamineeLine(lines_[k]);
        const std::string scores = ",0,0,0,-5,0,0,0,0,0";
        EXPECT_EQ(guarded[k + 1], CsvText(GuardedText(examinee.Number), TextCells::Raw) + "," +
                                      CsvText(GuardedText(examinee.Name), TextCells::Raw) + scores);
        EXPECT_EQ(raw[k + 1], CsvText(examinee.Number, TextCells::Raw) + "," +
                                  CsvText(examinee.Name, TextCells::Raw) + scores);
    }
    EXPECT_EQ(guarded[1].substr(0, 5), "'-0,'");
}

TEST_F(GuardedExport, ImportOfTheExportGivesTheNumbersAndNamesBack) {
    std::string bytes;
    for (const std::string& line : Export(TextCells::Guarded)) {
        bytes += line + "\r\n";
    }
    const ImportResult result = ImportSpreadsheet(bytes, ImportOptions{});
    ASSERT_EQ(result.Content.ExamineeLines.size(), lines_.size());
    for (size_t k = 0; k < lines_.size(); ++k) {
        const ExamineeRecord original = ReadExamineeLine(lines_[k]);
        const ExamineeRecord imported = ReadExamineeLine(result.Content.ExamineeLines[k]);
        EXPECT_EQ(imported.Number, original.Number);
        EXPECT_EQ(imported.Name, original.Name) << k;
    }
}

TEST(SummaryCsv, GuardsGroupNamesAndTheComparisonGuardsFileNamesAndHeaders) {
    ClassSummary summary;
    summary.Groups[0].Name = Sjis("=HYPERLINK(\"http://example.invalid\")");
    summary.Groups[1].Name = Sjis("＠事務");
    const std::vector<std::string> guarded = BuildSummaryCsvLines(summary);
    EXPECT_EQ(guarded[11], "1,\"'=HYPERLINK(\"\"http://example.invalid\"\")\",0,0,0");
    EXPECT_EQ(guarded[12], "2," + Sjis("'＠事務") + ",0,0,0");
    EXPECT_EQ(BuildSummaryCsvLines(summary, TextCells::Raw)[12], "2," + Sjis("＠事務") + ",0,0,0");

    const std::vector<std::string> lines;
    ExamineeFileHeader header;
    header.TargetGroup = Sjis("－組");
    header.Scorer = "+x";
    TempFolder folder;
    WriteSummaryTables(folder.FolderWithSlash());
    const ClassComparison comparison =
        CompareClasses({{Sjis("=cmd.csv"), header, lines}}, std::nullopt, folder.FolderWithSlash());
    const std::vector<std::string> csv = BuildComparisonCsvLines(comparison);
    EXPECT_EQ(csv[0], Sjis("ファイル,'=cmd.csv,実施日,1899/12/30,対象者,'－組,採点者,'+x,換算表,"));
    EXPECT_NE(std::find(csv.begin(), csv.end(), Sjis("'=cmd.csv,,Ｇ,0,,,0,0,0,0,0,0")), csv.end());
}

// The summary of each class as a run on its file alone gives it, and of all as a run on the
// files one after another.
TEST(ClassComparison, EachClassAsAloneAndAllAsTheFilesConcatenated) {
    TempFolder folder;
    WriteSummaryTables(folder.FolderWithSlash());
    const std::vector<std::string> all = SummaryClassLines();
    const std::vector<std::vector<std::string>> parts{
        {all[5], all[0]}, {all[1], all[6], all[2]}, {all[3], all[4], all[7]}};
    std::vector<ClassSource> sources;
    for (const auto& part : parts) {
        sources.push_back({"x", {}, part});
    }
    const ClassComparison comparison =
        CompareClasses(sources, std::nullopt, folder.FolderWithSlash());
    const auto summaryOf = [&](const std::vector<std::string>& lines) {
        return BuildSummaryCsvLines(
            SummarizeExamineeLines(lines, std::nullopt, folder.FolderWithSlash()));
    };
    ASSERT_EQ(comparison.Classes.size(), 3u);
    for (size_t k = 0; k < parts.size(); ++k) {
        EXPECT_EQ(BuildSummaryCsvLines(comparison.Classes[k].Summary), summaryOf(parts[k])) << k;
    }
    std::vector<std::string> concatenated;
    for (const auto& part : parts) {
        concatenated.insert(concatenated.end(), part.begin(), part.end());
    }
    EXPECT_EQ(BuildSummaryCsvLines(comparison.All.Summary), summaryOf(concatenated));
    EXPECT_EQ(comparison.All.Summary.Skipped, 1);
    EXPECT_EQ(comparison.Classes[0].Tables, Sjis("中学生用・高校以上用"));
    EXPECT_EQ(comparison.Classes[1].Tables, Sjis("高校以上用"));
    EXPECT_TRUE(comparison.TablesDiffer);
    EXPECT_FALSE(CompareClasses({sources[1], sources[2]}, std::nullopt, folder.FolderWithSlash())
                     .TablesDiffer);
    EXPECT_FALSE(
        CompareClasses(sources, folder.Path("MirdaA.dat"), folder.FolderWithSlash()).TablesDiffer);
}

TEST(XlsxWorkbook, AFailedWriteLeavesThePreviousFileAndNoTemporaryFolder) {
    TempFolder folder;
    const Path target = folder.Path("ブック.xlsx");
    WriteBytes(target, "previous");
    ASSERT_EQ(setenv("TMPDIR", folder.Path("作業").CStr(), 1), 0);
    SheetTable sheet;
    sheet.Rows.push_back({SheetCell::Of("x")});
    EXPECT_THROW(WriteXlsxWorkbook(target, {sheet}), FileWriteError); // no such TMPDIR
    ASSERT_EQ(mkdir(folder.Path("作業").CStr(), 0700), 0);
    EXPECT_THROW(WriteXlsxWorkbook(folder.Path("無い/ブック.xlsx"), {sheet}), FileWriteError);
    EXPECT_EQ(ReadBytes(target), "previous");
    WriteXlsxWorkbook(target, {sheet, sheet});
    EXPECT_EQ(ReadBytes(target).substr(0, 2), "PK");
    unsetenv("TMPDIR");
    DIR* work = opendir(folder.Path("作業").CStr());
    ASSERT_NE(work, nullptr);
    int entries = 0;
    while (readdir(work) != nullptr) {
        ++entries;
    }
    closedir(work);
    EXPECT_EQ(entries, 2); // "." and ".." alone
}

} // namespace
