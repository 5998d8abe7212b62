#include "AtomicFile.h"
#include "CoreTexts.h"
#include "MirdaError.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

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

std::string CannotCreate(const std::string& path) {
    return Sjis(("ファイル " + path + " を作成できません").c_str());
}

TEST(WriteFileAtomically, ReplacesTheContentKeepsPermissionsAndLeavesNothingBeside) {
    TempFolder folder;
    const std::string path = folder.Path("data.csv");
    WriteBytes(path, "old content that is longer than the new one");
    chmod(path.c_str(), 0640);
    WriteLinesAtomically(path, {"a", "", "b"});
    EXPECT_EQ(ReadBytes(path), "a\r\n\r\nb\r\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(WriteFileAtomically, WritesThroughASymbolicLinkAndKeepsTheLink) {
    TempFolder folder;
    WriteBytes(folder.Path("real.csv"), "old");
    ASSERT_EQ(symlink("real.csv", folder.Path("link.csv").c_str()), 0);
    WriteFileAtomically(folder.Path("link.csv"), "new");
    struct stat info {};
    ASSERT_EQ(lstat(folder.Path("link.csv").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(folder.Path("real.csv")), "new");
}

TEST(WriteFileAtomically, RefusesTargetsItCannotCreateAndChangesNothing) {
    TempFolder folder;
    const std::string missingFolder = folder.Path("missing/data.csv");
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(missingFolder, "x"); }),
              CannotCreate(missingFolder));
    EXPECT_EQ(folder.EntryCount(), 0);

    // Renaming over a folder or a device would replace it instead of writing into it.
    ASSERT_EQ(mkdir(folder.Path("dir.csv").c_str(), 0755), 0);
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(folder.Path("dir.csv"), "x"); }),
              CannotCreate(folder.Path("dir.csv")));
    EXPECT_EQ(folder.EntryCount(), 1);
    EXPECT_EQ(ErrorOf([] { WriteFileAtomically("/dev/full", "x"); }), CannotCreate("/dev/full"));
    struct stat info {};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(WriteFileAtomically, AReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders; the other failure tests cover this";
    }
    TempFolder folder;
    const std::string path = folder.Path("data.csv");
    WriteBytes(path, "old");
    chmod(folder.Folder().c_str(), 0555);
    const std::string error = ErrorOf([&] { WriteFileAtomically(path, "new"); });
    chmod(folder.Folder().c_str(), 0755);
    EXPECT_EQ(error, CannotCreate(path));
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(WriteFileAtomically, AWriteThatFailsPartWayKeepsTheOldFileWhole) {
    TempFolder folder;
    const std::string path = folder.Path("data.csv");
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
    const std::string path = folder.Path("出力.csv");
    const std::string big(100000, 'x'); // larger than the buffer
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
