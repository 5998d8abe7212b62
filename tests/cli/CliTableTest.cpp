/*
 * Tests the table command, which loads table files and prints the resulting state as JSON, and the
 * check-table command, which reports problems in a table as lines of text. Tables are built as
 * UTF-8 lines, converted to CP932, written to a fixture file and handed to the program. The
 * check-table cases start from one complete table, damage a few lines and compare the whole
 * report. The last tests run both commands on the tables that ship with the program.
 */
#include "CliRunner.h"
#include "scoring/Sections.h"
#include "text/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Lines = std::vector<std::string>;

// A complete table (UTF-8 lines): every raw score listed with converted score = raw score,
// and 40 named groups with criterion G 1.
Lines GoodTable() {
    // The marker T01K is already in place here, and the check in the loop keeps a first section of
    // that name from writing it twice.
    Lines lines{"見本", "T01K"};
    for (const Section& section : SectionTable) {
        // A second column has no lines of its own: its scores are the third field in the lines of
        // the section before it.
        if (section.Column == 2) {
            continue;
        }
        if (lines.back() != section.Marker) {
            lines.push_back(section.Marker);
        }
        // The comparison with the last section must come first, since there is no next element to
        // look at after it.
        const bool twoColumns = &section != &SectionTable.back() && (&section + 1)->Column == 2;
        for (int raw = 0; raw <= section.HighestRaw; ++raw) {
            const std::string r = std::to_string(raw);
            // Raw score 3 gives "3,3" in a block with one column and "3,3,3" in a block with two.
            lines.push_back(r + "," + r + (twoColumns ? "," + r : ""));
        }
    }
    lines.push_back("JOB");
    for (int g = 1; g <= 40; ++g) {
        // A group row holds the number, the name and nine criteria, the first of which is G.
        lines.push_back(std::to_string(g) + ",職業" + std::to_string(g) + ",1,0,0,0,0,0,0,0,0");
    }
    return lines;
}

std::string Cp932File(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += Cp932::FromUtf8(line) + "\r\n";
    }
    return text;
}

// Index of the line of `raw` in the block `marker`.
size_t LineOf(const Lines& lines, const std::string& marker, int raw) {
    // Counts on the block listing its raw scores from 0 without gaps. T01K stands at index 1, so
    // raw score 5 is at 1 + 1 + 5 = 7. In the JOB block the count also starts at 0, so 6 means
    // group 7. The marker must be present, or the index lies past the end.
    const auto block = std::find(lines.begin(), lines.end(), marker);
    return static_cast<size_t>(block - lines.begin()) + 1 + static_cast<size_t>(raw);
}

// Reads the numbers of the leading cells array. Output that starts differently gives an empty
// list, which then fails the size checks of the callers.
std::vector<int> Cells(const std::string& json) {
    std::vector<int> cells;
    const std::string start = "{\"cells\": [";
    if (json.compare(0, start.size(), start) != 0) {
        return cells;
    }
    size_t at = start.size();
    while (at < json.size() && json[at] != ']') {
        size_t used = 0;
        // stoi reports how many characters it used, which moves the position to the separator or
        // the closing bracket. It throws when there is no number, so the loop cannot stand still.
        cells.push_back(std::stoi(json.substr(at), &used));
        at += used;
        if (json.compare(at, 2, ", ") == 0) {
            at += 2;
        }
    }
    return cells;
}

// The second file sets only raw score 6, so the 60 and the group from the first file must survive
// it.
TEST(CliTable, LoadsFilesInTurnWithoutClearing) {
    const Path first = WriteFixture("cli_first.dat",
                                    Cp932File({"T01K", "5,60", "JOB", "3,事務,1,2,3,3,3,2,2,2,2"}));
    const Path second = WriteFixture("cli_second.dat", Cp932File({"T01K", "6,61"}));
    const CliRun run = RunCli({"table", first, second});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Err, "");
    const std::vector<int> cells = Cells(run.Out);
    ASSERT_EQ(cells.size(), 1096u);
    EXPECT_EQ(cells[5], 60);
    EXPECT_EQ(cells[6], 61);
    // Two of the 1096 cells were set, one by each file, which leaves 1094 zeros.
    EXPECT_EQ(std::count(cells.begin(), cells.end(), 0), 1094);
    EXPECT_NE(run.Out.find(R"({"name": "事務", "criteria": [1, 2, 3, 3, 3, 2, 2, 2, 2]})"),
              std::string::npos);
    EXPECT_NE(run.Out.find(R"({"name": "", "criteria": [0, 0, 0, 0, 0, 0, 0, 0, 0]})"),
              std::string::npos);
    const std::string end = "]}], \"error\": null}\n";
    // Taking the smaller size keeps the start position from wrapping around when the output is too
    // short.
    EXPECT_EQ(run.Out.substr(run.Out.size() - std::min(run.Out.size(), end.size())), end);
}

TEST(CliTable, StopsAtTheFailingFileAndShowsTheStateReached) {
    const Path first = WriteFixture("cli_good.dat",
                                    Cp932File({"T01K", "5,60", "JOB", "3,事務,1,2,3,3,3,2,2,2,2"}));
    // The group row ends after its name, so reading the first criterion at index 2 fails, which is
    // the number in the error message.
    const Path failing =
        WriteFixture("cli_failing.dat", Cp932File({"T01K", "6,61", "JOB", "3,運搬"}));
    const Path never = WriteFixture("cli_never.dat", Cp932File({"T01K", "7,70"}));
    const CliRun run = RunCli({"table", first, failing, never});
    EXPECT_EQ(run.ExitCode, 2);
    const std::vector<int> cells = Cells(run.Out);
    ASSERT_EQ(cells.size(), 1096u);
    EXPECT_EQ(cells[5], 60);
    EXPECT_EQ(cells[6], 61);
    // The third file would have set this cell to 70; the zero shows that loading stopped before
    // it.
    EXPECT_EQ(cells[7], 0);
    // Changes made before the failure stay: the group already has its new name but still the
    // criteria from the first file.
    EXPECT_NE(run.Out.find(R"({"name": "運搬", "criteria": [1, 2, 3, 3, 3, 2, 2, 2, 2]})"),
              std::string::npos);
    EXPECT_NE(run.Out.find(R"j("error": "リストのインデックスが範囲を超えています (2)"})j"),
              std::string::npos);
}

TEST(CliTable, MissingFileIsALoadError) {
    const std::string path = ::testing::TempDir() + "cli_missing.dat";
    const CliRun run = RunCli({"table", path});
    EXPECT_EQ(run.ExitCode, 2);
    // The state is printed even when nothing could be loaded, with all cells at zero.
    EXPECT_EQ(Cells(run.Out), std::vector<int>(1096, 0));
    EXPECT_NE(run.Out.find("\"error\": \"ファイル " + path + " は開けません\"}"),
              std::string::npos);
}

// check-table without a file is not among these cases, because it is a valid call that checks the
// program's own tables.
TEST(CliUsage, WrongArgumentsExit64WithUsage) {
    using Arguments = std::vector<CliArgument>;
    for (const Arguments& arguments :
         {Arguments{}, Arguments{"table"}, Arguments{"table", "--bogus", "a"},
          Arguments{"check-table", "a", "b"}, Arguments{"check-table", "-x"}, Arguments{"nosuch"},
          Arguments{"--bogus"}, Arguments{"-x", "table"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 64) << arguments.size();
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("使い方"), std::string::npos);
    }
}

// One damaged table and the report expected for it.
struct CheckCase {
    // Used in both the fixture file name and the test name, so it must be unique and made of
    // characters GoogleTest accepts in names.
    const char* name;
    // Edits a fresh copy of the complete table in place.
    std::function<void(Lines&)> change;
    // The full report, one entry per line in output order; empty means that the table has no
    // problems.
    Lines findings;
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class CliCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CliCheckTable, ReportsEachProblemOnItsLine) {
    Lines lines = GoodTable();
    GetParam().change(lines);
    const Path path =
        WriteFixture(std::string("cli_check_") + GetParam().name + ".dat", Cp932File(lines));
    const CliRun run = RunCli({"check-table", path});
    std::string expected;
    for (const std::string& finding : GetParam().findings) {
        expected += finding + "\n";
    }
    EXPECT_EQ(run.ExitCode, GetParam().findings.empty() ? 0 : 1);
    // The whole output is compared, so an extra finding or a different order fails as well.
    EXPECT_EQ(run.Out, GetParam().findings.empty() ? path + ": 問題はありません\n" : expected);
    EXPECT_EQ(run.Err, "");
}

// Replaces a line without adding or removing any, so later lookups in the same block still hit the
// right line.
void SetLine(Lines& lines, const std::string& marker, int raw, const std::string& line) {
    lines[LineOf(lines, marker, raw)] = line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliCheckTable,
    ::testing::Values(
        CheckCase{"clean", [](Lines&) {}, {}},
        CheckCase{"unlisted",
                  [](Lines& lines) {
                      // Removes the lines of raw scores 5, 6 and 7. Neighbouring gaps are reported
                      // as one range, while the single gap below is reported by its own number.
                      const size_t from = LineOf(lines, "T01K", 5);
                      lines.erase(lines.begin() + static_cast<long>(from),
                                  lines.begin() + static_cast<long>(from) + 3);
                      // The position is looked up after the first removal, which has moved all
                      // later lines up by three.
                      lines.erase(lines.begin() + static_cast<long>(LineOf(lines, "P04F", 50)));
                  },
                  {"T01K (検査1, K): 粗点 5 から 7 の換算点が表にありません",
                   "P04F (器4, F): 粗点 50 の換算点が表にありません"}},
        CheckCase{
            "falling",
            [](Lines& lines) {
                // Only the second column falls, from 2 to 1, so the finding names S and not G. It
                // is listed last although it is edited first, because findings follow the order of
                // the table.
                SetLine(lines, "T09GS", 3, "3,3,1");
                // With raw score 4 unlisted, raw score 5 is compared with the last listed one
                // before it: 2 against the 3 of raw score 3.
                SetLine(lines, "T02K", 4, "-");
                SetLine(lines, "T02K", 5, "5,2");
            },
            {"T02K (検査2, K): 粗点 4 の換算点が表にありません",
             "T02K (検査2, K): 粗点 5 の換算点 2 が粗点 3 の換算点 3 より小さくなっています",
             "T09GS (検査9, S): 粗点 3 の換算点 1 が粗点 2 の換算点 2 より小さくなっています"}},
        CheckCase{"groups",
                  [](Lines& lines) {
                      // The fourth criterion belongs to Q, whose limit is 3, so 4 is one too many.
                      SetLine(lines, "JOB", 6, "7,名,0,0,0,4,0,0,0,0,0");
                      // Two bad criteria in one row, the first and the ninth, give two findings.
                      SetLine(lines, "JOB", 7, "8,名,-1,0,0,0,0,0,0,0,6");
                      // Only the empty name is reported, so each of these criteria is still within
                      // its limit.
                      SetLine(lines, "JOB", 9, "10,\"\",5,5,5,3,3,2,2,2,2");
                      // Position 10 is the row of group 11; a blank row leaves that group without
                      // a name.
                      SetLine(lines, "JOB", 10, "");
                  },
                  {"職業群 7: Q の基準 4 が列の幅 3 を超えています",
                   "職業群 8: G の基準 -1 が 0 から 5 の範囲外です",
                   "職業群 8: M の基準 6 が 0 から 5 の範囲外です", "職業群 10: 名前が空です",
                   "職業群 11: 名前が空です"}}),
    [](const ::testing::TestParamInfo<CheckCase>& param) { return param.param.name; });

// Unlike the table command, a failed load prints nothing on standard output here; the loader's
// message goes to standard error without a prefix.
TEST(CliCheckTable, LoadFailureExits2WithTheLoaderMessage) {
    const Path bad = WriteFixture("cli_bad.dat", Cp932File({"換算表,高校以上用"}));
    const CliRun run = RunCli({"check-table", bad});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "'換算表' は整数ではありません\n");

    const std::string missing = ::testing::TempDir() + "cli_nothing.dat";
    EXPECT_EQ(RunCli({"check-table", missing}).Err, "ファイル " + missing + " は開けません\n");
}

// The shipped tables are samples with made-up values: check-table says so first, for a file
// given and for the tables the program would load. A table of other values is not one.
TEST(CliShippedTables, AreSaidToBeSampleTables) {
    const std::string notice = ": 見本の換算表です（値は作りもので、実際の採点には使えません）\n";
    // The file name is appended directly, so the directory must end with a separator.
    const std::string path = std::string(MIRDA_PROGRAM_DIR) + "MirdaA.dat";
    const CliRun given = RunCli({"check-table", path});
    EXPECT_EQ(given.Out.rfind(path + notice, 0), 0u) << given.Out;
    const CliRun loaded = RunCli({"check-table"});
    // The sample notice is not a finding and leaves the exit code at 0.
    EXPECT_EQ(loaded.ExitCode, 0);
    EXPECT_NE(loaded.Out.find("MirdaA.dat: " + path + "\n" + path + notice), std::string::npos)
        << loaded.Out;
    const std::string junior = std::string(MIRDA_PROGRAM_DIR) + "MirdaC.dat";
    EXPECT_NE(loaded.Out.find(junior + notice), std::string::npos) << loaded.Out;

    // This table also has 見本 as its first line, yet no notice may appear, so that title alone does
    // not make a table a sample.
    const Path real = WriteFixture("cli_real.dat", Cp932File(GoodTable()));
    EXPECT_EQ(RunCli({"check-table", real}).Out.find("見本の換算表"), std::string::npos);
}

TEST(CliShippedTables, AreClean) {
    for (const char* name : {"MirdaA.dat", "MirdaC.dat"}) {
        const std::string path = std::string(MIRDA_PROGRAM_DIR) + name;
        const CliRun check = RunCli({"check-table", path});
        EXPECT_EQ(check.ExitCode, 0) << check.Out;
        const CliRun table = RunCli({"table", path});
        EXPECT_EQ(table.ExitCode, 0);
        EXPECT_EQ(Cells(table.Out).size(), 1096u);
    }
}

} // namespace
