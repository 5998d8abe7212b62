// Two processes share one data file, each committing, changing and deleting its own examinees
// through a working file, in random interleavings: at the end the file holds every examinee that
// either committed, as last committed, and none that was deleted.
#include "datafile/WorkingFile.h"
#include "datafile/io/SaveLock.h"

#include "ExamineeFixture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <random>
#include <set>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Writers = 2;
constexpr int ExamineesPerWriter = 300; // each committed twice: 1,200 commits in all
constexpr int DeleteEvery = 7;
constexpr int LargeClass = 5000;

std::string Number(int writer, int examinee) {
    return std::to_string(writer) + "-" + std::to_string(1000 + examinee);
}

std::string Line(int writer, int examinee, const char* version) {
    return ExamineeLineOf(Number(writer, examinee), "writer" + std::to_string(writer), "A",
                          {version});
}

// A run is replayed with the seed it printed in this variable.
constexpr const char* SeedVariable = "MIRDA_TWO_WRITERS_SEED";

// The seed of the writers' pauses: the one SeedVariable gives, else a fresh one. Nothing when
// the variable holds something else than a number.
std::optional<unsigned> WritersSeed() {
    const char* given = std::getenv(SeedVariable);
    if (given == nullptr || *given == '\0') {
        return std::random_device()();
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long seed = std::strtoul(given, &end, 10);
    if (*end != '\0' || errno != 0 || seed > UINT_MAX) {
        return std::nullopt;
    }
    return static_cast<unsigned>(seed);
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
struct FoldersInMemory {
    FoldersInMemory() {
        if (access("/dev/shm", W_OK) == 0) {
            tmpdir.emplace("TMPDIR", std::string("/dev/shm"));
        }
    }
    std::optional<ScopedEnvironment> tmpdir;
};

// A file of `examinees` examinees of a third writer.
void WriteFileOf(const Path& path, int examinees) {
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    for (int examinee = 0; examinee < examinees; ++examinee) {
        content.ExamineeLines.push_back(Line(2, examinee, "a"));
    }
    WriteExamineeFile(path, content);
}

TEST(TwoWriters, NoCommittedExamineeIsEverLost) {
    const FoldersInMemory inMemory;
    TempFolder folder;
    const Path path = folder.Path("共有クラス.csv");
    WriteFileOf(path, 0);
    const std::optional<unsigned> seed = WritersSeed();
    ASSERT_TRUE(seed) << SeedVariable << " is no seed: " << std::getenv(SeedVariable);
    SCOPED_TRACE("seed " + std::to_string(*seed) + "; to replay this run: " + SeedVariable + "=" +
                 std::to_string(*seed) + " ctest -R TwoWriters.NoCommittedExamineeIsEverLost");

    std::vector<pid_t> children;
    for (int writer = 0; writer < Writers; ++writer) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            int code = 13;
            try {
                code = RunWriter(path, writer, *seed + static_cast<unsigned>(writer));
            } catch (const std::exception& error) {
                fprintf(stderr, "writer %d: %s\n", writer, error.what());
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

// A red run is replayed with the seed it printed.
TEST(TwoWriters, TheSeedComesFromTheEnvironmentWhenGiven) {
    {
        const ScopedEnvironment given(SeedVariable, "4242");
        EXPECT_EQ(WritersSeed(), 4242u);
    }
    for (const char* notASeed : {"42x", "seed", "99999999999"}) {
        const ScopedEnvironment given(SeedVariable, notASeed);
        EXPECT_EQ(WritersSeed(), std::nullopt) << notASeed;
    }
}

// Adds an examinee, as a writer of its own, each time another process has read the file: it
// changes the file between another writer's read of it and that writer's save lock. It appends
// the line in place under the save lock, which is quicker than the other's reading of the lines.
// Its own opens are for writing, so they do not wake it. Runs until killed; writes a byte to
// `ready` once it watches.
[[noreturn]] void AddAfterEveryRead(const Path& path, int ready) {
    const int watch = inotify_init1(IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, path.Folder().CStr(), IN_CLOSE_NOWRITE) < 0 ||
        write(ready, "x", 1) != 1) {
        _exit(10);
    }
    alignas(inotify_event) char events[4096];
    for (int examinee = 0;; ++examinee) {
        if (read(watch, events, sizeof events) <= 0) {
            _exit(11);
        }
        const SaveLock lock(path);
        const int fd = open(path.CStr(), O_WRONLY | O_APPEND | O_CLOEXEC);
        const std::string line = Line(1, examinee, "a") + "\r\n";
        if (fd < 0 || write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            _exit(12);
        }
        close(fd);
    }
}

// Another writer changes the file whenever this one reads it: each save still goes through,
// since the fresh content is merged and written under the save lock. The file is large, so that
// the other's addition ends while this one still splits the lines it read.
TEST(TwoWriters, ASaveGoesThroughWhileAnotherWriterAddsAtEveryRead) {
    const FoldersInMemory inMemory;
    TempFolder folder;
    const Path path = folder.Path("共有クラス.csv");
    WriteFileOf(path, LargeClass);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AddAfterEveryRead(path, ready[1]);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    constexpr int Saves = 100;
    WorkingFile file;
    ASSERT_FALSE(file.Open(path));
    for (int examinee = 0; examinee < Saves; ++examinee) {
        file.Move(RecordMove::New);
        file.Commit(Line(0, examinee, "a"));
        EXPECT_NO_THROW(file.Save()) << "save " << examinee;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    const ExamineeFileReading reading = ReadExamineeFile(path);
    ASSERT_TRUE(reading.Content);
    const std::vector<std::string>& lines = reading.Content->ExamineeLines;
    for (int examinee = 0; examinee < Saves; ++examinee) {
        EXPECT_EQ(std::count(lines.begin(), lines.end(), Line(0, examinee, "a")), 1) << examinee;
    }
}

} // namespace
