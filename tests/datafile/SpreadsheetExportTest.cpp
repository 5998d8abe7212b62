// Exports made for spreadsheets: texts that a spreadsheet would run as formulas are guarded in
// every CSV export and come back whole through import; workbooks; classes side by side.
#include "ExamineeFixture.h"
#include "SummaryClassFixture.h"
#include "TempFolder.h"
#include "WorkbookFacts.h"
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
    // UTF-8 as typed here; the tests convert it with Sjis before handing it to the code they
    // check.
    const char* Utf8;
    bool Guarded;
};
// The apostrophe cases mark the edge of the rule. "'=1+1" already looks guarded, so it must get a
// second apostrophe; otherwise taking the guard off would turn it into "=1+1". "'quoted" and a
// lone "'" need none, because what follows the apostrophe starts no formula. "ー長音" begins with the
// long-vowel mark, not a minus sign, and the last case with a full-width blank.
const std::vector<GuardCase> GuardCases{
    {"=1+1", true},     {"+81 3", true},       {"-5", true},       {"@SUM(A1)", true},
    {"\tタブ", true},   {"\r改行", true},      {"\n改行", true},   {"＝ＨＹＰＥＲＬＩＮＫ", true},
    {"＋プラス", true}, {"－マイナス", true},  {"＠アット", true}, {"'=1+1", true},
    {"''＠x", true},    {"山田　花子", false}, {"'quoted", false}, {"a=b", false},
    {"ー長音", false},  {"", false},           {"'", false},       {"　=全角空白", false},
};

// Guarding and taking the guard off must be exact inverses, also for texts that begin with an
// apostrophe of their own: from the cell alone, an import cannot ask whether an apostrophe was
// typed or added.
TEST(FormulaGuard, GuardsEachFormulaStartAndUndoesOnlyItsOwnGuard) {
    for (const GuardCase& c : GuardCases) {
        const std::string text = Sjis(c.Utf8);
        const std::string guarded = GuardedText(text);
        EXPECT_EQ(guarded, c.Guarded ? "'" + text : text) << c.Utf8;
        EXPECT_EQ(WithoutFormulaGuard(guarded), text) << c.Utf8;
        EXPECT_EQ(GuardedText(text, TextCells::Raw), text) << c.Utf8;
    }
    // The guard goes on before the CSV quoting, so it stands inside the quotes: =A1,B1 becomes
    // '=A1,B1 and is then quoted for its comma. In the next case the quote within the text is
    // doubled as well.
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
                // Even cases get a number such as "-0" or "-2", which needs the guard itself. Odd
                // ones get "0012", whose leading zeros would be lost if the number were treated as
                // a numeric value on the way.
                lines_.push_back(ExamineeLineOf(k % 2 == 0 ? "-" + std::to_string(k) : "0012",
                                                Sjis(GuardCases[k].Utf8), "A", {}));
            }
        }
    }
    // Both kinds of export start from the same lines and table with a new scorer, so they can
    // differ only through `cells`.
    std::vector<std::string> Export(TextCells cells) {
        ExamineeScorer scorer(*table_);
        return BuildExportLines(lines_, scorer, cells);
    }
    std::unique_ptr<ConversionTable> table_;
    // Entry k becomes row k + 1 of the export, after the title row, and entry k again once that
    // export is imported. The tests rely on this order.
    std::vector<std::string> lines_;
};

TEST_F(GuardedExport, TextsAreGuardedScoresStayNumbersAndRawWritesThemAsTheyStand) {
    const std::vector<std::string> guarded = Export(TextCells::Guarded);
    const std::vector<std::string> raw = Export(TextCells::Raw);
    // The loop below reads row k + 1 for every line, so a short export has to stop the test here.
    ASSERT_EQ(guarded.size(), lines_.size() + 1);
    for (size_t k = 0; k < lines_.size(); ++k) {
        const ExamineeRecord examinee = ReadExamineeLine(lines_[k]);
        // The fourth score is the cell that SetUp made negative. It has no apostrophe in the
        // guarded export either: a score is a number, and with a guard a spreadsheet would take it
        // as text.
        const std::string scores = ",0,0,0,-5,0,0,0,0,0";
        // GuardedText has already added the apostrophe, so CsvText only quotes here. With Guarded
        // it would guard twice, because a text like '=1+1 is itself one that needs a guard.
        EXPECT_EQ(guarded[k + 1], CsvText(GuardedText(examinee.Number), TextCells::Raw) + "," +
                                      CsvText(GuardedText(examinee.Name), TextCells::Raw) + scores);
        EXPECT_EQ(raw[k + 1], CsvText(examinee.Number, TextCells::Raw) + "," +
                                  CsvText(examinee.Name, TextCells::Raw) + scores);
    }
    // A fixed check that does not go through GuardedText: the first line has number "-0" and name
    // "=1+1", so the row begins with '-0 and the apostrophe of the name follows the comma.
    EXPECT_EQ(guarded[1].substr(0, 5), "'-0,'");
}

// The way back through the real import: the export's own title row must be understood, the guards
// must come off, and no row may be left out or change its place.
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

// Group names, file names and the two header texts are typed by people, so they can begin like a
// formula just as an examinee's name can.
TEST(SummaryCsv, GuardsGroupNamesAndTheComparisonGuardsFileNamesAndHeaders) {
    ClassSummary summary;
    summary.Groups[0].Name = Sjis("=HYPERLINK(\"http://example.invalid\")");
    summary.Groups[1].Name = Sjis("＠事務");
    const std::vector<std::string> guarded = BuildSummaryCsvLines(summary);
    // Entry 11 is the row of the first group. The quotes inside the name are doubled and the whole
    // cell is quoted, with the apostrophe as the first character inside the quotes. The counts are
    // 0 because the summary is otherwise untouched.
    EXPECT_EQ(guarded[11], "1,\"'=HYPERLINK(\"\"http://example.invalid\"\")\",0,0,0");
    EXPECT_EQ(guarded[12], "2," + Sjis("'＠事務") + ",0,0,0");
    EXPECT_EQ(BuildSummaryCsvLines(summary, TextCells::Raw)[12], "2," + Sjis("＠事務") + ",0,0,0");

    const std::vector<std::string> lines;
    ExamineeFileHeader header;
    header.TargetGroup = Sjis("－組");
    header.Scorer = "+x";
    TempFolder folder;
    WriteSummaryTables(folder.FolderWithSlash());
    // Without a fixed table the comparison picks tables from the given folder, so the tables have
    // to be written there first.
    const ClassComparison comparison =
        CompareClasses({{Sjis("=cmd.csv"), header, lines}}, std::nullopt, folder.FolderWithSlash());
    const std::vector<std::string> csv = BuildComparisonCsvLines(comparison);
    // The title line holds four typed or chosen texts. The date of an untouched header shows as
    // 1899/12/30, and the tables cell is empty because there is no examinee to score.
    EXPECT_EQ(csv[0], Sjis("ファイル,'=cmd.csv,実施日,1899/12/30,対象者,'－組,採点者,'+x,換算表,"));
    // The file name appears a second time, in the first column of the comparison sheet, and must
    // be guarded there too. The row is searched for, so its place among the lines does not matter.
    EXPECT_NE(std::find(csv.begin(), csv.end(), Sjis("'=cmd.csv,,Ｇ,0,,,0,0,0,0,0,0")), csv.end());
}

// Every case of the guard through the summary CSV (a group's name) and the comparison CSV (the
// file's name, 対象者 and 採点者 in its title line, and the comparison sheet's file column),
// guarded and raw.
TEST(SummaryCsv, EveryCaseOfTheGuardThroughTheSummaryAndTheComparison) {
    TempFolder folder;
    WriteSummaryTables(folder.FolderWithSlash());
    // The expected quoting is written out here instead of calling CsvText, so that a mistake in
    // CsvText cannot hide in the expectation.
    const auto csvCell = [](const std::string& text) {
        if (text.find_first_of(",\"\r\n") == std::string::npos) {
            return text;
        }
        std::string quoted = "\"";
        // Going byte by byte is sound for Shift-JIS: the second byte of a character is 0x40 or
        // higher, so it cannot be mistaken for a quote, a comma or a line break.
        for (const char c : text) {
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        }
        return quoted + "\"";
    };
    const std::vector<std::string> noLines;
    for (const GuardCase& c : GuardCases) {
        const std::string text = Sjis(c.Utf8);
        for (const TextCells cells : {TextCells::Guarded, TextCells::Raw}) {
            SCOPED_TRACE(std::string(c.Utf8) + (cells == TextCells::Raw ? " raw" : " guarded"));
            // The apostrophe is expected only where the text needs it and the export is not raw.
            // The quoting in csvCell depends on the text alone: "\r改行" is quoted in both exports,
            // but has the apostrophe only in the guarded one.
            const bool guard = c.Guarded && cells == TextCells::Guarded;
            const std::string cell = csvCell(guard ? "'" + text : text);
            ClassSummary summary;
            summary.Groups[0].Name = text;
            EXPECT_EQ(BuildSummaryCsvLines(summary, cells)[11], "1," + cell + ",0,0,0");

            ExamineeFileHeader header;
            header.TargetGroup = text;
            header.Scorer = text;
            const ClassComparison comparison =
                CompareClasses({{text, header, noLines}}, std::nullopt, folder.FolderWithSlash());
            const std::vector<std::string> csv = BuildComparisonCsvLines(comparison, cells);
            // `cell` is already Shift-JIS, so only the literals around it are converted;
            // converting the joined line would convert the cell twice.
            EXPECT_EQ(csv[0], Sjis("ファイル,") + cell + Sjis(",実施日,1899/12/30,対象者,") + cell +
                                  Sjis(",採点者,") + cell + Sjis(",換算表,"));
            EXPECT_NE(std::find(csv.begin(), csv.end(), cell + Sjis(",,Ｇ,0,,,0,0,0,0,0,0")),
                      csv.end());
        }
    }
}

// The summary of each class as a run on its file alone gives it, and of all as a run on the
// files one after another (an examinee not yet scored counted apart in both); the tables that
// scored each class are in its CSV title line and its rows of the comparison sheet.
TEST(ClassComparison, EachClassAsAloneAndAllAsTheFilesConcatenated) {
    TempFolder folder;
    WriteSummaryTables(folder.FolderWithSlash());
    const std::vector<std::string> all = SummaryClassLines();
    const std::string notScored = ExamineeLineOf("8", Sjis("八"), "A", {});
    // The eight lines of the fixture are spread over three classes out of their order, each used
    // once, and the unscored examinee sits in the middle of the second class. A total that relied
    // on order or position would show.
    const std::vector<std::vector<std::string>> parts{
        {all[5], all[0]}, {all[1], all[6], notScored, all[2]}, {all[3], all[4], all[7]}};
    const std::vector<std::string> labels{Sjis("一組"), Sjis("二組"), Sjis("三組")};
    std::vector<ClassSource> sources;
    for (size_t k = 0; k < parts.size(); ++k) {
        sources.push_back({labels[k], {}, parts[k]});
    }
    const ClassComparison comparison =
        CompareClasses(sources, std::nullopt, folder.FolderWithSlash());
    // The reference: a summary made from plain lines without the comparison. Comparing the CSV
    // lines compares every figure that the CSV shows in one go.
    const auto summaryOf = [&](const std::vector<std::string>& lines) {
        return BuildSummaryCsvLines(
            SummarizeExamineeLines(lines, std::nullopt, folder.FolderWithSlash()));
    };
    // The total is held in All and is not counted among the classes.
    ASSERT_EQ(comparison.Classes.size(), 3u);
    for (size_t k = 0; k < parts.size(); ++k) {
        EXPECT_EQ(BuildSummaryCsvLines(comparison.Classes[k].Summary), summaryOf(parts[k])) << k;
    }
    std::vector<std::string> concatenated;
    for (const auto& part : parts) {
        concatenated.insert(concatenated.end(), part.begin(), part.end());
    }
    EXPECT_EQ(BuildSummaryCsvLines(comparison.All.Summary), summaryOf(concatenated));
    // The total keeps the two kinds of uncounted examinee apart: one skipped and one not yet
    // scored, not two of either.
    EXPECT_EQ(comparison.All.Summary.Skipped, 1);
    EXPECT_EQ(comparison.Classes[1].Summary.NotScored, 1);
    EXPECT_EQ(comparison.All.Summary.NotScored, 1);
    // The first class holds examinees of both tables, so both names are listed; the other two
    // classes use one table.
    EXPECT_EQ(comparison.Classes[0].Tables, Sjis("中学生用・高校以上用"));
    EXPECT_EQ(comparison.Classes[1].Tables, Sjis("高校以上用"));
    const std::vector<std::string> csv = BuildComparisonCsvLines(comparison);
    for (const auto& [label, tables] :
         {std::pair{"一組", "中学生用・高校以上用"}, std::pair{"二組", "高校以上用"},
          std::pair{"三組", "高校以上用"}, std::pair{"全体", "中学生用・高校以上用"}}) {
        const std::string title = std::string("ファイル,") + label +
                                  ",実施日,1899/12/30,対象者,,採点者,,換算表," + tables;
        // Only the rows of the sheet are checked for the total, which is no file with a date,
        // group or scorer of its own.
        if (std::string_view(label) != "全体") {
            EXPECT_EQ(std::count(csv.begin(), csv.end(), Sjis(title.c_str())), 1) << label;
        }
        for (const char* letter : {"Ｇ", "Ｍ"}) {
            const std::string row = std::string(label) + "," + tables + "," + letter + ",";
            // rfind with position 0 matches at the start of the line only. The comma that ends
            // `row` closes the letter's cell, so exactly one row may exist for each label and
            // letter.
            EXPECT_EQ(std::count_if(csv.begin(), csv.end(),
                                    [&](const std::string& line) {
                                        return line.rfind(Sjis(row.c_str()), 0) == 0;
                                    }),
                      1)
                << row;
        }
    }
    EXPECT_TRUE(comparison.TablesDiffer);
    // Without the first class, the same table scored everyone, so nothing differs.
    EXPECT_FALSE(CompareClasses({sources[1], sources[2]}, std::nullopt, folder.FolderWithSlash())
                     .TablesDiffer);
    // One table given for all classes overrides the choice by examinee, so even the mixed first
    // class no longer makes a difference.
    EXPECT_FALSE(
        CompareClasses(sources, folder.Path("MirdaA.dat"), folder.FolderWithSlash()).TablesDiffer);
}

TEST(XlsxWorkbook, AFailedWriteLeavesThePreviousFileAndNoTemporaryFolder) {
    TempFolder folder;
    const Path target = folder.Path("ブック.xlsx");
    WriteBytes(target, "previous");
    // TMPDIR points to a folder that does not exist yet, so the first write fails before it can
    // build the book. The mkdir below then makes the same path usable.
    ASSERT_EQ(setenv("TMPDIR", folder.Path("作業").CStr(), 1), 0);
    SheetTable sheet;
    sheet.Rows.push_back({SheetCell::Of("x")});
    EXPECT_THROW(WriteXlsxWorkbook(target, {sheet}), FileWriteError); // no such TMPDIR
    ASSERT_EQ(mkdir(folder.Path("作業").CStr(), 0700), 0);
    // Now the working folder exists and the target's folder does not, so this failure comes at
    // another step and must leave nothing behind in the working folder.
    EXPECT_THROW(WriteXlsxWorkbook(folder.Path("無い/ブック.xlsx"), {sheet}), FileWriteError);
    EXPECT_EQ(ReadBytes(target), "previous");
    // The same unnamed sheet twice: the book can only be written if the two get different names.
    WriteXlsxWorkbook(target, {sheet, sheet});
    // An xlsx file is a ZIP archive, which begins with "PK".
    EXPECT_EQ(ReadBytes(target).substr(0, 2), "PK");
    // The environment belongs to the whole process, so the variable must not stay set for the
    // tests that run after this one.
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

// Every name a data file may have gives a sheet name the library and a spreadsheet take: an
// apostrophe first or last, or names alike but for capitals, once made the whole book fail.
TEST(XlsxWorkbook, EverySheetGetsANameAWorkbookTakesAndNoTwoAlikeButForCapitals) {
    // Builds names of a known length in characters. "あ" takes three bytes in UTF-8, so a limit
    // counted in bytes would cut these names far too early.
    const auto times = [](int count, const char* utf8) {
        std::string text;
        for (int k = 0; k < count; ++k) {
            text += utf8;
        }
        return text;
    };
    // The order matters, since a suffix depends on the names before it. In the last case 26 う, an
    // apostrophe and 4 え make 31 characters, which fits, but the name is taken. " (2)" needs 4 of
    // the 31, so 27 remain; the cut name then ends in the apostrophe, which becomes "_".
    // Characters a sheet name cannot hold are replaced one by one, and "history" is a name Excel
    // keeps for itself.
    const struct {
        std::string Given; // UTF-8
        std::string Written;
    } cases[] = {
        {"'一組.csv", "_一組.csv"},
        {"二組'", "二組_"},
        {"'", "_"},
        {"", "Sheet"},
        {"A.csv", "A.csv"},
        {"a.csv", "a.csv (2)"},
        {"A.CSV", "A.CSV (3)"},
        {"Ａ組", "Ａ組"},
        {"ａ組", "ａ組 (2)"},
        {"Σ組", "Σ組"},
        {"σ組", "σ組 (2)"},
        {"history", "history (2)"},
        {"[一]:組*?/\\", "_一__組____"},
        {times(30, "あ") + "'い", times(30, "あ") + "_"}, // cut after 31 characters
        {times(26, "う") + "'" + times(4, "え"), times(26, "う") + "'" + times(4, "え")},
        {times(26, "う") + "'" + times(4, "え"), times(26, "う") + "_ (2)"},
    };
    TempFolder folder;
    std::vector<SheetTable> sheets;
    for (const auto& c : cases) {
        sheets.emplace_back();
        sheets.back().Name = Sjis(c.Given.c_str());
        sheets.back().Rows.push_back({SheetCell::Of("x")});
    }
    const Path book = folder.Path("ブック.xlsx");
    // All names go into one book, so a single refused name fails the test here.
    ASSERT_NO_THROW(WriteXlsxWorkbook(book, sheets));
    const WorkbookFacts facts = ReadWorkbookFacts(book);
    ASSERT_TRUE(facts.Read) << facts.Error;
    ASSERT_EQ(facts.Sheets.size(), std::size(cases));
    for (size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(facts.Sheets[k].Name, cases[k].Written) << cases[k].Given;
    }
}

// A workbook counts days from 1900/01/01: the zero date of a data file (1899/12/30, no date)
// would be a day before its first, so it is written as the text the CSV shows.
TEST(XlsxWorkbook, DatesAreDateCellsAndTheZeroDateIsTheTextTheCsvShows) {
    SheetTable sheet;
    for (const CalendarDate& date : {CalendarDate{}, CalendarDate{1900, 1, 1},
                                     CalendarDate{2003, 2, 14}, CalendarDate{1850, 6, 1}}) {
        sheet.Rows.push_back({SheetCell::Day(date)});
    }
    TempFolder folder;
    const Path book = folder.Path("日付.xlsx");
    WriteXlsxWorkbook(book, {sheet});
    const WorkbookFacts facts = ReadWorkbookFacts(book);
    ASSERT_TRUE(facts.Read) << facts.Error;
    const WorkbookSheet& written = facts.Sheets.at(0);
    // 2003/02/14 is day 37666, which includes the 29 February 1900 that spreadsheets count though
    // it did not exist. 1850/06/01 lies before day 1 and becomes text like the zero date. Type "s"
    // is a shared string and "n" a number.
    for (const auto& [reference, type, value] :
         {std::tuple{"A1", "s", "1899/12/30"}, std::tuple{"A2", "n", "1"},
          std::tuple{"A3", "n", "37666"}, std::tuple{"A4", "s", "1850/06/01"}}) {
        EXPECT_EQ(written.At(reference).Type, type) << reference;
        EXPECT_EQ(written.At(reference).Value, value) << reference;
        // A date cell is only a number, so without its format a spreadsheet would show 37666. "@"
        // is the format for text, which keeps a spreadsheet from turning the cell into a date when
        // it is edited.
        EXPECT_EQ(written.At(reference).NumberFormat, *type == 'n' ? "yyyy/mm/dd" : "@");
    }
    EXPECT_EQ(CsvLinesOf(sheet, TextCells::Guarded)[0], "1899/12/30");
}

// What the library refuses is told in its own words, not as a failed allocation, and the
// previous book stays.
TEST(XlsxWorkbook, WhatTheLibraryRefusesIsReportedInItsOwnWords) {
    TempFolder folder;
    const Path book = folder.Path("ブック.xlsx");
    WriteBytes(book, "previous");
    SheetTable sheet;
    sheet.Rows.push_back({SheetCell::Of(std::string(40000, 'x'))}); // beyond a cell's 32,767
    try {
        WriteXlsxWorkbook(book, {sheet});
        // Reached only if the oversized text was accepted; without this line the test would then
        // pass unnoticed.
        ADD_FAILURE() << "written";
    } catch (const FileWriteError& error) {
        // The limit as the library words it shows that its own message reached the error.
        EXPECT_NE(error.Cause().find("32,767"), std::string::npos) << error.Cause();
    }
    EXPECT_EQ(ReadBytes(book), "previous");
}

} // namespace
