// The conventions of a command-line program: help and version on standard output with exit 0,
// and the tables the program would load found and named by check-table without a file.
#include "CliRunner.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

using Lines = std::vector<CliArgument>;

TEST(CliConventions, HelpPrintsTheUsageOfEveryCommandOnStandardOutput) {
    for (const Lines& arguments : {Lines{"--help"}, Lines{"-h"}, Lines{"--help", "score"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 0) << arguments.front().Bytes;
        EXPECT_EQ(run.Err, "");
        for (const char* command :
             {"table ", "check-table ", "score ", "export ", "report ", "merge "}) {
            EXPECT_NE(run.Out.find(std::string("mirda-cli ") + command), std::string::npos)
                << command;
        }
    }
}

// The manual page describes each command the program's help lists, by an item of its own whose
// first word is the command.
TEST(CliConventions, TheManualPageDescribesEveryCommandTheHelpLists) {
    std::string manual = ReadBytes(Path(MIRDA_CLI_MANUAL));
    for (size_t at = manual.find("\\-"); at != std::string::npos; at = manual.find("\\-", at)) {
        manual.erase(at, 1); // roff writes a "-" in a name as "\-"
    }
    const CliRun help = RunCli({"--help"});
    ASSERT_EQ(help.ExitCode, 0);
    std::istringstream lines(help.Out);
    int commands = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string prefix = "  mirda-cli ";
        if (line.rfind(prefix, 0) != 0 || line[prefix.size()] == '-') {
            continue; // not a command's usage, or the program's own options
        }
        const std::string command =
            line.substr(prefix.size(), line.find(' ', prefix.size()) - prefix.size());
        ++commands;
        const bool described = manual.find(".BI \"" + command + " ") != std::string::npos ||
                               manual.find(".BR \"" + command + " ") != std::string::npos;
        EXPECT_TRUE(described) << command << " is not an item of the manual page";
    }
    EXPECT_EQ(commands, 10) << help.Out;
}

TEST(CliConventions, VersionComesFromTheProject) {
    const CliRun run = RunCli({"--version"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out, std::string("mirda-cli ") + MIRDA_VERSION_TEXT + "\n");
}

TEST(CliConventions, CommandHelpDescribesTheCommandAndRunsNothing) {
    TempFolder folder;
    for (const Lines& arguments :
         {Lines{"report", "--help"}, Lines{"report", "a.csv", "b.pdf", "-h"},
          Lines{"export", "--force", "--help"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 0) << arguments.front().Bytes;
        EXPECT_EQ(run.Out.rfind("使い方: mirda-cli " + arguments.front().Bytes + " ", 0), 0u)
            << run.Out;
        EXPECT_NE(run.Out.find("--table FILE"), std::string::npos);
        EXPECT_EQ(run.Err, "");
    }
    // After "--" a "--help" is a file name like any other.
    const CliRun file = RunCli({"table", "--", folder.Path("--help")});
    EXPECT_EQ(file.ExitCode, 2);
}

TEST(CliConventions, FileNamesPassThroughByteForByte) {
    TempFolder folder;
    const Path cp932Name = folder.Path(CoreTexts::Sjis("受検者.csv")); // not UTF-8
    WriteDataFile(cp932Name, {});
    const CliRun run =
        RunCli({"export", cp932Name, "--table", folder.Path("none.dat"), folder.Path("out.csv")});
    // The data file was read: the failure is the missing table's.
    EXPECT_EQ(run.ExitCode, 2) << run.Err;
    EXPECT_NE(run.Err.find("none.dat"), std::string::npos) << run.Err;
}

// An installed tree: bin/mirda-cli with share/mirda/ beside, and a user's data folder.
class CliTableFolders : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_.Path("bin").Bytes());
        std::filesystem::create_directories(root_.Path("share/mirda").Bytes());
        std::filesystem::create_directories(root_.Path("利用者/mirda").Bytes());
        cli_ = root_.Path("bin/mirda-cli");
        std::filesystem::copy_file(MIRDA_CLI, cli_.Bytes());
        for (const char* name : {"MirdaA.dat", "MirdaC.dat"}) {
            WriteBytes(root_.Path(std::string("share/mirda/") + name), TinyTableText());
        }
    }

    TempFolder root_;
    ScopedEnvironment userData_{"XDG_DATA_HOME", root_.Path("利用者")};
    Path cli_;
};

TEST_F(CliTableFolders, CheckTableWithoutAFileChecksWhatTheProgramWouldLoad) {
    WriteBytes(root_.Path("利用者/mirda/MirdaC.dat"), "T01K\r\n0,10\r\n");
    const CliRun run = RunCli({"check-table"}, cli_);
    const std::string installed =
        std::filesystem::canonical(root_.Path("share/mirda").Bytes()).string() + "/MirdaA.dat";
    EXPECT_EQ(run.Out.rfind("MirdaA.dat: " + installed + "\n", 0), 0u) << run.Out;
    EXPECT_NE(run.Out.find("MirdaC.dat: " + root_.Path("利用者/mirda/MirdaC.dat") + "\n"),
              std::string::npos)
        << run.Out;
    EXPECT_EQ(run.ExitCode, 1) << "the tiny tables lack raw scores";
}

TEST_F(CliTableFolders, ScoreTakesEachTableFromTheFirstFolderThatHoldsIt) {
    WriteBytes(root_.Path("利用者/mirda/MirdaA.dat"), "T04Q\r\n0,-3\r\n");
    WriteDataFile(root_.Path("d.csv"), {ExamineeLineOf("1", "a", "A", {})});
    const CliRun run = RunCli({"export", root_.Path("d.csv"), root_.Path("o.csv")}, cli_);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(ReadBytes(root_.Path("o.csv")).find("1,a,0,0,0,-3,"), std::string::npos);

    // Beside the program comes first: the portable case.
    WriteBytes(root_.Path("bin/MirdaA.dat"), "T04Q\r\n0,7\r\n");
    const CliRun portable = RunCli({"export", root_.Path("d.csv"), root_.Path("p.csv")}, cli_);
    EXPECT_EQ(portable.ExitCode, 0) << portable.Err;
    EXPECT_NE(ReadBytes(root_.Path("p.csv")).find("1,a,0,0,0,7,"), std::string::npos);
}

} // namespace
