// The built mirda program as a clerk starts it: --help and --version without a display, and
// the signals a session manager or `kill` sends, during the start-up and after it.
#include "TempFolder.h"
#include "X11Desktop.h"
#include "datafile/format/ExamineeFile.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr uid_t SubjectId = 65534; // the unprivileged user, when the tests run as root

// One start of the copied program: what it is given, and where it writes its output.
struct ProgramStart {
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment;
    std::string Folder;     // the current folder
    std::string OutputFile; // standard output and error
    bool Unprivileged = false;
};

pid_t Start(const ProgramStart& start, const std::string& program) {
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : start.Arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : start.Environment) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    const int output = open(start.OutputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || dup2(output, 1) < 0 || dup2(output, 2) < 0 ||
        chdir(start.Folder.c_str()) != 0) {
        _exit(126);
    }
    // The program gets the signals as a terminal or a session gives them, also where the tests
    // were started with some ignored (a background job).
    for (const int ending : {SIGTERM, SIGHUP, SIGINT}) {
        signal(ending, SIG_DFL);
    }
    if (start.Unprivileged && getuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(SubjectId) != 0 || setuid(SubjectId) != 0)) {
        _exit(126);
    }
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
}

// True while the process has not ended (a zombie has).
bool Alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] != 'Z';
}

// True once the program's main thread sits in its event loop, blocked in poll or ppoll for half
// a second on end (a dialog or the window waits for the user); false when it ended first or
// never did within a minute.
bool WaitIdle(pid_t pid) {
    int quiet = 0;
    for (int tries = 0; tries < 600 && Alive(pid); ++tries) {
        std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
        std::string call; // the system call's number, or "running"
        syscall >> call;
        quiet = (call == "7" || call == "271") ? quiet + 1 : 0;
        if (quiet >= 5) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The wait status once the program ended, or nothing when it still runs after 10 s (it is then
// killed).
std::optional<int> WaitEnd(pid_t pid) {
    for (int tries = 0; tries < 100; ++tries) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return status;
        }
        std::this_thread::sleep_for(100ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return std::nullopt;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// What a file is on disk: its inode, time and bytes.
std::string Snapshot(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return "(none)";
    }
    return std::to_string(info.st_ino) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec) + " " + Read(path);
}

// A copy of the built program in a folder of its own without tables (so that its settings go
// to the home folder given), a home folder and a Japanese working folder, all open to the
// unprivileged user.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        chmod(folder_.Folder().CStr(), 0755);
        std::filesystem::create_directories(Program().parent_path());
        std::filesystem::copy_file(MIRDA_PROGRAM, Program());
        std::filesystem::create_directories(Home());
        std::filesystem::create_directories(Work());
        for (const std::string& owned : {Home(), Work()}) {
            if (getuid() == 0) {
                [[maybe_unused]] const int changed = chown(owned.c_str(), SubjectId, SubjectId);
            }
        }
    }

    std::filesystem::path Program() const { return folder_.Path("プログラム/mirda").Bytes(); }
    std::string Home() const { return folder_.Path("家").Bytes(); }
    std::string Work() const { return folder_.Path("作業").Bytes(); }
    std::string Settings() const { return Home() + "/.config/mirda/mirda.ini"; }
    std::string Output() const { return folder_.Path("出力.txt").Bytes(); }

    ProgramStart Headless(std::vector<std::string> arguments) const {
        ProgramStart start;
        start.Arguments = std::move(arguments);
        start.Environment = {"HOME=" + Home(), "PATH=/usr/bin:/bin", "LANG=C.UTF-8",
                             "QT_QPA_PLATFORM=offscreen"};
        // A program built with the sanitizers reports as the tests' run asks (./test.sh turns
        // off the leak check, which the X and D-Bus libraries would fail at the end).
        for (const char* sanitizer : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (const char* options = std::getenv(sanitizer)) {
                start.Environment.push_back(std::string(sanitizer) + "=" + options);
            }
        }
        start.Folder = Work();
        start.OutputFile = Output();
        start.Unprivileged = true;
        return start;
    }
    pid_t Run(const ProgramStart& start) const { return Start(start, Program().string()); }
    // Started as Headless starts it, but shown on the X server `display`.
    ProgramStart OnDisplay(std::vector<std::string> arguments, const std::string& display) const {
        ProgramStart start = Headless(std::move(arguments));
        for (std::string& variable : start.Environment) {
            if (variable.rfind("QT_QPA_PLATFORM=", 0) == 0) {
                variable = "QT_QPA_PLATFORM=xcb";
            }
        }
        start.Environment.push_back("DISPLAY=" + display);
        return start;
    }

    TempFolder folder_;
};

// Without a display Qt would end the program (an abort) as the application starts: the two
// options are answered before that.
TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    for (const char* option : {"--help", "--version"}) {
        ProgramStart start = Headless({option});
        start.Environment = {"HOME=" + Home(), "PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
        const std::optional<int> status = WaitEnd(Run(start));
        ASSERT_TRUE(status) << option;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << option << ": status " << *status << "\n"
            << Read(Output());
        const std::string printed = Read(Output());
        EXPECT_NE(printed.find(option == std::string("--help") ? "[FILE]" : "mirda "),
                  std::string::npos)
            << printed;
    }
}

// Until the start-up is done, a signal ends the program as by default: no Mirdatmp.csv with
// the zero date, no settings with an empty folder, no process left behind.
TEST_F(ProgramTest, ASignalDuringTheStartUpEndsTheProgramWritingNothing) {
    const std::string broken = Work() + "/壊れた.csv";
    std::ofstream(broken) << "not a data file\r\n";
    const struct {
        const char* What;
        std::vector<std::string> Arguments;
        int Signal;
    } cases[] = {
        {"the start dialog, SIGTERM", {}, SIGTERM},
        {"the start dialog, SIGHUP", {}, SIGHUP},
        {"the start dialog, SIGINT", {}, SIGINT},
        {"the error box of a rejected file, SIGHUP", {broken}, SIGHUP},
        {"the error box of a rejected file, SIGTERM", {broken}, SIGTERM},
        {"the error box of a rejected file, SIGINT", {broken}, SIGINT},
    };
    for (const auto& c : cases) {
        const pid_t pid = Run(Headless(c.Arguments));
        ASSERT_TRUE(WaitIdle(pid)) << c.What << "\n" << Read(Output());
        kill(pid, c.Signal);
        const std::optional<int> status = WaitEnd(pid);
        ASSERT_TRUE(status) << c.What << ": still running";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.Signal)
            << c.What << ": status " << *status;
        EXPECT_FALSE(std::filesystem::exists(Work() + "/Mirdatmp.csv")) << c.What;
        EXPECT_FALSE(std::filesystem::exists(Settings())) << c.What;
        EXPECT_EQ(Read(broken), "not a data file\r\n") << c.What;
    }
}

// After the start-up SIGTERM, SIGHUP and SIGINT (Ctrl+C in the terminal) close the window as
// the user would. A file in a folder the user may not write is only viewed, though the file
// itself is theirs: a save could not replace it. Closing then writes nothing, not even a file that
// a save would write otherwise (its lines end in LF alone, where the program writes CR LF), and
// the process ends.
TEST_F(ProgramTest, AfterTheStartUpASignalClosesAFileTheUserMayOnlyReadWithoutWritingIt) {
    const std::string folder = folder_.Path("見本").Bytes();
    std::filesystem::create_directories(folder);
    const std::string sample = folder + "/見本.csv";
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.ExamineeLines = {CoreTexts::Sjis("1,第一中学,,3,2,山田,やまだ,14,0,0,0,,5")};
    WriteExamineeFile(Path(sample), content);
    std::string lines = Read(sample);
    for (size_t end = lines.find("\r\n"); end != std::string::npos; end = lines.find("\r\n", end)) {
        lines.erase(end, 1);
    }
    std::ofstream(sample, std::ios::binary | std::ios::trunc) << lines;
    if (getuid() == 0) {
        [[maybe_unused]] const int changed = chown(sample.c_str(), SubjectId, SubjectId);
    }
    chmod(folder.c_str(), 0555);
    const struct Reopen {
        std::string Folder;
        ~Reopen() { chmod(Folder.c_str(), 0755); } // for the temporary folder's removal
    } reopen{folder};
    const std::string before = Snapshot(sample);

    for (const int ending : {SIGTERM, SIGHUP, SIGINT}) {
        std::filesystem::remove(Settings());
        const pid_t pid = Run(Headless({sample}));
        ASSERT_TRUE(WaitIdle(pid)) << strsignal(ending) << "\n" << Read(Output());
        kill(pid, ending);
        const std::optional<int> status = WaitEnd(pid);
        ASSERT_TRUE(status) << strsignal(ending) << ": the window did not close";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << strsignal(ending) << ": status " << *status;
        EXPECT_EQ(Snapshot(sample), before) << strsignal(ending);
        EXPECT_NE(Read(Settings()).find("Path=" + folder + "/\r\n"), std::string::npos)
            << strsignal(ending) << ": " << Read(Settings());
    }
}

// What the clerk does at the program's screen before the signal: keys, then a wait until the
// program is idle again.
using KeyStep = std::function<bool(const X11Desktop&)>;

KeyStep Chord(std::string keys) {
    return [keys](const X11Desktop& desktop) { return desktop.Press(keys); };
}

KeyStep TypedLine(std::string text) {
    return
        [text](const X11Desktop& desktop) { return desktop.Type(text) && desktop.Press("Return"); };
}

// Whether a test that types at the program must fail where the tools of its desktop are missing
// (MIRDA_REQUIRE_X11=1, as in CI) rather than be skipped: it never passes unseen.
bool X11Required() {
    const char* required = std::getenv("MIRDA_REQUIRE_X11");
    return required != nullptr && std::string(required) == "1";
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

// After the start-up SIGTERM closes the dialogs open first, as the clerk closes them (キャンセル,
// いいえ), then the window, and the process ends. The keys: 集計 (Alt+F, S) alone; and 集計, whose
// 保存 (Alt+S) writes a new file (so the typing is known to arrive) and then meets the overwrite
// question for an existing one, which must be answered いいえ. The summary window was closed
// before the settings were written: they keep its size.
TEST_F(ProgramTest, AfterTheStartUpSigtermClosesTheOpenDialogsAsCancelledThenTheWindow) {
    if (const std::vector<std::string> missing = X11Desktop::MissingTools(); !missing.empty()) {
        const std::string why =
            "missing on the PATH: " + Joined(missing) + " (tools/install-deps.sh installs them)";
        if (X11Required()) {
            FAIL() << why << "; MIRDA_REQUIRE_X11=1 asks for the X11 tests";
        }
        GTEST_SKIP() << why;
    }
    const X11Desktop desktop;
    ASSERT_FALSE(desktop.Display().empty()) << desktop.Failure();
    const std::string tables = Home() + "/.local/share/mirda"; // the summary scores with them
    std::filesystem::create_directories(tables);
    for (const char* table : {"MirdaA.dat", "MirdaC.dat"}) {
        std::filesystem::copy_file(std::filesystem::path(MIRDA_PROGRAM).parent_path() / table,
                                   tables + "/" + table);
    }
    const std::string data = Work() + "/二年一組.csv";
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.ExamineeLines = {CoreTexts::Sjis("1,第一中学,,3,2,山田,やまだ,14,0,0,0,,5")};
    WriteExamineeFile(Path(data), content);
    const std::string existing = Work() + "/old.csv";
    const std::string written = Work() + "/new.csv";
    const std::vector<KeyStep> summary{Chord("alt+f"), Chord("s")};
    std::vector<KeyStep> overwrite = summary;
    for (const char* target : {"new.csv", "old.csv"}) {
        overwrite.push_back(Chord("alt+s"));
        overwrite.push_back(TypedLine(target));
    }
    const struct {
        const char* What;
        std::vector<KeyStep> Steps;
        bool Writes; // new.csv
    } cases[] = {{"集計", summary, false},
                 {"the overwrite question of 集計's 保存", overwrite, true}};
    for (const auto& c : cases) {
        std::ofstream(existing, std::ios::binary | std::ios::trunc) << "earlier\r\n";
        if (getuid() == 0) { // the user's own, which はい would replace
            [[maybe_unused]] const int changed = chown(existing.c_str(), SubjectId, SubjectId);
        }
        std::filesystem::remove(written);
        std::filesystem::remove(Settings());
        const std::string before = Snapshot(data);
        const pid_t pid = Run(OnDisplay({data}, desktop.Display()));
        ASSERT_TRUE(WaitIdle(pid)) << c.What << "\n" << Read(Output());
        size_t stepsDone = 0;
        while (stepsDone < c.Steps.size() && desktop.WaitFocus(pid) &&
               c.Steps[stepsDone](desktop) && WaitIdle(pid)) {
            ++stepsDone;
        }
        kill(pid, SIGTERM);
        const std::optional<int> status = WaitEnd(pid);
        ASSERT_EQ(stepsDone, c.Steps.size()) << c.What << "\n" << Read(Output());
        ASSERT_TRUE(status) << c.What << ": still running";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << c.What << ": status " << *status;
        EXPECT_TRUE(Read(existing) == "earlier\r\n") << c.What << ": replaced, as by はい";
        EXPECT_EQ(std::filesystem::exists(written), c.Writes) << c.What;
        EXPECT_EQ(Snapshot(data), before) << c.What;
        EXPECT_NE(Read(Settings()).find("[Preview]"), std::string::npos) << c.What << "\n"
                                                                         << Read(Settings());
    }
}

} // namespace
