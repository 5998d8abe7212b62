/*
 * Checks the order in which data files are looked up across several folders and how that folder
 * list is put together. The fixture builds three real folders under a temporary root, and its
 * tests write small files into them, then compare the paths that a search gives back. The plain
 * tests need no disk: they pass path strings to the list builder and to the XDG rule and compare
 * the resulting text. Two fixture tests also set an environment variable for a limited scope,
 * since the starting folder and the program's own list depend on the user's surroundings.
 */
#include "datafile/settings/DataFolders.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Three folders as the program searches them: beside the program, the user's, the installed.
class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"プログラム", "利用者", "共有"}) {
            std::filesystem::create_directory(root_.Path(name).Bytes());
        }
    }
    // The slash is added here because the code under test gives folders ending in one, and the
    // results are compared with this path directly.
    Path Folder(const char* name) const { return Path(root_.Path(name).Bytes() + "/"); }
    DataSearch Search() const {
        return DataSearch({Folder("プログラム"), Folder("利用者"), Folder("共有")});
    }

    TempFolder root_;
};

TEST_F(DataFoldersTest, TakesEachFileFromTheFirstFolderThatHoldsIt) {
    WriteBytes(Folder("共有").Child("MirdaA.dat"), "a");
    WriteBytes(Folder("共有").Child("MirdaC.dat"), "c");
    // MirdaA.dat now lies in both 利用者 and 共有, so the earlier folder in the list must win, while
    // MirdaC.dat is still found only in 共有.
    WriteBytes(Folder("利用者").Child("MirdaA.dat"), "licensed");
    EXPECT_EQ(Search().Find("MirdaA.dat"), Folder("利用者").Child("MirdaA.dat"));
    EXPECT_EQ(Search().Find("MirdaC.dat"), Folder("共有").Child("MirdaC.dat"));

    WriteBytes(Folder("プログラム").Child("MirdaC.dat"), "portable");
    EXPECT_EQ(Search().Find("MirdaC.dat"), Folder("プログラム").Child("MirdaC.dat"));
    EXPECT_TRUE(Search().Holds("MirdaC.dat"));
}

TEST_F(DataFoldersTest, NamesTheFirstFolderWhenNoneHoldsTheFile) {
    std::filesystem::create_directory(
        Folder("利用者").Child("mirda.hlp").Bytes()); // a folder is no file
    EXPECT_EQ(Search().Find("mirda.hlp"), Folder("プログラム").Child("mirda.hlp"));
    EXPECT_FALSE(Search().Holds("mirda.hlp"));
    EXPECT_EQ(DataSearch(Folder("共有")).Find("x"), Folder("共有").Child("x"));
}

TEST_F(DataFoldersTest, ThePortableCaseIsTheProgramFolderHoldingATable) {
    EXPECT_FALSE(TablesBesideProgram(Folder("プログラム")));
    {
        // The value has no trailing slash, but the folder expected below has one. No folder holds
        // a table yet, so HOME decides the answer.
        ScopedEnvironment home("HOME", root_.Path("利用者").Bytes());
        EXPECT_EQ(StartingDataFolder(Search()), Folder("利用者")); // not the program's folder
    }

    WriteBytes(Folder("プログラム").Child("MirdaC.dat"), "c");
    EXPECT_TRUE(TablesBesideProgram(Folder("プログラム")));
    EXPECT_EQ(StartingDataFolder(Search()), Folder("プログラム"));
}

TEST(DataFolderList, ProgramThenUserThenSystemThenInstalled) {
    // The folder lists as their bytes.
    const auto list = [](const char* program, const char* user, const char* system,
                         const char* installed) {
        std::vector<std::string> folders;
        for (const Path& folder :
             DataFolderList(Path(program), Path(user), Path(system), Path(installed))) {
            folders.push_back(folder.Bytes());
        }
        return folders;
    };
    using List = std::vector<std::string>;
    EXPECT_EQ(
        list("/usr/bin/", "/home/u/.local/share", "/usr/local/share/mirda/", "/usr/share/mirda"),
        (List{"/usr/bin/", "/home/u/.local/share/mirda/", "/usr/local/share/mirda/",
              "/usr/share/mirda/"}));
    // An empty user path, which XdgBaseFolder gives when there is no home, adds no entry; it must
    // not turn into a bare "/mirda/".
    EXPECT_EQ(list("/opt/m/", "", "/usr/local/share/mirda/", "/opt/share/mirda/"),
              (List{"/opt/m/", "/usr/local/share/mirda/", "/opt/share/mirda/"}));
    // The build folder with no share/mirda beside it still searches the user's folder.
    EXPECT_EQ(list("/b/", "/d", "/s/", "/b/"), (List{"/b/", "/d/mirda/", "/s/"}));
    // Installed under /usr/local, the system's folder is the installed one: searched once.
    EXPECT_EQ(list("/usr/local/bin/", "", "/usr/local/share/mirda/", "/usr/local/share/mirda"),
              (List{"/usr/local/bin/", "/usr/local/share/mirda/"}));
}

// The running program's own list: the system's folder for licensed tables is searched after the
// user's folder and before the installed one.
TEST_F(DataFoldersTest, TheProgramSearchesTheSystemFolderAfterTheUsersFolder) {
    const ScopedEnvironment data("XDG_DATA_HOME", root_.Path("利用者"));
    const std::vector<Path> folders = DataFolders().Folders();
    // Stops the test here on a wrong count, because the lines below index into the list. The
    // fourth entry is counted but not compared.
    ASSERT_EQ(folders.size(), 4u);
    EXPECT_EQ(folders[0], ProgramFolder());
    EXPECT_EQ(folders[1], Folder("利用者").Child("mirda/"));
    EXPECT_EQ(folders[2], Path("/usr/local/share/mirda/"));
    EXPECT_EQ(folders[2], SystemDataFolder());
}

TEST(XdgBaseFolder, TakesAnAbsoluteValueElseTheHomeFallback) {
    struct Case {
        const char* Value;
        const char* Home;
        const char* Expected;
    };
    const Case cases[] = {
        {"/x/data", "/home/u", "/x/data"},
        {"relative/data", "/home/u", "/home/u/.local/share"}, // ignored, as the rule says
        {"", "/home/u", "/home/u/.local/share"},
        {nullptr, "/home/u", "/home/u/.local/share"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        // The fallback is appended to the home as text: "/home/u" gives "/home/u/.local/share". A
        // null or empty home gives an empty path instead of "/.local/share" at the root.
        EXPECT_EQ(XdgBaseFolder(c.Value, c.Home, "/.local/share").Bytes(), c.Expected)
            << (c.Value ? c.Value : "(unset)") << " " << (c.Home ? c.Home : "(unset)");
    }
}

} // namespace
