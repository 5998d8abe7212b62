// Two processes share one data file, each committing, changing and deleting its own examinees
// through a working file, in random interleavings: at the end the file holds every examinee that
// either committed, as last committed, and none that was deleted.
#include "datafile/WorkingFile.h"

#include "ExamineeFixture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Writers = 2;
constexpr int ExamineesPerWriter = 300; // each committed twice: 1,200 commits in all
constexpr int DeleteEvery = 7;

std::string Number(int writer, int examinee) {
    return std::to_string(writer) + "-" + std::to_string(1000 + examinee);
}

std::string Line(int writer, int examinee, const char* version) {
    return ExamineeLineOf(Number(writer, examinee), "writer" + std::to_string(writer), "A",
                          {version});
}

bool Deleted(int examinee) {
    return examinee % DeleteEvery == DeleteEvery - 1;
}

// A pause of up to 200 microseconds, now and then none, so that the writers' saves meet in
// every order.
void Pause(std::mt19937& random) {
    const unsigned pause = random() % 250;
    if (pause < 200) {
        usleep(pause);
    }
}

// Commits each examinee, then commits it again changed, and deletes every DeleteEvery-th;
// every step is saved at once. 0 when all went well.
int RunWriter(const Path& path, int writer, unsigned seed) {
    std::mt19937 random(seed);
    WorkingFile file;
    if (file.Open(path)) {
        return 10;
    }
    const ConflictResolver noConflict = [](const EditConflict&) -> ConflictChoice { _exit(11); };
    for (int examinee = 0; examinee < ExamineesPerWriter; ++examinee) {
        file.Move(RecordMove::New);
        file.Commit(Line(writer, examinee, "a"));
        file.Save(noConflict);
        Pause(random);
        if (file.CurrentLine() == nullptr || *file.CurrentLine() != Line(writer, examinee, "a")) {
            return 12; // the position left its own examinee
        }
        file.Commit(Line(writer, examinee, "b"));
        file.Save(noConflict);
        Pause(random);
        if (Deleted(examinee)) {
            file.DeleteCurrent();
            file.Save(noConflict);
            Pause(random);
        }
    }
    return 0;
}

// In memory where the system has a folder there: the saves' flushes to disk would only slow the
// writers down, not change how their saves meet.
TEST(TwoWriters, NoCommittedExamineeIsEverLost) {
    std::optional<ScopedEnvironment> inMemory;
    if (access("/dev/shm", W_OK) == 0) {
        inMemory.emplace("TMPDIR", std::string("/dev/shm"));
    }
    TempFolder folder;
    const Path path = folder.Path("共有クラス.csv");
    ExamineeFileContent empty;
    empty.TestDate = {2003, 2, 14};
    WriteExamineeFile(path, empty);
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));

    std::vector<pid_t> children;
    for (int writer = 0; writer < Writers; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int code = 13;
            try {
                code = RunWriter(path, writer, seed + static_cast<unsigned>(writer));
            } catch (...) {
            }
            _exit(code);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }

    const ExamineeFileReading reading = ReadExamineeFile(path);
    ASSERT_TRUE(reading.Content);
    std::multiset<std::string> expected;
    for (int writer = 0; writer < Writers; ++writer) {
        for (int examinee = 0; examinee < ExamineesPerWriter; ++examinee) {
            if (!Deleted(examinee)) {
                expected.insert(Line(writer, examinee, "b"));
            }
        }
    }
    const std::multiset<std::string> found(reading.Content->ExamineeLines.begin(),
                                           reading.Content->ExamineeLines.end());
    std::vector<std::string> missing;
    std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(),
                        std::back_inserter(missing));
    std::vector<std::string> extra;
    std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing.front();
    EXPECT_TRUE(extra.empty()) << extra.size() << " extra, first " << extra.front();
}

} // namespace
