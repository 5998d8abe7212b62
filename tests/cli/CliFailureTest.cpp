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

} // namespace
