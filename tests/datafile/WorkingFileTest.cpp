#include "datafile/WorkingFile.h"

#include "ExamineeFixture.h"
#include "TempFolder.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using CoreTexts::Sjis;

// A working file of `lines` lines "line 0", "line 1" ..., positioned on `current` (a new
// examinee when it equals `lines`).
WorkingFile FileWith(int32_t lines, int32_t current) {
    ExamineeFileContent content;
    for (int32_t k = 0; k < lines; ++k) {
        content.ExamineeLines.push_back("line " + std::to_string(k));
    }
    WorkingFile file;
    file.Adopt(Path(), std::move(content), FileStamp{});
    file.Move(current >= lines ? RecordMove::New : RecordMove::First);
    while (file.CurrentRecord() < current) {
        file.Move(RecordMove::Next);
    }
    return file;
}

struct MoveCase {
    const char* What;
    int32_t Lines;
    int32_t From;
    RecordMove Move;
    int32_t To;
    const char* Position; // shown after the move
};

TEST(WorkingFile, EveryMoveStaysWithinTheListAndShowsItsPosition) {
    const std::vector<MoveCase> cases{
        {"first of none", 0, 0, RecordMove::First, 0, "0/0"},
        {"previous of none", 0, 0, RecordMove::Previous, 0, "0/0"},
        {"next of none", 0, 0, RecordMove::Next, 0, "0/0"},
        {"last of none", 0, 0, RecordMove::Last, 0, "0/0"},
        {"new on none", 0, 0, RecordMove::New, 0, "0/0"},
        {"first", 3, 2, RecordMove::First, 0, "1/3"},
        {"previous on the first", 3, 0, RecordMove::Previous, 0, "1/3"},
        {"previous", 3, 2, RecordMove::Previous, 1, "2/3"},
        {"previous from a new examinee", 3, 3, RecordMove::Previous, 2, "3/3"},
        {"next", 3, 0, RecordMove::Next, 1, "2/3"},
        {"next on the last", 3, 2, RecordMove::Next, 2, "3/3"},
        {"next from a new examinee", 3, 3, RecordMove::Next, 2, "3/3"},
        {"last", 3, 0, RecordMove::Last, 2, "3/3"},
        {"new examinee", 3, 1, RecordMove::New, 3, "4/3"},
    };
    for (const MoveCase& c : cases) {
        WorkingFile file = FileWith(c.Lines, c.From);
        file.Move(c.Move);
        EXPECT_EQ(file.CurrentRecord(), c.To) << c.What;
        EXPECT_EQ(file.PositionText(), c.Position) << c.What;
        EXPECT_EQ(file.OnNewExaminee(), c.To == c.Lines) << c.What;
    }
}

TEST(WorkingFile, CommitReplacesTheLineOnScreenOrAppendsANewExaminee) {
    WorkingFile file = FileWith(3, 1);
    file.Commit("changed");
    EXPECT_EQ(file.ExamineeLines(), (std::vector<std::string>{"line 0", "changed", "line 2"}));
    EXPECT_EQ(file.CurrentRecord(), 1);

    file.Move(RecordMove::New);
    ASSERT_EQ(file.CurrentLine(), nullptr);
    file.Commit("fourth");
    ASSERT_EQ(file.ExamineeLines().size(), 4u);
    ASSERT_NE(file.CurrentLine(), nullptr);
    EXPECT_EQ(*file.CurrentLine(), "fourth");
    EXPECT_EQ(file.PositionText(), "4/4");
}

struct DeleteCase {
    const char* What;
    int32_t Lines;
    int32_t From;
    bool Deleted;
    int32_t To;
    std::vector<std::string> Left;
};

TEST(WorkingFile, DeleteKeepsThePositionOnTheList) {
    const std::vector<DeleteCase> cases{
        {"middle", 3, 1, true, 1, {"line 0", "line 2"}},
        {"last shows the new last", 3, 2, true, 1, {"line 0", "line 1"}},
        {"the only one leaves none", 1, 0, true, 0, {}},
        {"a new examinee deletes nothing", 2, 2, false, 2, {"line 0", "line 1"}},
    };
    for (const DeleteCase& c : cases) {
        WorkingFile file = FileWith(c.Lines, c.From);
        EXPECT_EQ(file.DeleteCurrent(), c.Deleted) << c.What;
        EXPECT_EQ(file.CurrentRecord(), c.To) << c.What;
        EXPECT_EQ(file.ExamineeLines(), c.Left) << c.What;
    }
}

TEST(WorkingFile, AdoptingAFileShowsItsLastExaminee) {
    WorkingFile file = FileWith(5, 4);
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.TargetGroup = Sjis("3年");
    content.Scorer = Sjis("山田");
    content.ExamineeLines = {"a", "b"};
    file.Adopt(Path("/検査/受検者.csv"), content, FileStamp{});
    EXPECT_EQ(file.FileName().Bytes(), "/検査/受検者.csv");
    EXPECT_EQ(file.CurrentRecord(), 1);
    EXPECT_EQ(file.ExamineeLines(), content.ExamineeLines);
    EXPECT_EQ(file.Header().TargetGroup, content.TargetGroup);
    EXPECT_EQ(file.Header().Scorer, content.Scorer);
    EXPECT_EQ(file.Header().TestDate, content.TestDate);

    file.Adopt(Path("empty.csv"), ExamineeFileContent{}, FileStamp{});
    EXPECT_EQ(file.CurrentRecord(), 0);
    EXPECT_EQ(file.PositionText(), "0/0");
}

TEST(WorkingFile, SavingWithoutANameWritesMirdatmpAndKeepsThatName) {
    TempFolder folder;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.Folder().CStr()), 0);
    WorkingFile file = FileWith(2, 0);
    file.Rename(Path(), {{2003, 2, 14}, Sjis("第一中学 3年"), Sjis("山田")});
    file.Save();
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(file.FileName().Bytes(), "Mirdatmp.csv");
    const ExamineeFileReading reading = ReadExamineeFile(folder.Path("Mirdatmp.csv"));
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(reading.Content->ExamineeLines, file.ExamineeLines());
    EXPECT_EQ(reading.Content->Scorer, file.Header().Scorer);
    EXPECT_EQ(reading.Content->TargetGroup, file.Header().TargetGroup);
    EXPECT_EQ(reading.Content->TestDate, file.Header().TestDate);
}

// A failed save keeps the change in memory, so that the next save writes it.
TEST(WorkingFile, AFailedSaveKeepsTheLinesInMemory) {
    TempFolder folder;
    WorkingFile file = FileWith(1, 1);
    file.Rename(folder.Path("missing/受検者.csv"), {});
    file.Commit("new");
    EXPECT_THROW(file.Save(), MirdaError);
    EXPECT_EQ(file.ExamineeLines(), (std::vector<std::string>{"line 0", "new"}));
    file.Rename(folder.Path("受検者.csv"), {});
    file.Save();
    const ExamineeFileReading reading = ReadExamineeFile(file.FileName());
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(reading.Content->ExamineeLines, file.ExamineeLines());
}

// What the file was when it was last read or written, so that a change by someone else since
// shows: the stamp of a save is the stamp a read of the same bytes gives.
TEST(WorkingFile, KeepsTheStampOfWhatItLastReadOrWrote) {
    TempFolder folder;
    const Path path = folder.Path("三組.csv");
    WorkingFile file = FileWith(2, 0);
    file.Rename(path, {});
    file.Save();
    const std::optional<StampedFile> onDisk = ReadStampedFile(path);
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(file.LastStamp(), onDisk->Stamp);

    WorkingFile other;
    ASSERT_FALSE(other.Open(path));
    EXPECT_EQ(other.LastStamp(), file.LastStamp());

    // Another writer in place: same file, other bytes of the same size.
    std::string bytes = onDisk->Bytes;
    bytes[bytes.size() - 3] = 'X';
    WriteBytes(path, bytes);
    EXPECT_NE(ReadStampedFile(path)->Stamp, file.LastStamp());
    EXPECT_NE(ReadStampedFile(path)->Stamp.Hash, file.LastStamp().Hash);

    // A rejected file leaves the working file as it was.
    WriteBytes(path, "not examinee data");
    ASSERT_TRUE(other.Open(path));
    EXPECT_EQ(other.LastStamp(), file.LastStamp());
    EXPECT_EQ(other.FileName(), path);
}

// A save without a file name never replaces what lies at "Mirdatmp.csv" or a numbered name:
// a file, or a link even to nothing.
TEST(WorkingFile, TheFirstSaveWithoutANameTakesTheFirstFreeName) {
    TempFolder folder;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.Folder().CStr()), 0);
    const Path first = WorkingFile::FreeDefaultFileName();
    WriteBytes(folder.Path("Mirdatmp.csv"), "earlier");
    const Path second = WorkingFile::FreeDefaultFileName();
    ASSERT_EQ(symlink("nowhere.csv", "Mirdatmp-2.csv"), 0);
    const Path third = WorkingFile::FreeDefaultFileName();
    WorkingFile file = FileWith(1, 0);
    file.Save();
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(first.Bytes(), "Mirdatmp.csv");
    EXPECT_EQ(second.Bytes(), "Mirdatmp-2.csv");
    EXPECT_EQ(third.Bytes(), "Mirdatmp-3.csv");
    EXPECT_EQ(file.FileName().Bytes(), "Mirdatmp-3.csv");
    EXPECT_EQ(ReadBytes(folder.Path("Mirdatmp.csv")), "earlier");
    EXPECT_TRUE(ReadExamineeFile(folder.Path("Mirdatmp-3.csv")).Content);
}

// A file opened from disk is written as the lines it was read with and the changes made since,
// each line ended with CR LF however it was ended before; the lines read stay readable.
TEST(WorkingFile, AFileOpenedIsWrittenAsItsLinesReadWithItsChanges) {
    TempFolder folder;
    const Path path = folder.Path("二年三組.csv");
    WriteBytes(path, MixedLineEndsFile());
    WorkingFile file;
    ASSERT_FALSE(file.Open(path));
    std::vector<std::string> expected = MixedLineEndsLines();
    ASSERT_EQ(file.ExamineeLines(), expected);

    const std::string changed = ExamineeLineOf("2", "b", "C", {"9"});
    const std::string added = ExamineeLineOf("5", "e", "A", {"8"});
    file.MoveTo(1);
    file.Commit(changed);
    file.MoveTo(3);
    ASSERT_TRUE(file.DeleteCurrent());
    file.Move(RecordMove::New);
    file.Commit(added);
    file.Save();

    expected = {expected[0], changed, expected[2], expected[4], added};
    EXPECT_EQ(file.ExamineeLines(), expected);
    const Path twin = folder.Path("同じ内容.csv");
    WriteExamineeFile(twin, {{2003, 2, 14}, Sjis("二年三組"), Sjis("山田"), expected});
    EXPECT_EQ(ReadBytes(path), ReadBytes(twin));
}

// Nothing to save: the file on disk is the one last read or written and would be written as
// the same bytes; or, without a name, nothing was committed and a file from before lies at
// Mirdatmp.csv.
TEST(WorkingFile, KnowsWhenASaveWouldChangeNothing) {
    TempFolder folder;
    const Path path = folder.Path("三組.csv");
    WorkingFile file = FileWith(2, 0);
    file.Rename(path, {});
    EXPECT_FALSE(file.NothingToSave()) << "never written";
    file.Save();
    EXPECT_TRUE(file.NothingToSave());
    EXPECT_EQ(file.UnsavedChanges(), 0);

    WorkingFile reader;
    ASSERT_FALSE(reader.Open(path));
    EXPECT_TRUE(reader.NothingToSave());
    reader.Commit("line 0");
    EXPECT_FALSE(reader.NothingToSave()) << "a commit, even of the same line";
    EXPECT_EQ(reader.UnsavedChanges(), 1);
    reader.DeleteCurrent();
    EXPECT_EQ(reader.UnsavedChanges(), 2);

    std::string lf = ReadBytes(path);
    lf.erase(lf.find('\r'), 1);
    WriteBytes(path, lf);
    ASSERT_FALSE(reader.Open(path));
    EXPECT_FALSE(reader.NothingToSave()) << "read with an LF: written otherwise";
    EXPECT_FALSE(file.NothingToSave()) << "changed on disk by another writer";
    ASSERT_EQ(unlink(path.CStr()), 0);
    EXPECT_FALSE(file.NothingToSave()) << "gone from disk";

    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.Folder().CStr()), 0);
    const WorkingFile unused;
    const bool withoutEarlier = unused.NothingToSave();
    WriteBytes(folder.Path("Mirdatmp.csv"), "earlier");
    const bool withEarlier = unused.NothingToSave();
    WorkingFile renamed;
    renamed.Rename(Path(), {});
    const bool afterNewFile = renamed.NothingToSave();
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_FALSE(withoutEarlier) << "Mirdatmp.csv is written when there is none";
    EXPECT_TRUE(withEarlier);
    EXPECT_FALSE(afterNewFile) << "a new file asked for is written";
}

} // namespace
