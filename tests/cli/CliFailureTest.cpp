#include "CliRunner.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Sets an environment variable for the programs this test starts; the old value returns at
// the end.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Any exception a command lets through, not only the core's own errors, ends mirda-cli with
// its message and exit 2. With the CP932 converter missing (FAILING_ICONV makes iconv_open
// fail), both the output of a Japanese name and the message naming a missing table fail.
TEST(CliFailure, AnyExceptionEndsWithItsMessageAndExitTwo) {
    TempFolder folder;
    WriteBytes(folder.Path("t.dat"), TinyTableText());
    WriteDataFile(folder.Path("d.csv"),
                  {ExamineeLineOf("001", CoreTexts::Sjis("山田 太郎"), "A", {})});
    const std::vector<std::vector<CliArgument>> failing{
        {"score", folder.Path("d.csv"), "--table", folder.Path("t.dat")},
        {"score", folder.Path("d.csv"), "--table", folder.Path("無い表.dat")},
    };
    const ScopedEnvironment preload("LD_PRELOAD", FAILING_ICONV);
    // The sanitizers' runtime would refuse to start behind a preloaded library.
    const char* asanOptions = std::getenv("ASAN_OPTIONS");
    const ScopedEnvironment asan("ASAN_OPTIONS", std::string(asanOptions ? asanOptions : "") +
                                                     ":verify_asan_link_order=0");
    for (const auto& arguments : failing) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments.back().Bytes;
        EXPECT_EQ(run.Out, "") << arguments.back().Bytes;
        EXPECT_EQ(run.Err, "mirda-cli: iconv cannot convert between CP932 and UTF-8\n")
            << arguments.back().Bytes;
    }
}

// Standard output on a full device: every command that prints fails with exit 2 and the
// system's reason, whether the output breaks in the middle (a class too long for one block) or
// only at the last flush.
TEST(CliFailure, AnOutputThatCannotBeWrittenWholeFailsTheRun) {
    TempFolder folder;
    WriteBytes(folder.Path("t.dat"), TinyTableText());
    const std::string line = ExamineeLineOf("001", CoreTexts::Sjis("山田 太郎"), "A", {});
    WriteDataFile(folder.Path("d.csv"), {line});
    WriteDataFile(folder.Path("long.csv"), std::vector<std::string>(3000, line));
    const std::vector<std::vector<CliArgument>> printing{
        {"score", folder.Path("d.csv"), "--table", folder.Path("t.dat")},
        {"score", folder.Path("long.csv"), "--table", folder.Path("t.dat")},
        {"summary", folder.Path("d.csv"), "--table", folder.Path("t.dat")},
        {"table", folder.Path("t.dat")},
        {"check-table", folder.Path("t.dat")},
        {"score", "--help"},
        {"--version"},
    };
    const std::string toFullDevice = "sh -c 'exec \"$@\" >/dev/full' sh";
    for (const auto& arguments : printing) {
        EXPECT_NE(RunCli(arguments).Out, "") << arguments.front().Bytes; // it does print
        const CliRun run = RunCli(arguments, Path(), toFullDevice);
        EXPECT_EQ(run.ExitCode, 2) << arguments.front().Bytes;
        EXPECT_EQ(run.Err, "標準出力に書き込めません: デバイスに空き領域がありません\n")
            << arguments.front().Bytes;
    }
}

// A data file with a NUL byte in examinee 2's line is refused by every command that reads it,
// naming the line; nothing is scored from the examinees before it.
TEST(CliFailure, ADamagedDataFileIsRefusedWithItsLine) {
    TempFolder folder;
    WriteBytes(folder.Path("t.dat"), TinyTableText());
    const std::string line = ExamineeLineOf("001", CoreTexts::Sjis("山田 太郎"), "A", {});
    std::string damaged = line;
    damaged[damaged.find(',')] = '\0';
    WriteDataFile(folder.Path("壊れた組.csv"), {line, damaged, line, line});
    const std::vector<std::vector<CliArgument>> reading{
        {"score", folder.Path("壊れた組.csv"), "--table", folder.Path("t.dat")},
        {"summary", folder.Path("壊れた組.csv"), "--table", folder.Path("t.dat")},
        {"export", folder.Path("壊れた組.csv"), folder.Path("out.csv")},
    };
    for (const auto& arguments : reading) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 2) << arguments.front().Bytes;
        EXPECT_EQ(run.Out, "") << arguments.front().Bytes;
        EXPECT_NE(run.Err.find("はミルダ君くん！のデータではありません: 7 行目に NUL 文字 (0x00) "
                               "があります"),
                  std::string::npos)
            << run.Err;
    }
    EXPECT_EQ(folder.EntryCount(), 2);
}

} // namespace
