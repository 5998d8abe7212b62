// The commands that write a data file take the save lock a window's save takes: while a save
// holds it, they wait, and check their target as that save left it.
#include "CliRunner.h"
#include "datafile/io/SaveLock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// mirda-cli started with the arguments, its standard output and error going to `output`; not
// waited for.
pid_t StartCli(const std::vector<CliArgument>& arguments, const Path& output) {
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    std::vector<char*> argv{const_cast<char*>(MIRDA_CLI)};
    for (const CliArgument& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.Bytes.c_str()));
    }
    argv.push_back(nullptr);
    const int fd = open(output.CStr(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0) {
        _exit(126);
    }
    execv(MIRDA_CLI, argv.data());
    _exit(127);
}

// True once the process is seen pausing (the save lock's wait between its tries is the only
// pause of a command); false when it ended, or did not pause within eight seconds, before the
// lock's own wait runs out.
bool SeenWaiting(pid_t pid) {
    const std::string pausing[] = {std::to_string(SYS_clock_nanosleep),
#ifdef SYS_nanosleep
                                   std::to_string(SYS_nanosleep)
#endif
    };
    const auto deadline = std::chrono::steady_clock::now() + 8s;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
        std::string call; // the system call's number, or "running"; nothing once it has ended
        if (!(syscall >> call)) {
            return false;
        }
        for (const std::string& pause : pausing) {
            if (call == pause) {
                return true;
            }
        }
        std::this_thread::sleep_for(100us);
    }
    return false;
}

int ExitCodeOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A window saves a new data file at the command's target while the command runs: the command
// waits for that save to end, then finds the file there and leaves it to the window, as it
// leaves any file that exists without --force. Taking no lock, it would have found no file and
// written its own, to be merged or lost by whichever wrote last.
TEST(CliSaveLock, AWriteWaitsForASaveUnderWayAndThenFindsWhatThatSaveWrote) {
    TempFolder folder;
    const Path target = folder.Path("一組.csv");
    const Path clerkFile = folder.Path("一組_佐藤.csv");
    WriteDataFile(clerkFile, {ExamineeLineOf("001", "佐藤", "A", {"5"})});
    const struct {
        const char* What;
        std::vector<CliArgument> Arguments;
    } cases[] = {
        {"import", {"import", std::string(MIRDA_IMPORT_FIXTURES) + "名簿_表計算.csv", target}},
        {"merge", {"merge", target, clerkFile}},
    };
    for (const auto& c : cases) {
        unlink(target.CStr());
        std::optional<SaveLock> windowSave(std::in_place, target);
        const pid_t cli = StartCli(c.Arguments, folder.Path("出力.txt"));
        const bool waited = SeenWaiting(cli);
        WriteDataFile(target, {ExamineeLineOf("009", "窓口", "A", {"7"})});
        const std::string windowWrote = ReadBytes(target);
        windowSave.reset();

        EXPECT_EQ(ExitCodeOf(cli), 1) << c.What;
        EXPECT_TRUE(waited) << c.What;
        const std::string said = ReadBytes(folder.Path("出力.txt"));
        EXPECT_NE(said.find(target + " は既にあります。上書きするには --force を付けてください"),
                  std::string::npos)
            << c.What << ": " << said;
        EXPECT_EQ(ReadBytes(target), windowWrote) << c.What;
    }
}

} // namespace
