#include "TempFolder.h"
#include "datafile/io/AtomicFile.h"
#include "datafile/io/SaveTemporary.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Kills = 30;
constexpr mode_t TargetMode = 0640;

// Starts a child that saves `first` and `second` by turns until it is killed.
pid_t StartSavingChild(const Path& path, const std::string& first, const std::string& second) {
    const pid_t child = fork();
    if (child == 0) {
        for (unsigned turn = 0;; ++turn) {
            try {
                WriteFileAtomically(path, turn % 2 == 0 ? second : first);
            } catch (...) {
                _exit(2);
            }
        }
    }
    return child;
}

// The temporary files in `folder` that a killed save left; each must still be owner-only, or
// already carry the target's mode (killed between taking it over and the rename).
int CheckLeftovers(const Path& folder) {
    int count = 0;
    DIR* listing = opendir(folder.CStr());
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.rfind(".mirda-save-", 0) != 0) {
            continue;
        }
        ++count;
        struct stat info {};
        if (stat(folder.Child(name).CStr(), &info) == 0) {
            const mode_t mode = info.st_mode & 07777;
            EXPECT_TRUE(mode == 0600 || mode == TargetMode) << name << " mode " << std::oct << mode;
        }
    }
    closedir(listing);
    return count;
}

class CrashInjection : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { UseNamedSaveTemporaries(GetParam()); }
    void TearDown() override { UseNamedSaveTemporaries(false); }
};

// A save killed at any moment leaves the whole old or the whole new file, and the next save
// leaves no temporary file behind.
TEST_P(CrashInjection, AKilledSaveLeavesTheOldOrTheNewFileAndTheNextSaveNoDebris) {
    TempFolder folder;
    const Path path = folder.Path("受検者データ.csv");
    const std::string first(300000, 'o');
    const std::string second = std::string(200000, 'n') + "\r\n";
    WriteFileAtomically(path, first);
    chmod(path.CStr(), TargetMode);
    std::mt19937 random(20031102);
    int leftovers = 0;
    for (int round = 0; round < Kills; ++round) {
        const pid_t child = StartSavingChild(path, first, second);
        ASSERT_GT(child, 0);
        usleep(200 + random() % 15000);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";

        const std::string now = ReadBytes(path);
        ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size();
        leftovers += CheckLeftovers(folder.Folder());
        WriteFileAtomically(path, first);
        ASSERT_EQ(folder.EntryCount(), 1) << "round " << round;
        struct stat info {};
        ASSERT_EQ(stat(path.CStr(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, TargetMode);
    }
    RecordProperty("leftovers", leftovers);
}

INSTANTIATE_TEST_SUITE_P(Temporaries, CrashInjection, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Named" : "Anonymous";
                         });

} // namespace
