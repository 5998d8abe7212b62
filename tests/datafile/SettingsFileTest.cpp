/*
 * Checks where the settings file lies, what is written to it and what is read back. WriteSettings
 * builds the settings from window bounds, a status and the current data file; ReadSettingsFile is
 * also given a screen size and a program folder, from which it makes defaults for values it cannot
 * find or use. Tests that touch the disk work in a TempFolder and compare whole files byte by
 * byte, so line ends and key order count. The last test drives IniFile alone, on text in memory.
 */
#include "datafile/settings/SettingsFile.h"
#include "TempFolder.h"
#include "datafile/settings/IniFile.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"
#include "text/Path.h"

#include <gtest/gtest.h>

namespace {

// Writes the settings as the window does when it closes on `currentFile`: its folder is the
// data folder kept.
void WriteSettings(const Path& path, const WindowBounds& bounds, int32_t status,
                   const char* currentFile) {
    WriteSettingsFile(path, MirdaSettings{bounds, status, Path(currentFile).Folder()});
}

TEST(SettingsFile, WrittenFromNothingHoldsTheKeysInOrder) {
    TempFolder folder;
    const Path path = folder.Path("mirda.ini");
    WriteSettings(path, WindowBounds{-4, 12, 1280, 1024}, 2, "/home/u/data/test.csv");
    EXPECT_EQ(ReadBytes(path), "[Window]\r\nLeft=-4\r\nTop=12\r\nWidth=1280\r\nHeight=1024\r\n"
                               "Status=2\r\n[Data]\r\nPath=/home/u/data/\r\n");
    // The screen size and program folder passed here serve only for defaults; with every key
    // present, none of them shows in the result.
    const MirdaSettings settings = ReadSettingsFile(path, 1920, 1080, Path("/opt/mirda/"));
    EXPECT_EQ(settings.Bounds.Left, -4);
    EXPECT_EQ(settings.Bounds.Top, 12);
    EXPECT_EQ(settings.Bounds.Width, 1280);
    EXPECT_EQ(settings.Bounds.Height, 1024);
    EXPECT_EQ(settings.Status, 2);
    EXPECT_EQ(settings.DataFolder.Bytes(), "/home/u/data/");
}

TEST(SettingsFile, UpdatesKeysInPlaceAndKeepsEveryOtherLine) {
    TempFolder folder;
    const Path path = folder.Path("mirda.ini");
    // Section and key names are matched without regard to letter case, but a rewritten line takes
    // the program's spelling: "  top = 5" becomes "Top=20". Top under [Other] must stay 999, as a
    // key belongs to its section. Left, Height and Status are missing and go in before the blank
    // line that ends [window]; [Data] is added at the end. LF line ends come out as CR LF.
    WriteBytes(path, "; hand-written\n[Other]\nTop=999\n[window]\n  top = 5\nWIDTH=1\nExtra=x\n\n"
                     "[Last]\nk=v");
    WriteSettings(path, WindowBounds{10, 20, 800, 600}, 0, "Mirdatmp.csv");
    EXPECT_EQ(ReadBytes(path), "; hand-written\r\n[Other]\r\nTop=999\r\n[window]\r\nTop=20\r\n"
                               "Width=800\r\nExtra=x\r\nLeft=10\r\nHeight=600\r\nStatus=0\r\n\r\n"
                               "[Last]\r\nk=v\r\n[Data]\r\nPath=\r\n");
    // The empty "Path" of a file without folder stands for the program's folder again.
    EXPECT_EQ(ReadSettingsFile(path, 800, 600, Path("/opt/mirda/")).DataFolder.Bytes(),
              "/opt/mirda/");
}

TEST(SettingsFile, ReadsDefaultsForMissingOrNonIntegerValues) {
    TempFolder folder;
    const MirdaSettings none = ReadSettingsFile(folder.Path("none.ini"), 1024, 500, Path("/p/"));
    EXPECT_EQ(none.Bounds.Top, -50); // (500 - 600) / 2, truncated toward zero
    // The default window is 800 by 600, centred on the screen: (1024 - 800) / 2 = 112.
    EXPECT_EQ(none.Bounds.Left, 112);
    EXPECT_EQ(none.Bounds.Width, 800);
    EXPECT_EQ(none.Bounds.Height, 600);
    EXPECT_EQ(none.Status, 2);
    EXPECT_EQ(none.DataFolder.Bytes(), "/p/");
    // (599 - 600) / 2 gives 0 by truncation; rounding down would give -1.
    EXPECT_EQ(ReadSettingsFile(folder.Path("none.ini"), 801, 599, Path("/p/")).Bounds.Top, 0);

    const Path path = folder.Path("odd.ini");
    // "$10" is read as hexadecimal, giving 16. Integers are not checked for range, so a height of
    // -7 and a status of 9 come back as they stand. Spaces around the path are dropped.
    WriteBytes(path, "[WINDOW]\r\nTop=abc\r\nleft=$10\r\nWidth=\r\nHeight=-7\r\nStatus=9\r\n"
                     "[data]\r\npath = /d/ \r\n");
    const MirdaSettings odd = ReadSettingsFile(path, 1024, 768, Path("/p/"));
    // The default is centred with the default height, not with the -7 from the file: (768 - 600) /
    // 2 = 84.
    EXPECT_EQ(odd.Bounds.Top, 84);
    EXPECT_EQ(odd.Bounds.Left, 16);
    EXPECT_EQ(odd.Bounds.Width, 800);
    EXPECT_EQ(odd.Bounds.Height, -7);
    EXPECT_EQ(odd.Status, 9);
    EXPECT_EQ(odd.DataFolder.Bytes(), "/d/");
}

TEST(SettingsFile, ReportsAFileItCannotWriteAndKeepsTheOldOne) {
    TempFolder folder;
    WriteBytes(folder.Path("ファイル"), "x"); // a file where the folder should be
    const Path missing = folder.Path("ファイル/mirda.ini");
    try {
        WriteSettings(missing, WindowBounds{}, 2, "");
        FAIL() << "no error";
    } catch (const MirdaError& error) {
        EXPECT_EQ(std::string(error.what()),
                  CoreTexts::Sjis((missing.Bytes() + " に書き込めません").c_str()));
    }
    const Path path = folder.Path("mirda.ini");
    // One comment line of 3000 characters, which an update has to keep, so the new text cannot fit
    // within the 1024 bytes allowed below.
    WriteBytes(path, std::string(3000, ';'));
    {
        ScopedFileSizeLimit limit(1024);
        EXPECT_THROW(WriteSettings(path, WindowBounds{}, 2, ""), MirdaError);
    }
    // Truncating the old file before writing would have lost these bytes; a failed write must
    // leave them whole.
    EXPECT_EQ(ReadBytes(path), std::string(3000, ';'));
}

TEST(SettingsFile, LiesBesideTheProgramWithItsName) {
    EXPECT_EQ(SettingsFilePath(Path("/opt/mirda/mirda")).Bytes(), "/opt/mirda/mirda.ini");
    EXPECT_EQ(SettingsFilePath(Path("/opt/a.b/mirda.exe")).Bytes(), "/opt/a.b/mirda.ini");
    // The dot in the folder "a.b" must not be taken for the start of an extension; only the last
    // part of the path has its extension replaced.
    EXPECT_EQ(SettingsFilePath(Path("/opt/a.b/mirda")).Bytes(), "/opt/a.b/mirda.ini");
    EXPECT_EQ(Path("/home/u/x.csv").Folder().Bytes(), "/home/u/");
    EXPECT_EQ(Path("Mirdatmp.csv").Folder().Bytes(), "");
}

TEST(SettingsFile, CreatesItsMissingFoldersAtTheFirstWrite) {
    TempFolder folder;
    const Path path = folder.Path("設定/.config/mirda/mirda.ini");
    WriteSettings(path, WindowBounds{1, 2, 3, 4}, 0, "/home/u/x.csv");
    // A height of 4 can only have come from the file, since the default is 600.
    EXPECT_EQ(ReadSettingsFile(path, 800, 600, Path("/p/")).Bounds.Height, 4);
}

// A portable program keeps its settings beside itself even when a config folder is known.
TEST(SettingsFile, LiesBesideAPortableProgramElseInTheUsersConfigFolder) {
    struct Case {
        bool Portable;
        const char* ConfigHome;
        const char* Expected;
    };
    const Case cases[] = {
        {true, "/home/u/.config", "/opt/mirda/mirda.ini"},
        {false, "/home/u/.config", "/home/u/.config/mirda/mirda.ini"},
        {false, "", "/opt/mirda/mirda.ini"}, // nowhere else to go
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            SettingsFileLocation(Path("/opt/mirda/mirda"), c.Portable, Path(c.ConfigHome)).Bytes(),
            c.Expected)
            << c.Portable << " " << c.ConfigHome;
    }
}

TEST(SettingsFile, TheRunningProgramsFileFollowsItsTables) {
    TempFolder folder;
    const Path program = folder.Path("mirda");
    // Points the config folder into the test's own folder, so the result does not depend on the
    // user's environment.
    ScopedEnvironment configHome("XDG_CONFIG_HOME", folder.Path("設定").Bytes());
    EXPECT_EQ(ProgramSettingsFile(program), folder.Path("設定/mirda/mirda.ini"));
    // A table file beside the program makes it count as portable. The same call now gives another
    // path, so the answer must not be remembered from the first call.
    WriteBytes(folder.Path("MirdaA.dat"), "T01K\r\n");
    EXPECT_EQ(ProgramSettingsFile(program), folder.Path("mirda.ini"));
}

TEST(IniFile, AddsAMissingKeyBeforeTheBlankLinesThatEndItsSection) {
    IniFile file = IniFile::FromText("[A]\nx=1\n\n\n[B]\ny=2\n");
    // "a" finds [A], and z=3 lands right after x=1 with both blank lines kept behind it. Writing
    // "Y" replaces y=2 in place instead of adding a second key.
    file.Write("a", "z", "3");
    file.Write("B", "Y", "4");
    EXPECT_EQ(file.Lines(), (std::vector<std::string>{"[A]", "x=1", "z=3", "", "", "[B]", "Y=4"}));
    EXPECT_EQ(file.Value("b", "y"), "4");
    EXPECT_EQ(file.Value("A", "missing"), std::nullopt);
    EXPECT_EQ(file.Value("C", "x"), std::nullopt);
}

} // namespace
