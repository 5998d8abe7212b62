/*
 * Runs the program's summary command on small class files and checks the JSON, CSV and PDF it
 * produces along with its exit codes and messages. The fixture fills a temporary folder with a
 * copy of the program, tables and a class file, and the tests then run that copy, directly or
 * through a helper that supplies the class file. Expected output is compared as exact text, so key
 * order, spacing and number format all count. Tests that need other data write it into the same
 * folder before the run.
 */
#include "CliRunner.h"
#include "SummaryClassFixture.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using CoreTexts::Sjis;

// GoogleTest builds a new fixture for each test, so a test may overwrite d.csv without changing
// what another test reads.
class CliSummary : public ::testing::Test {
protected:
    void SetUp() override {
        cli_ = CopyCliInto(folder);
        // The tables go into the folder that holds the copied program. Most runs below pass no
        // table path and depend on the program finding its own.
        WriteSummaryTables(folder.FolderWithSlash());
        WriteDataFile(folder.Path("d.csv"), SummaryClassLines());
    }
    // The data file comes right after the command and the options follow it, so an empty list
    // gives a plain run over d.csv.
    CliRun Summary(std::vector<CliArgument> options) {
        std::vector<CliArgument> arguments{"summary", folder.Path("d.csv")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunCli(arguments, cli_);
    }
    TempFolder folder;
    Path cli_;
};

// Builds one element of the aptitudes array. The figures must come without a trailing comma,
// because the one before "levels" is added here.
std::string Aptitude(const char* letter, const char* figures, const char* levels,
                     const char* adjustedLevels) {
    return std::string(R"({"letter": ")") + letter + "\", " + figures + R"(, "levels": [)" +
           levels + R"(], "adjusted_levels": [)" + adjustedLevels + "]}";
}

TEST_F(CliSummary, PrintsTheFiguresOfTheClassAsJson) {
    const CliRun result = Summary({});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    // A mean of 0.0 becomes an adjusted mean of 8.0, just as 85.0 becomes 93.0 below. Adding the
    // same 8 to everyone leaves the spread alone, hence the equal sd values.
    const std::string zero = R"("mean": 0.0, "sd": 0.0, "adjusted_mean": 8.0, "adjusted_sd": 0.0, )"
                             R"("min": 0, "max": 0)";
    // The six level counts add up to the number of examinees; here all 7 fall into the last level.
    const std::string allE = "0, 0, 0, 0, 0, 7";
    const std::string expectedStart =
        "{\"examinees\": 7, \"skipped\": 1, \"not_scored\": 0, \"aptitudes\": [\n    " +
        Aptitude("Ｇ", zero.c_str(), allE.c_str(), allE.c_str()) + ",\n    ";
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(result.Out.rfind(expectedStart, 0), 0u) << result.Out;
    EXPECT_NE(result.Out.find(Aptitude("Ｑ",
                                       R"("mean": 85.0, "sd": 39.5, "adjusted_mean": 93.0, )"
                                       R"("adjusted_sd": 39.5, "min": 0, "max": 130)",
                                       "1, 1, 1, 1, 1, 2", "1, 2, 1, 0, 2, 1")),
              std::string::npos)
        << result.Out;
    // H, m and L of a group add up to the seven examinees, as in 3 + 1 + 3 and 5 + 1 + 1.
    // Searching from the opening bracket pins these groups to the front of the list.
    EXPECT_NE(result.Out.find("\"groups\": [\n    "
                              R"({"number": 1, "name": "事務", "H": 3, "m": 1, "L": 3},)"
                              "\n    "
                              R"({"number": 2, "name": "製造, 加工", "H": 5, "m": 1, "L": 1},)"
                              "\n    "
                              R"({"number": 3, "name": "販売", "H": 7, "m": 0, "L": 0},)"),
              std::string::npos)
        << result.Out;
    const std::string end = ",\n    "
                            R"({"number": 40, "name": "", "H": 7, "m": 0, "L": 0})"
                            "\n]}\n";
    // With a shorter output the subtraction below would wrap around and substr would throw instead
    // of reporting a mismatch.
    ASSERT_GT(result.Out.size(), end.size());
    EXPECT_EQ(result.Out.substr(result.Out.size() - end.size()), end);
}

// A roster taken in and half scored: the examinees without a raw score are counted apart, in
// the file's summary and in the combined one of several files.
TEST_F(CliSummary, ExamineesNotYetScoredAreCountedApartAloneAndCombined) {
    // Fills only the fourth raw score. One score is enough to count as scored, while the empty
    // lists below make the examinees who are not.
    const auto q = [](const char* raw) { return std::vector<std::string>{"", "", "", raw}; };
    WriteDataFile(folder.Path("名簿.csv"), {ExamineeLineOf("1", Sjis("一"), "A", q("1")),
                                            ExamineeLineOf("2", Sjis("二"), "A", {}),
                                            ExamineeLineOf("3", Sjis("三"), "A", q("2")),
                                            ExamineeLineOf("4", Sjis("四"), "A", {})});
    const CliRun alone = RunCli({"summary", folder.Path("名簿.csv")}, cli_);
    ASSERT_EQ(alone.ExitCode, 0) << alone.Err;
    EXPECT_EQ(alone.Out.rfind(R"({"examinees": 2, "skipped": 0, "not_scored": 2, )", 0), 0u)
        << alone.Out;
    // The combined counts are sums over both files: 2 + 7 examinees, 0 + 1 skipped and 2 + 0 not
    // scored.
    const CliRun combined =
        RunCli({"summary", folder.Path("名簿.csv"), folder.Path("d.csv")}, cli_);
    ASSERT_EQ(combined.ExitCode, 0) << combined.Err;
    EXPECT_NE(combined.Out.find(R"("combined": {"examinees": 9, "skipped": 1, "not_scored": 2, )"),
              std::string::npos)
        << combined.Out;
}

// The single blank line counts as skipped, and a class without examinees is still a success. Its
// statistics are null rather than 0, which keeps them apart from a class that really scored 0,
// while the level and group counts stay 0.
TEST_F(CliSummary, AnEmptyClassHasNoFigures) {
    WriteDataFile(folder.Path("d.csv"), {""});
    const CliRun result = Summary({});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_NE(result.Out.find(
                  "{\"examinees\": 0, \"skipped\": 1, \"not_scored\": 0, \"aptitudes\": [\n    "
                  R"({"letter": "Ｇ", )"
                  R"("mean": null, "sd": null, "adjusted_mean": null, )"
                  R"("adjusted_sd": null, "min": null, "max": null, )"
                  R"("levels": [0, 0, 0, 0, 0, 0], )"),
              std::string::npos)
        << result.Out;
    EXPECT_NE(result.Out.find(R"({"number": 1, "name": "事務", "H": 0, "m": 0, "L": 0})"),
              std::string::npos);
}

// The class is the same as in the plain run, so the different figures come from the table named by
// the option.
TEST_F(CliSummary, TableOptionScoresEveryoneWithThatTable) {
    const CliRun result = Summary({"--table", folder.Path("MirdaC.dat")});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_NE(result.Out.find(R"("mean": 20.0, "sd": 31.6, "adjusted_mean": 28.0)"),
              std::string::npos)
        << result.Out;
}

TEST_F(CliSummary, WritesTheCsvInCp932AndTheSummaryPageAsPdf) {
    const CliRun result =
        Summary({"--csv", folder.Path("集計.csv"), "--pdf", folder.Path("集計.pdf")});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out.rfind(R"({"examinees": 7, )", 0), 0u);
    const std::string csv = ReadBytes(folder.Path("集計.csv"));
    EXPECT_EQ(csv.rfind(Sjis("適性能,人数,平均,"), 0), 0u);
    // These are the Ｑ figures of the JSON test in the same order: mean to maximum, then six level
    // counts and six adjusted ones.
    EXPECT_NE(csv.find(Sjis("\r\nＱ,7,85.0,39.5,93.0,39.5,0,130,1,1,1,1,1,2,1,2,1,0,2,1\r\n")),
              std::string::npos);
    // A blank line parts the aptitude rows from the group rows. The name that contains a comma is
    // quoted so that it stays one field.
    EXPECT_NE(csv.find(Sjis("\r\n\r\n1,事務,3,1,3\r\n2,\"製造, 加工\",5,1,1\r\n")),
              std::string::npos);
    // The row of group 40 with its line end is 11 bytes long, so nothing may follow it.
    EXPECT_EQ(csv.substr(csv.size() - 11), "40,,7,0,0\r\n");
    const std::string pdf = ReadBytes(folder.Path("集計.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
    EXPECT_NE(pdf.find("/MediaBox[0 0 842 595]"), std::string::npos); // A4 landscape, points
}

TEST_F(CliSummary, WrongArgumentsAndUnreadableInputs) {
    // An empty second argument stands for d.csv, whose path is known only at run time. The bad
    // table is thus tested with a readable data file.
    const struct {
        std::vector<CliArgument> Arguments;
        int ExitCode;
        const char* Message;
    } cases[] = {
        {{"summary"}, 64, "使い方: mirda-cli summary DATA.csv"},
        {{"summary", "a", "--pdf"}, 64, "使い方"},
        {{"summary", "a", "--csv", "x", "--csv", "y"}, 64, "使い方"},
        {{"summary", "a", "--xlsx"}, 64, "使い方"},
        {{"summary", "存在しない.csv"}, 2, "存在しない.csv"},
        {{"summary", "", "--table", "存在しない.dat"}, 2, "存在しない.dat"},
    };
    for (const auto& c : cases) {
        std::vector<CliArgument> arguments = c.Arguments;
        // The size check comes first because the first case has no second argument to look at.
        if (arguments.size() > 1 && arguments[1].Bytes.empty()) {
            arguments[1] = folder.Path("d.csv");
        }
        const CliRun result = RunCli(arguments, cli_);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << arguments.back().Bytes;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        EXPECT_EQ(result.Out, "");
    }
}

// The subfolder does not exist, so the CSV cannot be created. Although the class itself is
// readable, no JSON may appear beside the failure.
TEST_F(CliSummary, AFailedWriteFailsWithItsMessageAndPrintsNothing) {
    const CliRun result = Summary({"--csv", folder.Path("無い/x.csv")});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_NE(result.Err.find("x.csv"), std::string::npos) << result.Err;
    EXPECT_EQ(result.Out, "");
}

} // namespace
