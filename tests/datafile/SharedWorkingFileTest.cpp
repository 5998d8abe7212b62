// Two working files on one data file, as two windows, or a window and another program, share
// it: each save keeps what the other wrote, and asks only where both changed one examinee.
#include "datafile/WorkingFile.h"

#include "ExamineeFixture.h"
#include "TempFolder.h"
#include "datafile/io/FileWriteError.h"
#include "datafile/io/SaveLock.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;
using Outcome = SaveResult::Outcome;

std::string L(const std::string& number, const std::string& version) {
    return ExamineeLineOf(number, "n" + number, "A", {version});
}

void WriteFile(const Path& path, const Lines& lines) {
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.ExamineeLines = lines;
    WriteExamineeFile(path, content);
}

Lines OnDisk(const Path& path) {
    const ExamineeFileReading reading = ReadExamineeFile(path);
    EXPECT_TRUE(reading.Content) << path.Bytes();
    return reading.Content ? reading.Content->ExamineeLines : Lines{};
}

WorkingFile Opened(const Path& path) {
    WorkingFile file;
    EXPECT_FALSE(file.Open(path));
    return file;
}

// Moves to the examinee at `index` (0-based).
void GoTo(WorkingFile& file, int32_t index) {
    file.Move(RecordMove::First);
    while (file.CurrentRecord() < index) {
        file.Move(RecordMove::Next);
    }
}

ino_t InodeOf(const Path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.CStr(), &info), 0);
    return info.st_ino;
}

class SharedWorkingFile : public ::testing::Test {
protected:
    TempFolder folder_;
    Path path_ = folder_.Path("二年三組.csv");
};

TEST_F(SharedWorkingFile, EachSaveKeepsWhatTheOtherWrote) {
    WriteFile(path_, {L("1", "a"), L("2", "a")});
    WorkingFile first = Opened(path_);
    WorkingFile second = Opened(path_);

    first.Move(RecordMove::New);
    first.Commit(L("3", "a"));
    SaveResult saved = first.Save();
    EXPECT_EQ(saved.Result, Outcome::Written);
    EXPECT_FALSE(saved.Reloaded);

    GoTo(second, 0);
    second.Commit(L("1", "b"));
    saved = second.Save();
    EXPECT_EQ(saved.Result, Outcome::Written);
    EXPECT_TRUE(saved.Reloaded);
    EXPECT_EQ(OnDisk(path_), (Lines{L("1", "b"), L("2", "a"), L("3", "a")}));
    EXPECT_EQ(second.ExamineeLines(), OnDisk(path_));
    EXPECT_EQ(*second.CurrentLine(), L("1", "b"));

    first.Commit(L("3", "b")); // still on its new examinee
    EXPECT_TRUE(first.Save().Reloaded);
    EXPECT_EQ(OnDisk(path_), (Lines{L("1", "b"), L("2", "a"), L("3", "b")}));
    EXPECT_EQ(first.CurrentRecord(), 2);

    GoTo(second, 1);
    ASSERT_TRUE(second.DeleteCurrent());
    EXPECT_TRUE(second.Save().Reloaded);
    EXPECT_EQ(OnDisk(path_), (Lines{L("1", "b"), L("3", "b")}));

    // Nothing to write: the fresh content is taken, the file left alone.
    const ino_t inode = InodeOf(path_);
    saved = first.Save();
    EXPECT_EQ(saved.Result, Outcome::NoChange);
    EXPECT_TRUE(saved.Reloaded);
    EXPECT_EQ(first.ExamineeLines(), (Lines{L("1", "b"), L("3", "b")}));
    EXPECT_EQ(*first.CurrentLine(), L("3", "b"));
    EXPECT_EQ(InodeOf(path_), inode);
}

TEST_F(SharedWorkingFile, ASaveWithNothingToWriteLeavesTheFileAlone) {
    WriteFile(path_, {L("1", "a")});
    const std::string before = ReadBytes(path_);
    const ino_t inode = InodeOf(path_);
    WorkingFile file = Opened(path_);
    EXPECT_EQ(file.Save().Result, Outcome::NoChange);
    file.Move(RecordMove::New);
    EXPECT_FALSE(file.DeleteCurrent());
    EXPECT_EQ(file.Save().Result, Outcome::NoChange);
    EXPECT_EQ(InodeOf(path_), inode);
    EXPECT_EQ(ReadBytes(path_), before);
}

// Where both changed one examinee, the question shows both lines; キャンセル leaves the file and
// the edit waiting, and the next save asks again.
TEST_F(SharedWorkingFile, AnExamineeChangedOnBothSidesIsDecidedByTheResolver) {
    WriteFile(path_, {L("1", "a"), L("2", "a")});
    WorkingFile first = Opened(path_);
    WorkingFile second = Opened(path_);
    second.Commit(L("2", "c"));
    second.Save();

    first.Commit(L("2", "b"));
    std::vector<EditConflict> asked;
    ConflictChoice answer = ConflictChoice::Cancel;
    const ConflictResolver resolve = [&](const EditConflict& conflict) {
        asked.push_back(conflict);
        return answer;
    };
    EXPECT_EQ(first.Save(resolve).Result, Outcome::Cancelled);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Mine, L("2", "b"));
    EXPECT_EQ(asked[0].OnDisk, L("2", "c"));
    EXPECT_EQ(OnDisk(path_), (Lines{L("1", "a"), L("2", "c")}));
    EXPECT_EQ(first.ExamineeLines(), (Lines{L("1", "a"), L("2", "b")}));
    EXPECT_EQ(first.PendingEdits().size(), 1u);

    answer = ConflictChoice::KeepOnDisk;
    EXPECT_EQ(first.Save(resolve).Result, Outcome::NoChange);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(first.ExamineeLines(), (Lines{L("1", "a"), L("2", "c")}));
    EXPECT_EQ(*first.CurrentLine(), L("2", "c"));

    first.Commit(L("2", "d"));
    second.Commit(L("2", "e"));
    second.Save();
    answer = ConflictChoice::KeepMine;
    EXPECT_EQ(first.Save(resolve).Result, Outcome::Written);
    EXPECT_EQ(OnDisk(path_), (Lines{L("1", "a"), L("2", "d")}));
}

// A change in place that keeps the file, its size and its time (within one clock tick) shows
// only in the bytes.
TEST_F(SharedWorkingFile, AChangeInPlaceOfTheSameSizeAndTimeIsSeenInTheBytes) {
    WriteFile(path_, {L("1", "a"), L("2", "a")});
    WorkingFile file = Opened(path_);
    struct stat before {};
    ASSERT_EQ(stat(path_.CStr(), &before), 0);
    std::string bytes = ReadBytes(path_);
    const size_t at = bytes.rfind(L("2", "a"));
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, L("2", "a").size(), L("2", "z"));
    {
        const int fd = open(path_.CStr(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(futimens(fd, times), 0);
        close(fd);
    }
    EXPECT_FALSE(file.DiskLooksChanged());

    file.Move(RecordMove::New);
    file.Commit(L("3", "a"));
    EXPECT_TRUE(file.Save().Reloaded);
    EXPECT_EQ(OnDisk(path_), (Lines{L("1", "a"), L("2", "z"), L("3", "a")}));
}

TEST_F(SharedWorkingFile, AFileGoneFromDiskIsWrittenAgainOnlyWithAChange) {
    WriteFile(path_, {L("1", "a")});
    WorkingFile file = Opened(path_);
    ASSERT_EQ(unlink(path_.CStr()), 0);
    EXPECT_EQ(file.Save().Result, Outcome::NoChange);
    EXPECT_NE(access(path_.CStr(), F_OK), 0);

    file.Commit(L("1", "b"));
    EXPECT_EQ(file.Save().Result, Outcome::Written);
    EXPECT_EQ(OnDisk(path_), (Lines{L("1", "b")}));
}

// Damaged content on disk is never written over: the save fails with the reason, the edit
// waits, and goes into the file once it can be read again.
TEST_F(SharedWorkingFile, ADamagedFileOnDiskRefusesTheSaveAndKeepsTheEdit) {
    WriteFile(path_, {L("1", "a")});
    WorkingFile file = Opened(path_);
    WriteBytes(path_, "not examinee data\r\n");
    file.Move(RecordMove::New);
    file.Commit(L("2", "a"));
    EXPECT_THROW(file.Save(), MirdaError);
    EXPECT_EQ(ReadBytes(path_), "not examinee data\r\n");
    EXPECT_EQ(file.PendingEdits().size(), 1u);

    WriteFile(path_, {L("1", "a"), L("7", "a")});
    EXPECT_EQ(file.Save().Result, Outcome::Written);
    EXPECT_EQ(OnDisk(path_), (Lines{L("1", "a"), L("7", "a"), L("2", "a")}));
}

// Renamed (a new file over an old one, agreed to), the whole file is written as it stands here.
TEST_F(SharedWorkingFile, ARenamedFileIsWrittenWholeOverWhatLiesThere) {
    WriteFile(path_, {L("1", "a"), L("9", "a")});
    WorkingFile file;
    file.Adopt(Path(), {{2003, 2, 14}, "", "", {L("5", "a")}}, FileStamp{});
    file.Rename(path_, {});
    EXPECT_EQ(file.Save().Result, Outcome::Written);
    EXPECT_EQ(OnDisk(path_), (Lines{L("5", "a")}));
}

TEST_F(SharedWorkingFile, ReloadTakesAnOutsideChangeAndKeepsTheExamineeOnScreen) {
    WriteFile(path_, {L("1", "a"), L("2", "a"), L("3", "a")});
    WorkingFile file = Opened(path_);
    GoTo(file, 1);
    EXPECT_EQ(file.Reload(), ReloadResult::Unchanged);
    WriteFile(path_, {L("1", "a"), L("2", "a"), L("3", "a")}); // written again as it was
    EXPECT_TRUE(file.DiskLooksChanged());
    EXPECT_EQ(file.Reload(), ReloadResult::Unchanged);
    EXPECT_FALSE(file.DiskLooksChanged());

    WriteFile(path_, {L("0", "a"), L("1", "a"), L("2", "x"), L("3", "a")});
    EXPECT_TRUE(file.DiskLooksChanged());
    EXPECT_EQ(file.Reload(), ReloadResult::Reloaded);
    EXPECT_FALSE(file.DiskLooksChanged());
    EXPECT_EQ(file.ExamineeLines(), OnDisk(path_));
    EXPECT_EQ(*file.CurrentLine(), L("2", "x"));

    WriteFile(path_, {L("1", "a")});
    EXPECT_EQ(file.Reload(), ReloadResult::Reloaded);
    EXPECT_EQ(file.PositionText(), "1/1");

    // An edit waiting to be saved: the reload is the save's to do.
    file.Commit(L("1", "b"));
    WriteFile(path_, {L("1", "a"), L("4", "a")});
    EXPECT_EQ(file.Reload(), ReloadResult::Unchanged);
    EXPECT_EQ(file.ExamineeLines(), (Lines{L("1", "b")}));
    file.Save();

    WriteBytes(path_, "damaged");
    EXPECT_EQ(file.Reload(), ReloadResult::Unreadable);
    ASSERT_EQ(unlink(path_.CStr()), 0);
    EXPECT_EQ(file.Reload(), ReloadResult::Missing);
    EXPECT_EQ(file.ExamineeLines(), (Lines{L("1", "b"), L("4", "a")}));
}

// Another program's change of the header or of the lines alone is taken by a reload, and its
// change of both by a merge, which writes the fresh header and lines with this window's change.
TEST_F(SharedWorkingFile, AnOutsideChangeOfTheHeaderIsTakenAndWrittenWithTheLines) {
    WriteFile(path_, {L("1", "a"), L("2", "a")});
    WorkingFile file = Opened(path_);
    ExamineeFileContent outside{
        {2003, 2, 14}, CoreTexts::Sjis("二年三組"), CoreTexts::Sjis("佐藤"), OnDisk(path_)};
    WriteExamineeFile(path_, outside);
    EXPECT_EQ(file.Reload(), ReloadResult::Reloaded);
    EXPECT_EQ(file.Header().Scorer, outside.Scorer);
    outside.ExamineeLines.push_back(L("3", "a"));
    WriteExamineeFile(path_, outside);
    EXPECT_EQ(file.Reload(), ReloadResult::Reloaded);
    EXPECT_EQ(file.ExamineeLines(), outside.ExamineeLines);

    outside.TargetGroup = CoreTexts::Sjis("二年四組");
    outside.ExamineeLines.push_back(L("4", "a"));
    WriteExamineeFile(path_, outside);
    GoTo(file, 0);
    file.Commit(L("1", "b"));
    EXPECT_TRUE(file.Save().Reloaded);
    outside.ExamineeLines[0] = L("1", "b");
    const Path twin = folder_.Path("同じ内容.csv");
    WriteExamineeFile(twin, outside);
    EXPECT_EQ(ReadBytes(path_), ReadBytes(twin));
}

// Another save holding the file keeps this one waiting; past the wait it fails and writes
// nothing. With no file yet, the folder is what is locked.
TEST_F(SharedWorkingFile, TheSaveLockWaitsForAnotherSaveOfTheSameFile) {
    WriteFile(path_, {L("1", "a")});
    for (const Path& held : {path_, folder_.Folder()}) {
        const Path target = held == path_ ? path_ : folder_.Path("新しい.csv");
        const int fd = open(held.CStr(), O_RDONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(flock(fd, LOCK_EX), 0);
        EXPECT_THROW(SaveLock(target, 0), FileWriteError) << target.Bytes();
        close(fd);
        const SaveLock lock(target, 0);
        EXPECT_EQ(lock.FileMatches(FileStamp{}), held != path_);
    }
}

} // namespace
