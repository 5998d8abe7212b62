#include "datafile/io/OwnerLock.h"

#include "TempFolder.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string HostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

// This computer's machine id as the system keeps it, or "" where it keeps none.
std::string MachineId() {
    std::ifstream file("/etc/machine-id");
    std::string id;
    std::getline(file, id);
    return id;
}

// A process number that no process has: one of a child that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

class OwnerLockTest : public ::testing::Test {
protected:
    bool LockExists() const { return access(lockFile_.CStr(), F_OK) == 0; }

    TempFolder folder_;
    Path dataFile_ = folder_.Path("二年三組.csv");
    Path lockFile_ = folder_.Path("二年三組.csv.lock");
};

TEST_F(OwnerLockTest, ASecondTakerIsToldWhoHoldsTheFileUntilItIsReleased) {
    EXPECT_EQ(OwnerLockFileOf(dataFile_), lockFile_);
    OwnerLock first;
    ASSERT_EQ(first.Take(dataFile_), OwnerLock::State::Taken);
    EXPECT_TRUE(first.Holds(dataFile_));
    EXPECT_FALSE(first.Holds(folder_.Path("一組.csv")));
    const std::string text = ReadBytes(lockFile_);
    EXPECT_NE(text.find("\nhost=" + HostName() + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\npid=" + std::to_string(getpid()) + "\n"), std::string::npos) << text;
    if (!MachineId().empty()) {
        EXPECT_NE(text.find("\nmachine=" + MachineId() + "\n"), std::string::npos) << text;
    }

    OwnerLock second;
    ASSERT_EQ(second.Take(dataFile_), OwnerLock::State::HeldByOther);
    EXPECT_FALSE(second.Holds(dataFile_));
    EXPECT_EQ(second.Holder().Host, HostName());
    EXPECT_EQ(second.Holder().Process, getpid());
    EXPECT_FALSE(second.Holder().User.empty());
    EXPECT_LE(std::abs(second.Holder().SinceSeconds - std::time(nullptr)), 60);

    first.Release();
    EXPECT_FALSE(LockExists());
    EXPECT_EQ(second.Take(dataFile_), OwnerLock::State::Taken);
    OwnerLock moved = std::move(second);
    EXPECT_TRUE(moved.Holds(dataFile_));
    second.Release(); // moved from: holds nothing, removes nothing
    EXPECT_TRUE(LockExists());
}

// A crash leaves its lock; on the same computer it is taken over without a question when its
// process has ended, the system has booted since, or the process number now names another
// process. A lock of another computer cannot be tested and counts as held: also one of a PC of
// the same host name (cloned from one image) that its machine id tells apart. A lock without a
// machine id, written before there was one, is judged by the host name alone.
TEST_F(OwnerLockTest, AStaleLockOfThisComputerIsTakenOverAndAnotherComputersIsNot) {
    const std::string host = "host=" + HostName() + "\n";
    const std::string ended = "pid=" + std::to_string(EndedProcess()) + "\n";
    struct Case {
        const char* What;
        std::string Text;
        OwnerLock::State Expected;
    };
    const std::vector<Case> cases{
        {"ended process", host + "pid=" + std::to_string(EndedProcess()) + "\n",
         OwnerLock::State::Taken},
        {"an earlier boot", host + "pid=1\nboot=00000000-0000-0000-0000-000000000000\n",
         OwnerLock::State::Taken},
        {"a reused process number", host + "pid=1\nstarted=999999999999\n",
         OwnerLock::State::Taken},
        {"a running process", host + "pid=1\n", OwnerLock::State::HeldByOther},
        {"another computer",
         "user=tanaka\nhost=職員室-PC\npid=" + std::to_string(EndedProcess()) +
             "\nsince=1766212500\n",
         OwnerLock::State::HeldByOther},
        {"this computer by host name and machine id, ended process",
         host + "machine=" + MachineId() + "\n" + ended, OwnerLock::State::Taken},
        {"the same host name, another machine id",
         host + "machine=00000000000000000000000000000000\n" + ended,
         OwnerLock::State::HeldByOther},
        {"an empty lock file", "", OwnerLock::State::HeldByOther},
    };
    for (const Case& c : cases) {
        WriteBytes(lockFile_, c.Text);
        OwnerLock lock;
        EXPECT_EQ(lock.Take(dataFile_), c.Expected) << c.What;
        EXPECT_TRUE(LockExists()) << c.What;
        if (c.Expected == OwnerLock::State::Taken) {
            EXPECT_NE(ReadBytes(lockFile_), c.Text) << c.What;
        } else {
            EXPECT_EQ(ReadBytes(lockFile_), c.Text) << c.What;
        }
    }
    WriteBytes(lockFile_, cases[4].Text); // another computer
    OwnerLock lock;
    ASSERT_EQ(lock.Take(dataFile_), OwnerLock::State::HeldByOther);
    EXPECT_EQ(lock.Holder().User, "tanaka");
    EXPECT_EQ(lock.Holder().Host, "職員室-PC");
    EXPECT_EQ(lock.Holder().SinceSeconds, 1766212500);
}

// それでも開く: the lock names the one who opened last; the one before leaves it when it closes.
TEST_F(OwnerLockTest, TakenOverTheLockNamesTheNewHolderAndOutlivesTheOld) {
    OwnerLock first;
    ASSERT_EQ(first.Take(dataFile_), OwnerLock::State::Taken);
    const std::string firstText = ReadBytes(lockFile_);
    OwnerLock second;
    ASSERT_EQ(second.TakeOver(dataFile_), OwnerLock::State::Taken);
    EXPECT_NE(ReadBytes(lockFile_), firstText);
    first.Release();
    EXPECT_TRUE(LockExists());
    second.Release();
    EXPECT_FALSE(LockExists());
}

// However a path reaches the data file (a link to it, a link to its folder, "..", a chain of
// links), the lock lies beside the real file, and every other way to it meets that lock; so for
// a file still to be made, resolved through its folder.
TEST_F(OwnerLockTest, EveryWayToTheFileMeetsTheOneLockBesideTheRealFile) {
    ASSERT_EQ(mkdir(folder_.Path("本物").CStr(), 0755), 0);
    const Path real = folder_.Path("本物/二年三組.csv");
    WriteBytes(real, "");
    ASSERT_EQ(symlink("本物/二年三組.csv", folder_.Path("近道.csv").CStr()), 0);
    ASSERT_EQ(symlink("近道.csv", folder_.Path("近道の近道.csv").CStr()), 0);
    ASSERT_EQ(symlink(folder_.Path("本物").CStr(), folder_.Path("別名").CStr()), 0);
    ASSERT_EQ(symlink("本物/四組.csv", folder_.Path("まだない.csv").CStr()), 0);
    struct Case {
        const char* What;
        Path Taken;    // the path the lock is taken through
        Path Real;     // the file it leads to
        Path OtherWay; // another path to that file
    };
    const std::vector<Case> cases{
        {"a link to the file", folder_.Path("近道.csv"), real, folder_.Path("別名/二年三組.csv")},
        {"a chain of links", folder_.Path("近道の近道.csv"), real, folder_.Path("近道.csv")},
        {"a link to its folder", folder_.Path("別名/二年三組.csv"), real, real},
        {"..", folder_.Path("本物/../本物/./二年三組.csv"), real, folder_.Path("近道.csv")},
        {"a file to be made, through a linked folder", folder_.Path("別名/四組.csv"),
         folder_.Path("本物/四組.csv"), folder_.Path("まだない.csv")},
    };
    for (const Case& c : cases) {
        OwnerLock first;
        ASSERT_EQ(first.Take(c.Taken), OwnerLock::State::Taken) << c.What;
        EXPECT_EQ(OwnerLockFileOf(c.Taken), Path(c.Real + ".lock")) << c.What;
        EXPECT_EQ(access((c.Real + ".lock").c_str(), F_OK), 0) << c.What;
        EXPECT_EQ(TempFolder::CountEntries(folder_.Folder()), 5)
            << c.What << ": no lock beside a link";
        EXPECT_TRUE(first.Holds(c.Real)) << c.What;
        EXPECT_TRUE(first.Holds(c.OtherWay)) << c.What;
        EXPECT_FALSE(first.Holds(folder_.Path("本物/一組.csv"))) << c.What;

        OwnerLock second;
        EXPECT_EQ(second.Take(c.OtherWay), OwnerLock::State::HeldByOther) << c.What;
        EXPECT_EQ(second.Holder().Process, getpid()) << c.What;
        first.Release();
        EXPECT_NE(access((c.Real + ".lock").c_str(), F_OK), 0) << c.What;
    }
}

TEST_F(OwnerLockTest, NoLockWhereTheFolderTakesNoFile) {
    ASSERT_EQ(chmod(folder_.Folder().CStr(), 0555), 0);
    const int state = RunUnprivileged([this] {
        OwnerLock lock;
        return static_cast<int>(lock.Take(dataFile_));
    });
    chmod(folder_.Folder().CStr(), 0755);
    EXPECT_EQ(state, static_cast<int>(OwnerLock::State::NotPossible));
    EXPECT_FALSE(LockExists());
}

} // namespace
