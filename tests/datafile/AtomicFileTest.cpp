#include "datafile/io/AtomicFile.h"
#include "TempFolder.h"
#include "Unprivileged.h"
#include "datafile/io/FileWriteError.h"
#include "datafile/io/SaveTemporary.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/xattr.h>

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
    // A name in CP932 (from an old share) is named as the Japanese it is, as every message names
    // a path, not as its bytes taken for UTF-8.
    const Path cp932Name(folder.Path("missing/").Bytes() + Sjis("三組.csv"));
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(cp932Name, "x"); }),
              CannotCreate(folder.Path("missing/三組.csv")));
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

// The access ACL of a file in its short text form, "" when it holds no more than its mode.
std::string AclText(const Path& path) {
    if (acl_extended_file(path.CStr()) != 1) {
        return "";
    }
    acl_t acl = acl_get_file(path.CStr(), ACL_TYPE_ACCESS);
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
    const std::string kept = text != nullptr ? text : "?";
    acl_free(text);
    acl_free(acl);
    return kept;
}

// Sets an ACL given in text form ("u::rw,u:4242:rw,g::r,m::rw,o::-"); false where the file
// system has none.
bool SetAcl(const Path& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
    acl_t acl = acl_from_text(text);
    const bool set = acl != nullptr && acl_set_file(path.CStr(), type, acl) == 0;
    acl_free(acl);
    return set;
}

std::string AttributeOf(const Path& path, const char* name) {
    char value[256] = {};
    const ssize_t size = getxattr(path.CStr(), name, value, sizeof value);
    return size < 0 ? std::string("(none)") : std::string(value, static_cast<size_t>(size));
}

// A class folder shared by ACL, as on a file server: another user (4242) may read and write
// the subject's file. The save keeps that ACL and the file's own extended attribute, and a file
// with no ACL gets none from the folder's default ACL. The subject is unprivileged (CI runs as
// root), and its own file is saved as any clerk saves theirs.
TEST(WriteFileAtomically, KeepsTheAclAndTheExtendedAttributesOfTheFile) {
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    if (!SetAcl(shared, "u::rwx,g::rwx,o::rwx,u:4242:rwx,m::rwx", ACL_TYPE_DEFAULT)) {
        GTEST_SKIP() << "the temporary folder's file system keeps no ACL";
    }
    const Path withAcl = shared.Child("共有の組.csv");
    const Path plain = shared.Child("自分だけの組.csv");
    for (const Path& path : {withAcl, plain}) {
        WriteBytes(path, "old");
        GiveToSubject(path.CStr());
    }
    const char* const acl = "user::rw-,user:4242:rw-,group::r--,mask::rw-,other::---";
    ASSERT_TRUE(SetAcl(withAcl, acl));
    ASSERT_EQ(chmod(plain.CStr(), 0600), 0);
    ASSERT_TRUE(SetAcl(plain, "u::rw,g::-,o::-")); // what it inherited, taken away
    if (setxattr(withAcl.CStr(), "user.class", "3-2", 3, 0) != 0) {
        GTEST_SKIP() << "the temporary folder's file system keeps no user attributes";
    }
    EXPECT_EQ(RunUnprivileged([&] {
                  WriteFileAtomically(withAcl, "new");
                  WriteFileAtomically(plain, "new");
                  return 0;
              }),
              0);
    EXPECT_EQ(ReadBytes(withAcl), "new");
    EXPECT_EQ(AclText(withAcl), acl);
    EXPECT_EQ(StatOf(withAcl).st_mode & 07777, 0660u); // the group's bits are the mask
    EXPECT_EQ(AttributeOf(withAcl, "user.class"), "3-2");
    EXPECT_EQ(ReadBytes(plain), "new");
    EXPECT_EQ(AclText(plain), "");
    EXPECT_EQ(StatOf(plain).st_mode & 07777, 0600u);
    EXPECT_EQ(TempFolder::CountEntries(shared), 2);
}

// The file of the issue that a share showed: uid 4242's, 0600, and the subject may write it by
// a named entry. Saved under the subject's name its entries would grant the subject as owner
// and lock 4242 out: refused, with the reason, and nothing changes.
TEST(WriteFileAtomically, RefusesASaveThatWouldChangeWhoMayReadAnAclFile) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the fixture gives a file to another user (CI runs as root)";
    }
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    const Path path = shared.Child("他人の組.csv");
    WriteBytes(path, "old");
    ASSERT_EQ(chown(path.CStr(), 4242, 4242), 0);
    ASSERT_EQ(chmod(path.CStr(), 0600), 0);
    const std::string acl =
        "user::rw-,user:" + std::to_string(UnprivilegedId) + ":rw-,group::---,mask::rw-,other::---";
    if (!SetAcl(path, acl.c_str())) {
        GTEST_SKIP() << "the temporary folder's file system keeps no ACL";
    }
    std::string error;
    EXPECT_EQ(RunUnprivileged([&] {
                  try {
                      WriteFileAtomically(path, "new");
                  } catch (const FileWriteError& refused) {
                      return refused.what() == CannotCreate(path) &&
                                     refused.Cause().find(
                                         Sjis("アクセス制御リスト (ACL) を保てません")) == 0
                                 ? 0
                                 : 2;
                  }
                  return 1;
              }),
              0);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(AclText(path), acl);
    EXPECT_EQ(StatOf(path).st_uid, 4242u);
    EXPECT_EQ(TempFolder::CountEntries(shared), 1);

    // Root keeps the owner, so the same file keeps its ACL.
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(AclText(path), acl);
    EXPECT_EQ(StatOf(path).st_uid, 4242u);
    EXPECT_EQ(StatOf(path).st_gid, 4242u);
}

// A new file in a folder with a default ACL gets what the folder gives any file created there,
// not the owner-only rights of the temporary file, nor the umask.
TEST(WriteFileAtomically, ANewFileTakesTheFoldersDefaultAcl) {
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    if (!SetAcl(shared, "u::rwx,g::r-x,o::---,u:4242:rw-,m::rwx", ACL_TYPE_DEFAULT)) {
        GTEST_SKIP() << "the temporary folder's file system keeps no ACL";
    }
    const Path saved = shared.Child("新しい組.csv");
    const Path created = shared.Child("比べる.csv");
    EXPECT_EQ(RunUnprivileged([&] {
                  umask(077);
                  WriteFileAtomically(saved, "new");
                  const int fd = open(created.CStr(), O_WRONLY | O_CREAT | O_EXCL, 0666);
                  return fd >= 0 && close(fd) == 0 ? 0 : 1;
              }),
              0);
    EXPECT_EQ(AclText(saved), AclText(created));
    EXPECT_EQ(AclText(saved), "user::rw-,user:4242:rw-,group::r-x,mask::rw-,other::---");
    EXPECT_EQ(StatOf(saved).st_mode & 07777, StatOf(created).st_mode & 07777);
}

// A writable file in a folder the user may not write cannot be replaced safely: it is kept whole,
// and the message names the folder and says so.
TEST(WriteFileAtomically, AReadOnlyFolderKeepsTheOldFileAndIsNamed) {
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    const Path path = shared.Child("データ.csv");
    WriteBytes(path, "old");
    GiveToSubject(path.CStr());
    chmod(shared.CStr(), 0555);
    const std::string expected = Sjis(
        ("フォルダ " + shared.Bytes() + "/ に書き込めないため、ファイルを安全に置き換えられません")
            .c_str());
    const std::string newFile = Sjis(("フォルダ " + shared.Bytes() + "/ に書き込めません").c_str());
    EXPECT_EQ(RunUnprivileged([&] {
                  int failures = 0;
                  for (const auto& [target, cause] :
                       {std::pair{path, expected}, std::pair{shared.Child("新.csv"), newFile}}) {
                      try {
                          WriteFileAtomically(target, "new");
                          ++failures;
                      } catch (const FileWriteError& refused) {
                          failures +=
                              refused.what() == CannotCreate(target) && refused.Cause() == cause
                                  ? 0
                                  : 1;
                      }
                  }
                  return failures;
              }),
              0);
    chmod(shared.CStr(), 0777);
    EXPECT_EQ(ReadBytes(path), "old");
}

// A save removes the temporary files that saves of this computer's dead processes left in the
// folder, and keeps those of live ones (also of a process it may not signal), those of other
// computers sharing the folder, whose processes it cannot see, and names without a host.
TEST(WriteFileAtomically, SweepsTheTemporariesOfThisHostsDeadProcessesOnly) {
    TempFolder folder;
    const Path shared = SharedFolder(folder);
    const pid_t dead = fork();
    if (dead == 0) {
        _exit(0);
    }
    ASSERT_GT(dead, 0);
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const std::string host = ThisHostForTemporaries();
    const std::string deadPid = std::to_string(dead);
    const Path ofTheDead = shared.Child(".mirda-save-" + host + "-" + deadPid + "-1");
    const std::vector<Path> kept{
        // This process is root's in CI: the subject may not signal it, yet it runs.
        shared.Child(".mirda-save-" + host + "-" + std::to_string(getpid()) + "-2"),
        // The same process id on another computer may be a save in progress there.
        shared.Child(".mirda-save-other-" + host + "-" + deadPid + "-3"),
        shared.Child(".mirda-save-" + deadPid + "-4"),
        shared.Child(".mirda-save-" + host + "-x-5"),
    };
    WriteBytes(ofTheDead, "half a save");
    for (const Path& path : kept) {
        WriteBytes(path, "half a save");
    }
    EXPECT_EQ(RunUnprivileged([&] {
                  WriteFileAtomically(shared.Child("データ.csv"), "new");
                  return 0;
              }),
              0);
    EXPECT_NE(access(ofTheDead.CStr(), F_OK), 0);
    for (const Path& path : kept) {
        EXPECT_EQ(ReadBytes(path), "half a save") << path.Bytes();
    }
    EXPECT_EQ(TempFolder::CountEntries(shared), static_cast<int>(kept.size()) + 1);
}

TEST(OwnerOfTemporary, ReadsTheHostAndProcessFromTheEndOfTheName) {
    struct Case {
        const char* Name;
        const char* Host; // nullptr: not a temporary of ours
        pid_t Pid;
    };
    const Case cases[] = {
        {".mirda-save-pc01-123-456", "pc01", 123},
        {".mirda-save-room-3-pc-7-99-0", "room-3-pc-7", 99},
        {".mirda-save-a.b.example-1-1", "a.b.example", 1},
        {".mirda-save-123-456", nullptr, 0}, // an older name, without a host
        {".mirda-save-pc01-0-1", nullptr, 0},
        {".mirda-save-pc01-12x-1", nullptr, 0},
        {".mirda-save-pc01-12-", nullptr, 0},
        {"mirda-save-pc01-1-1", nullptr, 0},
        {".mirda-save-pc01-99999999999-1", nullptr, 0},
    };
    for (const Case& c : cases) {
        const std::optional<TemporaryOwner> owner = OwnerOfTemporary(c.Name);
        ASSERT_EQ(owner.has_value(), c.Host != nullptr) << c.Name;
        if (owner) {
            EXPECT_EQ(owner->Host, c.Host) << c.Name;
            EXPECT_EQ(owner->Pid, c.Pid) << c.Name;
        }
    }
    EXPECT_EQ(OwnerOfTemporary(".mirda-save-" + ThisHostForTemporaries() + "-5-6")->Host,
              ThisHostForTemporaries());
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
    const std::string big(4 * AtomicWriteBufferBytes, 'x'); // goes out past the buffer, after "a"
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
