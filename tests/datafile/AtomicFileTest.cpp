#include "datafile/io/AtomicFile.h"
#include "TempFolder.h"
#include "Unprivileged.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using CoreTexts::Sjis;

// The message of the MirdaError that `write` throws, or "" when it throws none.
template <typename Write> std::string ErrorOf(Write write) {
    try {
        write();
    } catch (const MirdaError& error) {
        return error.what();
    }
    return "";
}

std::string CannotCreate(const Path& path) {
    return Sjis(("ファイル " + path.Bytes() + " を作成できません").c_str());
}

TEST(WriteFileAtomically, ReplacesTheContentKeepsPermissionsAndLeavesNothingBeside) {
    // The set-user-ID, set-group-ID and sticky bits are the file's too.
    for (const mode_t mode : {0640, 04750, 02770, 01644, 06755}) {
        TempFolder folder;
        const Path path = folder.Path("data.csv");
        WriteBytes(path, "old content that is longer than the new one");
        chmod(path.CStr(), mode);
        WriteLinesAtomically(path, {"a", "", "b"});
        EXPECT_EQ(ReadBytes(path), "a\r\n\r\nb\r\n");
        struct stat info {};
        ASSERT_EQ(stat(path.CStr(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(folder.EntryCount(), 1);
    }
}

TEST(WriteFileAtomically, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempFolder folder;
    WriteBytes(folder.Path("real.csv"), "old");
    ASSERT_EQ(symlink("real.csv", folder.Path("link.csv").CStr()), 0);
    WriteFileAtomically(folder.Path("link.csv"), "new");
    struct stat info {};
    ASSERT_EQ(lstat(folder.Path("link.csv").CStr(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(folder.Path("real.csv")), "new");
}

TEST(WriteFileAtomically, RefusesTargetsItCannotCreateAndChangesNothing) {
    TempFolder folder;
    const Path missingFolder = folder.Path("missing/data.csv");
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(missingFolder, "x"); }),
              CannotCreate(missingFolder));
    EXPECT_EQ(folder.EntryCount(), 0);

    // Renaming over a folder or a device would replace it instead of writing into it.
    ASSERT_EQ(mkdir(folder.Path("dir.csv").CStr(), 0755), 0);
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(folder.Path("dir.csv"), "x"); }),
              CannotCreate(folder.Path("dir.csv")));
    EXPECT_EQ(folder.EntryCount(), 1);
    EXPECT_EQ(ErrorOf([] { WriteFileAtomically(Path("/dev/full"), "x"); }),
              CannotCreate(Path("/dev/full")));
    struct stat info {};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A folder with a Japanese name that the unprivileged user may write into.
Path SharedFolder(const TempFolder& folder) {
    const Path path = folder.Path("共有データ");
    chmod(folder.Folder().CStr(), 0755);
    mkdir(path.CStr(), 0777);
    chmod(path.CStr(), 0777);
    return path;
}

struct stat StatOf(const Path& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.CStr(), &info), 0) << path.Bytes();
    return info;
}

// The subject's verdict: 0 when saving `path` is refused with the creation message.
int RefusedWithMessage(const Path& path) {
    return ErrorOf([&] { WriteFileAtomically(path, "new"); }) == CannotCreate(path) ? 0 : 1;
}

TEST(WriteFileAtomically, RefusesAFileTheUserMayNotWriteAndLeavesItWhole) {
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    // The user's own file, marked read-only: refused even to root.
    const Path readOnly = shared.Child("読み取り専用.csv");
    WriteBytes(readOnly, "old");
    GiveToSubject(readOnly.CStr());
    chmod(readOnly.CStr(), 0444);
    std::vector<Path> refused{readOnly};
    if (geteuid() == 0) {
        // Another user's file that only its owner may write, in a folder anyone may write.
        const Path othersFile = shared.Child("他人の.csv");
        WriteBytes(othersFile, "old");
        chmod(othersFile.CStr(), 0644);
        refused.push_back(othersFile);
    }
    EXPECT_EQ(RunUnprivileged([&] {
                  int failures = 0;
                  for (const Path& path : refused) {
                      failures += RefusedWithMessage(path);
                  }
                  return failures;
              }),
              0);
    EXPECT_EQ(RefusedWithMessage(readOnly), 0);
    for (const Path& path : refused) {
        EXPECT_EQ(ReadBytes(path), "old") << path.Bytes();
    }
    EXPECT_EQ(StatOf(readOnly).st_mode & 07777, 0444u);
    EXPECT_EQ(TempFolder::CountEntries(shared), static_cast<int>(refused.size()));
}

TEST(WriteFileAtomically, AReadOnlyFolderKeepsTheOldFile) {
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    const Path path = shared.Child("データ.csv");
    WriteBytes(path, "old");
    GiveToSubject(path.CStr());
    chmod(shared.CStr(), 0555);
    EXPECT_EQ(RunUnprivileged([&] { return RefusedWithMessage(path); }), 0);
    chmod(shared.CStr(), 0777);
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(WriteFileAtomically, KeepsTheModeOwnerAndGroupOfAnotherUsersFile) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may save a file that belongs to another user (CI runs as root)";
    }
    TempFolder folder;
    const Path path = folder.Path("他人の受検者.csv");
    WriteBytes(path, "old");
    ASSERT_EQ(chown(path.CStr(), UnprivilegedId, UnprivilegedId), 0);
    ASSERT_EQ(chmod(path.CStr(), 0600), 0);
    WriteFileAtomically(path, "new");
    const struct stat info = StatOf(path);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, UnprivilegedId);
    EXPECT_EQ(info.st_gid, UnprivilegedId);
}

TEST(WriteFileAtomically, KeepsTheGroupWhenTheOwnerCannotBeKept) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the fixture gives files to other users (CI runs as root)";
    }
    // Root's file, writable by the subject's group, in a folder whose new files take root's
    // group: the subject may not give the new file to root, but may give it the old group.
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    ASSERT_EQ(chmod(shared.CStr(), 02777), 0);
    const Path path = shared.Child("グループの.csv");
    WriteBytes(path, "old");
    ASSERT_EQ(chown(path.CStr(), 0, UnprivilegedId), 0);
    ASSERT_EQ(chmod(path.CStr(), 0664), 0);
    EXPECT_EQ(RunUnprivileged([&] {
                  WriteFileAtomically(path, "new");
                  return 0;
              }),
              0);
    const struct stat info = StatOf(path);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(info.st_uid, UnprivilegedId);
    EXPECT_EQ(info.st_gid, UnprivilegedId);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
}

// A save removes the temporary files that saves of dead processes left in the folder, and
// keeps those of live ones, also of a process it may not signal.
TEST(WriteFileAtomically, SweepsTheTemporariesOfDeadProcessesOnly) {
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    const pid_t dead = fork();
    if (dead == 0) {
        _exit(0);
    }
    ASSERT_GT(dead, 0);
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const Path ofTheDead = shared.Child(".mirda-save-" + std::to_string(dead) + "-1");
    // This process is root's in CI: the subject may not signal it, yet it runs.
    const Path ofTheLiving = shared.Child(".mirda-save-" + std::to_string(getpid()) + "-2");
    const Path notOurs = shared.Child(".mirda-save-x-3");
    for (const Path& path : {ofTheDead, ofTheLiving, notOurs}) {
        WriteBytes(path, "half a save");
    }
    EXPECT_EQ(RunUnprivileged([&] {
                  WriteFileAtomically(shared.Child("データ.csv"), "new");
                  return 0;
              }),
              0);
    EXPECT_NE(access(ofTheDead.CStr(), F_OK), 0);
    EXPECT_EQ(ReadBytes(ofTheLiving), "half a save");
    EXPECT_EQ(ReadBytes(notOurs), "half a save");
    EXPECT_EQ(TempFolder::CountEntries(shared), 3);
}

TEST(WriteFileAtomically, ADanglingLinkCreatesTheFileItNamesAndALoopIsRefused) {
    TempFolder folder;
    ASSERT_EQ(symlink("実体/新しい.csv", folder.Path("リンク.csv").CStr()), 0);
    ASSERT_EQ(mkdir(folder.Path("実体").CStr(), 0755), 0);
    WriteFileAtomically(folder.Path("リンク.csv"), "new");
    EXPECT_TRUE(S_ISLNK(StatOf(folder.Path("リンク.csv")).st_mode));
    EXPECT_EQ(ReadBytes(folder.Path("実体/新しい.csv")), "new");

    ASSERT_EQ(symlink("ループB.csv", folder.Path("ループA.csv").CStr()), 0);
    ASSERT_EQ(symlink("ループA.csv", folder.Path("ループB.csv").CStr()), 0);
    const Path loop = folder.Path("ループA.csv");
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(loop, "x"); }), CannotCreate(loop));
    EXPECT_TRUE(S_ISLNK(StatOf(loop).st_mode));
    EXPECT_TRUE(S_ISLNK(StatOf(folder.Path("ループB.csv")).st_mode));
    EXPECT_EQ(folder.EntryCount(), 4);
}

TEST(WriteFileAtomically, SavesAFileWithSeveralHardLinksUnderItsOwnNameOnly) {
    // Writing in place would keep the link but could leave half a file; the save replaces
    // the file under the name it was given, and the other name keeps the previous content.
    TempFolder folder;
    const Path path = folder.Path("受検者.csv");
    WriteBytes(path, "old");
    chmod(path.CStr(), 0640);
    ASSERT_EQ(link(path.CStr(), folder.Path("別名.csv").CStr()), 0);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(ReadBytes(folder.Path("別名.csv")), "old");
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
    EXPECT_EQ(StatOf(path).st_nlink, 1u);
}

TEST(WriteFileAtomically, AWriteThatFailsPartWayKeepsTheOldFileWhole) {
    TempFolder folder;
    const Path path = folder.Path("data.csv");
    const std::string old(3000, 'o');
    WriteBytes(path, old);
    std::string error;
    {
        ScopedFileSizeLimit limit(4096);
        error = ErrorOf([&] { WriteFileAtomically(path, std::string(100000, 'n')); });
    }
    EXPECT_EQ(error, Sjis("ストリームへの書き込みエラー"));
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(WriteAtomicallyInPieces, WritesThePiecesInOrderAndKeepsTheOldFileWhenProducingFails) {
    TempFolder folder;
    const Path path = folder.Path("出力.csv");
    const std::string big(1 << 20, 'x'); // larger than the buffer of 256 KiB
    WriteAtomicallyInPieces(path, [&big](const ByteSink& write) {
        write("a");
        write(big);
        write("b\r\n");
    });
    EXPECT_EQ(ReadBytes(path), "a" + big + "b\r\n");
    EXPECT_THROW(WriteAtomicallyInPieces(path,
                                         [](const ByteSink& write) {
                                             write("half");
                                             throw std::runtime_error("stopped");
                                         }),
                 std::runtime_error);
    EXPECT_EQ(ReadBytes(path), "a" + big + "b\r\n");
    EXPECT_EQ(folder.EntryCount(), 1); // nothing left beside
}

} // namespace
