/*
 * Checks how the text of a conversion table is applied to a table in memory. A marker line opens a
 * block, and the lines after it write cells by raw score or, under JOB, names and criteria by
 * group number; whatever the text does not list keeps its value. A bad number or a group line with
 * too few fields ends the load with a MirdaError, and everything written before that point stays.
 * The last tests go through real files in the temporary folder.
 */
#include "scoring/TableLoader.h"
#include "Sjis.h"
#include "TempPath.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// The expected message is built in CP932, field included, because the loader's messages are
// compared byte for byte.
std::string NotAnInteger(const char* utf8Field) {
    return Sjis("'") + Sjis(utf8Field) + Sjis("' は整数ではありません");
}

// The number shown is the index of the first absent field, which equals the count of fields
// present: the line "3,a" gives 2.
std::string ListIndexError(int fields) {
    return Sjis("リストのインデックスが範囲を超えています (") + std::to_string(fields) + ")";
}

// Applies the text and returns the error message, or "" when it loads.
std::string Apply(ConversionTable& table, const std::string& text) {
    // Only MirdaError becomes text; any other exception leaves this function and fails the test.
    try {
        ApplyConversionTableText(table, text);
        return "";
    } catch (const MirdaError& error) {
        return error.what();
    }
}

// A table whose every cell holds its own index + 10000, so a stray write shows.
ConversionTable Numbered() {
    ConversionTable table;
    for (size_t cell = 0; cell < CellCount; ++cell) {
        table.Cells[cell] = static_cast<int32_t>(10000 + cell);
    }
    return table;
}

// A text and the cells it must change, given as differences from the Numbered table.
struct CellWrites {
    std::string text;
    std::vector<std::pair<int, int32_t>> writes; // cell, value; every other cell unchanged
};

void PrintTo(const CellWrites& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text);
}

class LoaderCells : public ::testing::TestWithParam<CellWrites> {};

TEST_P(LoaderCells, WritesExactlyTheListedCells) {
    ConversionTable expected = Numbered();
    for (const auto& [cell, value] : GetParam().writes) {
        expected.Cells[static_cast<size_t>(cell)] = value;
    }
    ConversionTable table = Numbered();
    EXPECT_EQ(Apply(table, GetParam().text), "");
    EXPECT_EQ(table.Cells, expected.Cells);
    for (const TJob& job : table.Jobs) {
        EXPECT_EQ(job.Name, "");
    }
}

// A cell is the first cell of its section plus the raw score: T02K starts at 181, so raw score $A,
// which is 10, lands in 191. A block with two sections needs two values per line: under T09GS
// "5,60" writes nothing, while "5,60,70" fills 502 + 5 and 531 + 5. Surplus values make a line
// void as well, as "7,62,70" under T01K shows. A blank separates fields like a comma. Raw scores
// below 0 or above the section's highest write nothing and raise no error.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LoaderCells,
    ::testing::Values(
        CellWrites{Lines({"T01K", "5,60"}), {{5, 60}}},
        CellWrites{Lines({"T01K", "5, 60", "6 61", "7,62,70"}), {{5, 60}, {6, 61}}},
        CellWrites{Lines({"T09GS", "5,60"}), {}},
        CellWrites{Lines({"T09GS", "5,60,70"}), {{507, 60}, {536, 70}}},
        CellWrites{Lines({"T10GV", "48,1,2", "49,3,4"}), {{608, 1}, {657, 2}}},
        CellWrites{Lines({"T11GN", "0,-5,$10"}), {{658, -5}, {679, 16}}},
        // Range edges: the highest raw score is the last cell, one more writes nothing.
        CellWrites{Lines({"T01K", "180,7", "181,99", "-1,5"}), {{180, 7}}},
        CellWrites{Lines({"P04F", "0,1", "50,2", "51,3"}), {{1041, 1}, {1091, 2}}},
        CellWrites{Lines({"P01M", "144,9", "145,9"}), {{844, 9}}},
        // Markers: not with a trailing blank, not in lower case; lines stay in the block before.
        CellWrites{Lines({"T01K ", "5,60"}), {}},
        CellWrites{Lines({"T01K", "1,10", "t02k", "2,20", "T02K ", "3,30"}),
                   {{1, 10}, {2, 20}, {3, 30}}},
        // Repeated markers restart their block; blocks come in any order; later lines win.
        CellWrites{Lines({"P04F", "1,1", "T01K", "1,10", "T02K", "1,20", "T01K", "2,30", "1,11"}),
                   {{1042, 1}, {1, 11}, {182, 20}, {2, 30}}},
        // Ignored: comments, blank lines, lines before the first marker, single fields.
        CellWrites{Lines({Sjis("見本データ"), "", "1,2", "T03P", "7", "  ", "7,8"}), {{279, 8}}},
        // Every kind of line end, and a NUL that ends the text.
        CellWrites{"T01K\r5,60\n6,61\r\n7,62\n\r8,63", {{5, 60}, {6, 61}, {7, 62}, {8, 63}}},
        CellWrites{std::string("T01K\r\n5,60\r\n\0\r\n6,61", 19), {{5, 60}}},
        // Hexadecimal and signed numbers are numbers everywhere.
        CellWrites{Lines({"T02K", "$A,-3", "0x0B,+4"}), {{191, -3}, {192, 4}}}));

// Group numbers count from 1, so number 3 fills index 2, and the numbers 0 and 41 are skipped
// without an error. A quoted name may hold a comma. Unlike a cell value, a criterion that is no
// number, here "a", is read as 0, and fields after the ninth criterion, here 99, are ignored.
TEST(Loader, JobLines) {
    ConversionTable table;
    EXPECT_EQ(Apply(table, Lines({"JOB", Sjis("3,事務,1,2,3,3,3,2,2,2,2"),
                                  Sjis("4,\"製造, 加工\",a,1,0,0,0,0,0,0,1,99"),
                                  Sjis("0,零,1,1,1,1,1,1,1,1,1"), Sjis("41,外,1,1,1,1,1,1,1,1,1"),
                                  Sjis("40,\"\",0,0,0,0,0,0,0,0,5")})),
              "");
    EXPECT_EQ(table.Jobs[2].Name, Sjis("事務"));
    EXPECT_EQ(table.Jobs[2].Criteria, (std::array<int32_t, 9>{1, 2, 3, 3, 3, 2, 2, 2, 2}));
    EXPECT_EQ(table.Jobs[3].Name, Sjis("製造, 加工"));
    EXPECT_EQ(table.Jobs[3].Criteria, (std::array<int32_t, 9>{0, 1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(table.Jobs[39].Criteria[8], 5);
    for (size_t g : {0u, 1u, 4u, 38u}) {
        EXPECT_EQ(table.Jobs[g].Name, "") << g;
        EXPECT_EQ(table.Jobs[g].Criteria, (std::array<int32_t, 9>{}));
    }
    // A JOB block must leave the score cells alone.
    EXPECT_EQ(table.Cells, ConversionTable().Cells);
}

struct FailingLoad {
    std::string text;
    std::string message;
    std::vector<std::pair<int, int32_t>> writes; // cells written before the failure
};

void PrintTo(const FailingLoad& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text);
}

class LoaderErrors : public ::testing::TestWithParam<FailingLoad> {};

TEST_P(LoaderErrors, ReportTheMessageAndKeepWhatWasApplied) {
    ConversionTable expected = Numbered();
    for (const auto& [cell, value] : GetParam().writes) {
        expected.Cells[static_cast<size_t>(cell)] = value;
    }
    ConversionTable table = Numbered();
    EXPECT_EQ(Apply(table, GetParam().text), GetParam().message);
    EXPECT_EQ(table.Cells, expected.Cells);
}

// A title line with a comma has two fields, so it fails as a bad number even before the first
// marker. In a quoted value a leading blank is accepted and a trailing one is not. Under T09GS the
// value 10 reaches cell 502 + 4 = 506 before "zz" fails, so a line can be half applied. Numbers
// beyond int32_t fail in decimal and in hexadecimal. In the last case the open quote makes "3,4" a
// single field, which is ignored, and the line after it fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrors,
    ::testing::Values(
        FailingLoad{Lines({Sjis("換算表,高校以上用"), "T01K", "1,10"}), NotAnInteger("換算表"), {}},
        FailingLoad{Lines({"T01K", "1,10", "x,5", "2,20"}), NotAnInteger("x"), {{1, 10}}},
        FailingLoad{Lines({"T01K", "1,10", "2,abc", "3,30"}), NotAnInteger("abc"), {{1, 10}}},
        FailingLoad{Lines({"T01K", "2,\" 7\"", "3,\"7 \""}), NotAnInteger("7 "), {{2, 7}}},
        FailingLoad{Lines({"T09GS", "4,10,zz"}), NotAnInteger("zz"), {{506, 10}}},
        FailingLoad{Lines({"T01K", "1,2147483648"}), NotAnInteger("2147483648"), {}},
        FailingLoad{Lines({"T01K", "99999999999,1"}), NotAnInteger("99999999999"), {}},
        FailingLoad{Lines({"T01K", "$100000000,1"}), NotAnInteger("$100000000"), {}},
        // A line out of range is read for its index only.
        FailingLoad{Lines({"T01K", "181,x"}), "", {}},
        FailingLoad{Lines({"T01K", "1.5,2"}), NotAnInteger("1.5"), {}},
        FailingLoad{Lines({"JOB", "3,a", "T01K", "1,1"}), ListIndexError(2), {}},
        FailingLoad{
            Lines({"T01K", "1,1", "JOB", "\"3,4", "abc,1"}), NotAnInteger("abc"), {{1, 1}}}));

TEST(Loader, ShortJobLineKeepsNameAndCriteriaReadBeforeIt) {
    ConversionTable table;
    table.Jobs[2].Name = Sjis("前");
    table.Jobs[2].Criteria.fill(4);
    EXPECT_EQ(Apply(table, Lines({"JOB", Sjis("3,事務")})), ListIndexError(2));
    EXPECT_EQ(table.Jobs[2].Name, Sjis("事務"));
    // The name is stored before the first criterion is looked up, so the criteria keep their old
    // 4s.
    EXPECT_EQ(table.Jobs[2].Criteria, (std::array<int32_t, 9>{4, 4, 4, 4, 4, 4, 4, 4, 4}));

    // The unclosed quote draws the rest of the line into the name, commas included, which leaves
    // two fields.
    EXPECT_EQ(Apply(table, Lines({"JOB", Sjis("3,\"製造,1,2")})), ListIndexError(2));
    EXPECT_EQ(table.Jobs[2].Name, Sjis("製造,1,2"));

    // Ten fields are a number, a name and eight criteria. Index 10 would be the ninth criterion,
    // which therefore keeps its 4.
    EXPECT_EQ(Apply(table, Lines({"JOB", "3,x,1,2,3,4,5,0,1,2"})), ListIndexError(10));
    EXPECT_EQ(table.Jobs[2].Criteria, (std::array<int32_t, 9>{1, 2, 3, 4, 5, 0, 1, 2, 4}));
}

class LoaderFiles : public ::testing::Test {
protected:
    Path Write(const std::string& name, const std::string& bytes) {
        const Path path = TempPath(name);
        // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed
        // and the file is closed before the caller loads it.
        std::ofstream(path.Bytes(), std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(LoaderFiles, LoadingOneFileAfterAnotherKeepsWhatTheSecondDoesNotList) {
    ConversionTable table;
    LoadConversionTable(table, Write("mirda_first.dat", Lines({"T01K", "1,10", "2,20"})));
    LoadConversionTable(table, Write("mirda_second.dat", Lines({"T01K", "2,21"})));
    EXPECT_EQ(table.Cells[1], 10);
    EXPECT_EQ(table.Cells[2], 21);
}

TEST_F(LoaderFiles, FileThatCannotBeOpenedChangesNothing) {
    ConversionTable table = Numbered();
    // A folder must be refused with the same message as a missing file.
    for (const Path& path : {Path("/nonexistent/MirdaC.dat"), Path(::testing::TempDir())}) {
        try {
            LoadConversionTable(table, path);
            // Reached only when nothing was thrown; FAIL then leaves the test at once.
            FAIL() << path.Bytes();
        } catch (const MirdaError& error) {
            EXPECT_EQ(error.what(), Sjis("ファイル ") + path.Bytes() + Sjis(" は開けません"));
        }
    }
    EXPECT_EQ(table.Cells, Numbered().Cells);
}

} // namespace
