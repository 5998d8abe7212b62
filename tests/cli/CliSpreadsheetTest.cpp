// What the write commands may replace, and the exports made for spreadsheets: formula-safe
// CSV, workbooks, and several classes summarised side by side.
#include "CliRunner.h"
#include "SummaryClassFixture.h"
#include "WorkbookFacts.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/sheets/FormulaGuard.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

using CoreTexts::Sjis;

// Keeps the order of the sheets in the book, so one comparison checks both their names and their
// order.
std::vector<std::string> SheetNames(const WorkbookFacts& book) {
    std::vector<std::string> names;
    for (const WorkbookSheet& sheet : book.Sheets) {
        names.push_back(sheet.Name);
    }
    return names;
}

// The first /Count is taken for that of the whole page tree; -1 means there is none. The unnamed
// namespace lets this file have a helper of the same name as another test file's.
int PageCount(const std::string& pdf) {
    const auto at = pdf.find("/Count ");
    return at == std::string::npos ? -1 : std::atoi(pdf.c_str() + at + 7);
}

// A folder that serves as the program folder of a copied mirda-cli, with the two tables and one
// data file in it. Tests pass cli_ to RunCli so that the tables read are the ones in this folder,
// which they may then try to overwrite without touching those of the built program.
class CliOutputs : public ::testing::Test {
protected:
    void SetUp() override {
        cli_ = CopyCliInto(folder);
        WriteSummaryTables(folder.FolderWithSlash());
        WriteDataFile(data, SummaryClassLines());
        // Kept as bytes, so that a later comparison notices any change to the data file, not just
        // one that makes it unreadable.
        original_ = ReadBytes(data);
    }
    // The command lines that write `output` from `data`, one per output of each command.
    std::vector<std::vector<CliArgument>> Writers(const Path& output) const {
        // The output is the last argument wherever no --format follows it, and no line carries
        // --force; a test appends that itself. One line reads `other` as well, which SetUp does
        // not write: a test that needs these commands to get as far as their output must write it
        // first.
        return {{"export", data, output},
                {"export", data, output, "--format", "xlsx"},
                {"report", data, output},
                {"summary", data, "--csv", output},
                {"summary", data, "--pdf", output},
                {"summary", data, "--xlsx", output},
                {"summary", other, data, "--xlsx", output},
                {"import", data, output}};
    }
    // Must stay declared before `data` and `other`: members are initialised in the order of their
    // declaration, and both paths are built from this folder.
    TempFolder folder;
    Path data = folder.Path("二年一組.csv");
    Path other = folder.Path("二年二組.csv");
    Path cli_;
    std::string original_;
};

// `mirda-cli report DATA DATA` once turned the data file into a PDF.
TEST_F(CliOutputs, NoCommandWritesOverItsInputEvenWithForce) {
    WriteDataFile(other, SummaryClassLines());
    const Path symbolic = folder.Path("リンク.csv");
    const Path hard = folder.Path("別名.csv");
    // Two more names for the same file that a comparison of paths would miss. A symbolic link can
    // be resolved to its target, but a hard link is an equal name of the file and shows its
    // identity only by device and inode.
    ASSERT_EQ(symlink(data.CStr(), symbolic.CStr()), 0);
    ASSERT_EQ(link(data.CStr(), hard.CStr()), 0);
    for (const Path& output : {data, symbolic, hard}) {
        // A copy, because --force is appended to it.
        for (std::vector<CliArgument> arguments : Writers(output)) {
            arguments.push_back("--force");
            const CliRun run = RunCli(arguments, cli_);
            EXPECT_EQ(run.ExitCode, 1) << arguments[0].Bytes << " " << output.Bytes() << run.Err;
            EXPECT_NE(run.Err.find("は読み込むファイルです"), std::string::npos) << run.Err;
            // Compared after each command, not once at the end, so that a failure appears next to
            // the command that caused it.
            EXPECT_EQ(ReadBytes(data), original_);
        }
    }
    // Two outputs of one run may not share a name either, or the second would replace the first.
    // Nothing called x exists and --force is not given, so the refusal cannot come from a file
    // already there; the entry count below shows that x was not even begun.
    const CliRun twice =
        RunCli({"summary", data, "--csv", folder.Path("x"), "--pdf", folder.Path("x")}, cli_);
    EXPECT_EQ(twice.ExitCode, 1);
    EXPECT_EQ(folder.EntryCount(), 7); // the program, two tables, two data files, two links
}

// A table is read as the data file is: `report DATA MirdaA.dat --force` once would have replaced
// the tables beside the program, or a licensed table given with --table, by a PDF.
TEST_F(CliOutputs, NoCommandWritesOverATableItReadsEvenWithForce) {
    WriteDataFile(other, SummaryClassLines());
    const Path given = folder.Path("本番の換算表.dat");
    WriteBytes(given, ReadBytes(folder.Path("MirdaA.dat")));
    // Each table goes with the options that make a command read it. The two beside the program are
    // found without any; the third is read because --table names it.
    const std::vector<std::pair<Path, std::vector<CliArgument>>> tables{
        {folder.Path("MirdaA.dat"), {}},
        {folder.Path("MirdaC.dat"), {}},
        {given, {"--table", given}}};
    for (const auto& [table, option] : tables) {
        const std::string before = ReadBytes(table);
        for (std::vector<CliArgument> arguments : Writers(table)) {
            // For import a table is an output like any other, and with --force it would be
            // replaced.
            if (arguments[0].Bytes == "import") {
                continue; // import reads no table
            }
            arguments.insert(arguments.end(), option.begin(), option.end());
            arguments.push_back("--force");
            const CliRun run = RunCli(arguments, cli_);
            EXPECT_EQ(run.ExitCode, 1) << arguments[0].Bytes << " " << table.Bytes() << run.Err;
            EXPECT_NE(run.Err.find("は読み込むファイルです"), std::string::npos) << run.Err;
            EXPECT_EQ(ReadBytes(table), before) << arguments[0].Bytes << " " << table.Bytes();
        }
    }
}

// Goes through the same command lines twice: refused while something is at the output's name, and
// carried out once --force is added. The name has no extension, so the first export takes its
// default format and the others are told theirs by an option.
TEST_F(CliOutputs, AnExistingOutputIsReplacedOnlyWithForce) {
    WriteDataFile(other, SummaryClassLines());
    const Path output = folder.Path("出力");
    for (std::vector<CliArgument> arguments : Writers(output)) {
        // Written anew for each command, since the forced run of the one before has replaced it.
        WriteBytes(output, "keep me");
        const CliRun refused = RunCli(arguments, cli_);
        EXPECT_EQ(refused.ExitCode, 1) << arguments[0].Bytes << refused.Err;
        // The refusal has to name the option that lifts it. This also tells it from the refusal to
        // write over an input, which gives the same exit code 1 but which --force does not lift.
        EXPECT_NE(refused.Err.find("--force"), std::string::npos);
        EXPECT_EQ(ReadBytes(output), "keep me");
        arguments.push_back("--force");
        const CliRun forced = RunCli(arguments, cli_);
        EXPECT_EQ(forced.ExitCode, 0) << arguments[0].Bytes << forced.Err;
        EXPECT_NE(ReadBytes(output), "keep me");
    }
    // A link to nothing is something there too: replacing it needs --force as well.
    const Path dangling = folder.Path("行き先のないリンク");
    // The target of the link does not exist, so a check that follows links would report that
    // nothing is there.
    ASSERT_EQ(symlink(folder.Path("無い").CStr(), dangling.CStr()), 0);
    for (const std::vector<CliArgument>& arguments : Writers(dangling)) {
        const CliRun refused = RunCli(arguments, cli_);
        EXPECT_EQ(refused.ExitCode, 1) << arguments[0].Bytes << refused.Err;
        EXPECT_NE(refused.Err.find("--force"), std::string::npos);
    }
}

// Names that begin with each character a spreadsheet takes for a formula.
const std::vector<const char*> FormulaNames{"=1+1",     "+1",   "-1",   "@SUM(1)", "\tx",
                                            "＝１＋１", "＋１", "－１", "＠１"};

// Takes names through a whole round: data file, guarded CSV, import, data file. The guard is an
// apostrophe put before the name; --raw leaves it out, and import must take it off again, or the
// names would gain a character on each round.
TEST(CliGuard, ExportGuardsEveryFormulaStartRawDoesNotAndImportGivesTheNamesBack) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteSummaryTables(folder.FolderWithSlash());
    std::vector<std::string> lines;
    for (const char* name : FormulaNames) {
        // The fourth raw score is the one that counts here: with the tables of this folder a 1
        // gives 130 in the fourth result column, and the columns left empty give 0.
        lines.push_back(ExamineeLineOf("0012", Sjis(name), "A", {"", "", "", "1"}));
    }
    WriteDataFile(folder.Path("d.csv"), lines);
    ASSERT_EQ(RunCli({"export", folder.Path("d.csv"), folder.Path("g.csv")}, cli).ExitCode, 0);
    ASSERT_EQ(RunCli({"export", folder.Path("d.csv"), folder.Path("r.csv"), "--raw"}, cli).ExitCode,
              0);
    const std::string guarded = ReadBytes(folder.Path("g.csv"));
    const std::string raw = ReadBytes(folder.Path("r.csv"));
    for (const char* name : FormulaNames) {
        const std::string line = "0012," + Sjis(name) + ",0,0,0,130,0,0,0,0,0\r\n";
        // The leading line break ties the match to the start of a row. It also shows that the
        // number 0012 has no apostrophe and keeps its zeros.
        EXPECT_NE(guarded.find("\r\n0012,'" + Sjis(name) + ",0,0,0,130,"), std::string::npos)
            << name;
        EXPECT_NE(raw.find("\r\n" + line), std::string::npos) << name;
    }

    const CliRun imported = RunCli({"import", folder.Path("g.csv"), folder.Path("i.csv")}, cli);
    ASSERT_EQ(imported.ExitCode, 0) << imported.Err;
    // Reads the imported file back through the program's own reader, so the names are compared as
    // the data file holds them, in CP932 and without CSV quoting.
    const ExamineeFileReading reading = ReadExamineeFile(folder.Path("i.csv"));
    ASSERT_TRUE(reading.Content);
    // Asserted before the loop, which uses one index for both lists.
    ASSERT_EQ(reading.Content->ExamineeLines.size(), FormulaNames.size());
    for (size_t k = 0; k < FormulaNames.size(); ++k) {
        const ExamineeRecord examinee = ReadExamineeLine(reading.Content->ExamineeLines[k]);
        EXPECT_EQ(examinee.Name, Sjis(FormulaNames[k]));
        EXPECT_EQ(examinee.Number, "0012");
    }
}

// Texts from outside reach a summary by two ways, the group names of a table and the names of the
// data files, and both have to be guarded. Each is checked with the guard and with --raw.
TEST(CliGuard, SummaryCsvGuardsTheGroupNamesAndFileNamesOfTheTables) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    // One table is enough, because all examinees here use A. Its groups ask for nothing, so the
    // single examinee is counted in the first of the three figures after each name: 1,0,0.
    WriteBytes(folder.Path("MirdaA.dat"), Sjis("JOB\r\n1,=事務,0,0,0,0,0,0,0,0,0\r\n"
                                               "2,＠販売,0,0,0,0,0,0,0,0,0\r\n"));
    WriteDataFile(folder.Path("=組.csv"), {ExamineeLineOf("1", "a", "A", {"0"})});
    WriteDataFile(folder.Path("b.csv"), {ExamineeLineOf("1", "a", "A", {"0"})});
    ASSERT_EQ(
        RunCli({"summary", folder.Path("=組.csv"), "--csv", folder.Path("s.csv")}, cli).ExitCode,
        0);
    const std::string one = ReadBytes(folder.Path("s.csv"));
    EXPECT_NE(one.find(Sjis("\r\n1,'=事務,1,0,0\r\n2,'＠販売,1,0,0\r\n")), std::string::npos);
    ASSERT_EQ(
        RunCli({"summary", folder.Path("=組.csv"), "--csv", folder.Path("r.csv"), "--raw"}, cli)
            .ExitCode,
        0);
    EXPECT_NE(ReadBytes(folder.Path("r.csv")).find(Sjis("\r\n1,=事務,1,0,0\r\n2,＠販売,1,0,0\r\n")),
              std::string::npos);
    // The file names are checked with two classes, where they form the first row of the CSV. rfind
    // with position 0 matches nowhere but at the start of the file.
    ASSERT_EQ(RunCli({"summary", folder.Path("=組.csv"), folder.Path("b.csv"), "--csv",
                      folder.Path("m.csv"), "--raw"},
                     cli)
                  .ExitCode,
              0);
    ASSERT_EQ(RunCli({"summary", folder.Path("=組.csv"), folder.Path("b.csv"), "--csv",
                      folder.Path("g.csv")},
                     cli)
                  .ExitCode,
              0);
    EXPECT_EQ(ReadBytes(folder.Path("m.csv")).rfind(Sjis("ファイル,=組.csv,"), 0), 0u);
    EXPECT_EQ(ReadBytes(folder.Path("g.csv")).rfind(Sjis("ファイル,'=組.csv,"), 0), 0u);
}

TEST(CliWorkbook, TheFormatFollowsTheNameOrTheOption) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteSummaryTables(folder.FolderWithSlash());
    WriteDataFile(folder.Path("d.csv"), SummaryClassLines());
    // The extension decides, in capitals or not, until --format is given; then the option wins in
    // both directions, so c.dat becomes a workbook and d.xlsx a CSV.
    const struct {
        const char* Name;
        std::vector<CliArgument> Options;
        bool Workbook;
    } cases[] = {{"a.xlsx", {}, true},
                 {"b.XLSX", {}, true},
                 {"c.dat", {"--format", "xlsx"}, true},
                 {"d.xlsx", {"--format", "csv"}, false},
                 {"e.csv", {}, false}};
    for (const auto& c : cases) {
        std::vector<CliArgument> arguments{"export", folder.Path("d.csv"), folder.Path(c.Name)};
        arguments.insert(arguments.end(), c.Options.begin(), c.Options.end());
        const CliRun run = RunCli(arguments, cli);
        EXPECT_EQ(run.ExitCode, 0) << c.Name << run.Err;
        // An xlsx file is a ZIP archive and begins with the signature of its first entry, which a
        // CSV does not.
        EXPECT_EQ(ReadBytes(folder.Path(c.Name)).rfind("PK\x03\x04", 0) == 0, c.Workbook) << c.Name;
    }
    // An unknown format is an error in the command line, hence 64, and not a reason to fall back
    // on the name.
    EXPECT_EQ(
        RunCli({"export", folder.Path("d.csv"), folder.Path("f"), "--format", "ods"}, cli).ExitCode,
        64);
}

// The workbooks as their XML holds them, read with no spreadsheet program: 受験番号 is a text
// cell that keeps its zeros, scores are numbers, 実施日 is a date, the title row is bold and
// stays in view, and the names' column is wide enough for names of full-width characters alone.
TEST(CliWorkbook, TextsNumbersAndDatesWithABoldFrozenTitleAndRoomForJapaneseNames) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteSummaryTables(folder.FolderWithSlash());
    const Path data = folder.Path("三年一組.csv");
    // Both numbers begin with zeros, which a numeric cell would drop. The first name is seven
    // full-width characters, the space among them, and sets the least width expected of the column
    // below.
    WriteDataFile(data, {ExamineeLineOf("0012", Sjis("長谷川　美智子"), "A", {"", "", "", "1"}),
                         ExamineeLineOf("0105", Sjis("林　一"), "A", {"", "", "", "2"})});
    ASSERT_EQ(RunCli({"export", data, folder.Path("得点.xlsx")}, cli).ExitCode, 0);
    ASSERT_EQ(RunCli({"summary", data, "--xlsx", folder.Path("集計.xlsx")}, cli).ExitCode, 0);

    const WorkbookFacts scores = ReadWorkbookFacts(folder.Path("得点.xlsx"));
    ASSERT_TRUE(scores.Read) << scores.Error;
    ASSERT_EQ(scores.Sheets.size(), 1u);
    const WorkbookSheet& sheet = scores.Sheets[0];
    EXPECT_EQ(sheet.Name, "適性能得点");
    for (const auto& [reference, number] : {std::pair{"A2", "0012"}, std::pair{"A3", "0105"}}) {
        // Type "s" is a string cell and "@" the text format. The format matters as well: without
        // it a spreadsheet could turn 0012 into 12 when somebody edits the cell.
        EXPECT_EQ(sheet.At(reference).Type, "s") << reference;
        EXPECT_EQ(sheet.At(reference).Value, number);
        EXPECT_EQ(sheet.At(reference).NumberFormat, "@");
    }
    EXPECT_EQ(sheet.At("B2").Value, "長谷川　美智子");
    // The number and the name fill A and B, so the fourth result stands in F. The raw scores 1 and
    // 2 give 130 and 115.
    EXPECT_EQ(sheet.At("F2").Type, "n"); // Q
    EXPECT_EQ(sheet.At("F2").Value, "130");
    EXPECT_EQ(sheet.At("F3").Value, "115");
    for (const char* title : {"A1", "B1", "F1"}) {
        EXPECT_TRUE(sheet.At(title).Bold) << title;
    }
    EXPECT_FALSE(sheet.At("B2").Bold);
    EXPECT_EQ(sheet.FrozenRows, 1);
    // A full-width character is about two of the sheet's character units wide.
    EXPECT_GE(sheet.ColumnWidths.count(2) != 0 ? sheet.ColumnWidths.at(2) : 0.0, 2 * 7);

    const WorkbookFacts summary = ReadWorkbookFacts(folder.Path("集計.xlsx"));
    ASSERT_TRUE(summary.Read) << summary.Error;
    ASSERT_EQ(summary.Sheets.size(), 1u);
    const WorkbookSheet& figures = summary.Sheets[0];
    EXPECT_EQ(figures.At("A1").Value, "実施日");
    EXPECT_EQ(figures.At("B1").Type, "n");
    // A date is stored as a day number and shown as a date through its format. Spreadsheets count
    // a 29 February 1900 that never was; without that day the number would be 37665.
    EXPECT_EQ(figures.At("B1").Value, "37666"); // 2003/02/14 counted from 1900/01/01 as 1
    EXPECT_EQ(figures.At("B1").NumberFormat, "yyyy/mm/dd");
    EXPECT_EQ(figures.At("B2").Value, "第一中学 3年");
    EXPECT_EQ(figures.At("A5").Value, "適性能");
    EXPECT_TRUE(figures.At("A5").Bold);
    EXPECT_FALSE(figures.At("A6").Bold);
    // The titles stand in row 5 here, under the heading rows, so five rows must stay in view where
    // the export needs one.
    EXPECT_EQ(figures.FrozenRows, 5); // the heading rows and the title row
}

// Three classes: each as a run on its file alone, and all as a run on the files concatenated.
TEST(CliComparison, ThreeClassesAsThreeRunsAndAllAsTheFilesConcatenated) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteSummaryTables(folder.FolderWithSlash());
    const std::vector<std::string> all = SummaryClassLines();
    // The eight lines are dealt out of order and in unequal numbers, two, three and three, so that
    // a summary that mixed up the classes or their sizes would not match by chance.
    const std::vector<std::vector<std::string>> parts{
        {all[5], all[0]}, {all[1], all[6], all[2]}, {all[3], all[4], all[7]}};
    const std::vector<Path> files{folder.Path("一組.csv"), folder.Path("二組.csv"),
                                  folder.Path("三組.csv")};
    std::vector<std::string> concatenated;
    for (size_t k = 0; k < parts.size(); ++k) {
        WriteDataFile(files[k], parts[k]);
        // Joined in the order in which the files are given to the command, so that the run on all
        // of them sees the examinees in the same order.
        concatenated.insert(concatenated.end(), parts[k].begin(), parts[k].end());
    }
    WriteDataFile(folder.Path("全員.csv"), concatenated);
    // Gives the summary of one file as the text expected inside the larger output, which is why
    // the line end goes. If the run printed nothing, size() - 1 wraps round to the largest value
    // and substr still returns an empty text. EXPECT is used because ASSERT cannot return from a
    // function that gives a value.
    const auto alone = [&](const Path& file) {
        const CliRun run = RunCli({"summary", file}, cli);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        return run.Out.substr(0, run.Out.size() - 1); // without the line end
    };
    // One run writes both files and still prints the JSON, so the three outputs checked below come
    // from the same reading of the classes.
    const CliRun together = RunCli({"summary", files[0], files[1], files[2], "--pdf",
                                    folder.Path("比較.pdf"), "--xlsx", folder.Path("比較.xlsx")},
                                   cli);
    ASSERT_EQ(together.ExitCode, 0) << together.Err;
    for (const Path& file : files) {
        const std::string name(file.FileName());
        EXPECT_NE(together.Out.find("\"file\": \"" + name + "\", \"test_date\": \"2003/02/14\", "),
                  std::string::npos);
        // The whole summary has to appear unchanged, closing brace next to it: a figure that
        // differed by one digit from the run on that file alone would not be found.
        EXPECT_NE(together.Out.find("\"summary\": " + alone(file) + "}"), std::string::npos)
            << name << "\n"
            << together.Out;
    }
    EXPECT_NE(together.Out.find("\"combined\": " + alone(folder.Path("全員.csv")) + "}\n"),
              std::string::npos);
    // The classes did not all use the same tables: the first needs both, the other two just one.
    // The output has to list both and say that they differ.
    EXPECT_NE(together.Out.find("\"tables\": \"中学生用・高校以上用\""), std::string::npos);
    EXPECT_NE(together.Out.find("\"tables_differ\": true"), std::string::npos);
    // The comparison page, each class's page and the page of all.
    EXPECT_EQ(PageCount(ReadBytes(folder.Path("比較.pdf"))), 5);
    // The book: the comparison, each class, all; each class's rows name the tables that scored it.
    const WorkbookFacts book = ReadWorkbookFacts(folder.Path("比較.xlsx"));
    ASSERT_TRUE(book.Read) << book.Error;
    EXPECT_EQ(SheetNames(book),
              (std::vector<std::string>{"比較", "一組.csv", "二組.csv", "三組.csv", "全体"}));
    const WorkbookSheet& sheet = book.Sheets.at(0);
    EXPECT_EQ(sheet.At("B1").Value, "換算表");
    // The title is row 1 and each block takes nine rows, so the blocks begin at 2, 11, 20 and 29.
    // The last is that of all examinees and names both tables, though two of the classes used one.
    for (const auto& [row, file, tables] :
         {std::tuple{2, "一組.csv", "中学生用・高校以上用"},
          std::tuple{11, "二組.csv", "高校以上用"}, std::tuple{20, "三組.csv", "高校以上用"},
          std::tuple{29, "全体", "中学生用・高校以上用"}}) {
        EXPECT_EQ(sheet.At("A" + std::to_string(row)).Value, file);
        EXPECT_EQ(sheet.At("B" + std::to_string(row)).Value, tables) << file;
    }
}

// A file named with an apostrophe first, or two named alike but for capitals, once made the
// whole comparison book fail ("memory allocation failed").
TEST(CliWorkbook, ClassesOfAnyFileNameGetSheetsOfTheirOwn) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteSummaryTables(folder.FolderWithSlash());
    std::vector<CliArgument> arguments{"summary"};
    // A sheet's name may not begin with an apostrophe, and two sheets may not have names that
    // differ in capitals alone, though files may.
    for (const char* name : {"'一組.csv", "A.csv", "a.csv"}) {
        WriteDataFile(folder.Path(name), SummaryClassLines());
        arguments.emplace_back(folder.Path(name));
    }
    arguments.insert(arguments.end(), {"--xlsx", folder.Path("比較.xlsx")});
    const CliRun run = RunCli(arguments, cli);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const WorkbookFacts book = ReadWorkbookFacts(folder.Path("比較.xlsx"));
    ASSERT_TRUE(book.Read) << book.Error;
    // The apostrophe becomes an underscore, and the later of the two names alike gets a number:
    // a.csv turns into "a.csv (2)" while A.csv, which came first, keeps its name.
    EXPECT_EQ(SheetNames(book),
              (std::vector<std::string>{"比較", "_一組.csv", "A.csv", "a.csv (2)", "全体"}));
    EXPECT_EQ(book.Sheets.at(0).At("A2").Value, "'一組.csv") << "the file's own name in the rows";
}

// Six classes and all are more blocks than one table holds readably: the comparison takes two
// pages, then each class's page and the page of all.
TEST(CliComparison, SixClassesTakeTwoComparisonPages) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteSummaryTables(folder.FolderWithSlash());
    std::vector<CliArgument> arguments{"summary"};
    for (const char* name :
         {"一組.csv", "二組.csv", "三組.csv", "四組.csv", "五組.csv", "六組.csv"}) {
        WriteDataFile(folder.Path(name), SummaryClassLines());
        arguments.emplace_back(folder.Path(name));
    }
    arguments.insert(arguments.end(), {"--pdf", folder.Path("比較.pdf")});
    const CliRun run = RunCli(arguments, cli);
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // Two comparison pages, six classes and one page of all make 9; with three classes the same
    // sum is 1 + 3 + 1 = 5.
    EXPECT_EQ(PageCount(ReadBytes(folder.Path("比較.pdf"))), 2 + 6 + 1);
}

} // namespace
