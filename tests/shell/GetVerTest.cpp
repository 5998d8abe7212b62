/*
 * Checks reading a program's version block through TGetVer: SetFileName loads the file, and the
 * properties then answer from what was read. The test program carries a block of its own, and
 * prepared files, whose paths come in as macros, supply another translation, a missing block and a
 * block lacking parts. Values outlive a later file that supplies none, so several tests load the
 * own block first and compare property snapshots before and after. Setting the name already held
 * does not read the file again.
 */
#include "shell/about/GetVer.h"
#include "text/Cp932.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The /proc link leads to the running executable on Linux; read_symlink throws if it cannot be
// read.
std::string OwnProgram() {
    return fs::read_symlink("/proc/self/exe").string();
}

// Every property but the file name, so that a test can tell whether anything changed.
auto Properties(const TGetVer& v) {
    // make_tuple copies the values, so a snapshot stays as it was when the object loads another
    // file.
    return std::make_tuple(v.Signature(), v.StrucVersion(), v.FileVersionMS(), v.FileVersionLS(),
                           v.ProductVersionMS(), v.ProductVersionLS(), v.FileFlagsMask(),
                           v.FileFlags(), v.FileOS(), v.FileType(), v.FileSubtype(), v.FileDateMS(),
                           v.FileDateLS(), v.CompanyName(), v.FileDescription(), v.FileVersion(),
                           v.InternalName(), v.LegalCopyright(), v.OriginalFilename(),
                           v.ProductName(), v.ProductVersion());
}

class TempFolder : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep the folders of tests running in parallel apart.
        Folder = fs::temp_directory_path() /
                 ("getver-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    fs::path Folder;
};

TEST(GetVer, ReadsTheProgramsOwnBlock) {
    TGetVer version;
    version.SetFileName(Path(OwnProgram()));

    EXPECT_EQ(version.Signature(), 0xFEEF04BDu);
    EXPECT_EQ(version.StrucVersion(), 0x00010000u);
    EXPECT_EQ(version.FileVersionMS(), 0x00010000u);
    EXPECT_EQ(version.FileVersionLS(), 0x00010003u);
    EXPECT_EQ(version.ProductVersionMS(), 0x00010000u);
    EXPECT_EQ(version.ProductVersionLS(), 0x00010003u);
    EXPECT_EQ(version.FileFlagsMask(), 0x3Fu);
    EXPECT_EQ(version.FileFlags(), 0u);
    EXPECT_EQ(version.FileOS(), 4u);
    EXPECT_EQ(version.FileType(), 1u);
    EXPECT_EQ(version.FileSubtype(), 0u);
    EXPECT_EQ(version.FileDateMS(), 0u);
    EXPECT_EQ(version.FileDateLS(), 0u);
    // The four module numbers are the 16-bit halves of the file version: 0x00010000 gives 1 and 0,
    // 0x00010003 gives 1 and 3, matching the text 1.0.1.3.
    EXPECT_EQ(version.ModuleMajer(), 1);
    EXPECT_EQ(version.ModuleMiner(), 0);
    EXPECT_EQ(version.ModuleReleace(), 1);
    EXPECT_EQ(version.ModuleBuild(), 3);

    EXPECT_EQ(version.FileVersion(), "1.0.1.3");
    EXPECT_EQ(version.ProductVersion(), "1.0.1");
    EXPECT_EQ(version.ProductName(), Cp932::FromUtf8("ミルダくん！"));
    EXPECT_EQ(version.OriginalFilename(), "mirda.exe");
    EXPECT_EQ(version.CompanyName(), "");
    EXPECT_EQ(version.FileDescription(), "");
    EXPECT_EQ(version.InternalName(), "");
    // The wording is left open; the string must be there, so neither empty nor the mark for a
    // missing one.
    EXPECT_FALSE(version.LegalCopyright().empty());
    EXPECT_NE(version.LegalCopyright(), "UnKnown");
}

TEST(GetVer, StartsWithZerosAndEmptyTexts) {
    const TGetVer version;
    // Two fresh objects must agree, which an uninitialised field could break.
    EXPECT_EQ(Properties(version), Properties(TGetVer()));
    EXPECT_EQ(version.Signature(), 0u);
    EXPECT_EQ(version.ProductName(), "");
    EXPECT_EQ(version.ModuleBuild(), 0);
}

TEST(GetVer, LooksUpTheFirstTranslationAndMarksAMissingString) {
    TGetVer version;
    version.SetFileName(Path(OTHER_TRANSLATION_FILE));

    // This string is missing under the block's translation and reads as UnKnown, unlike the own
    // block's InternalName, which reads as empty.
    EXPECT_EQ(version.InternalName(), "UnKnown");
    EXPECT_EQ(version.CompanyName(), "Other Works");
    EXPECT_EQ(version.FileDescription(), "other tool");
    EXPECT_EQ(version.FileVersion(), "2.5.0.7");
    EXPECT_EQ(version.LegalCopyright(), "(c) Other Works");
    EXPECT_EQ(version.OriginalFilename(), "other.exe");
    EXPECT_EQ(version.ProductName(), Cp932::FromUtf8("その他"));
    EXPECT_EQ(version.ProductVersion(), "2.5");
    EXPECT_EQ(version.ModuleMajer(), 2);
    EXPECT_EQ(version.ModuleMiner(), 5);
    EXPECT_EQ(version.ModuleReleace(), 0);
    EXPECT_EQ(version.ModuleBuild(), 7);
    EXPECT_EQ(version.FileOS(), 0x40004u);
    EXPECT_EQ(version.FileDateLS(), 0x22u);
}

TEST_F(TempFolder, FileWithoutVersionInformationChangesNothing) {
    const fs::path text = Folder / "plain.txt";
    std::ofstream(text) << "no version here\n";
    const std::string withoutBlock[] = {NO_BLOCK_FILE, text.string(),
                                        (Folder / "missing.exe").string()};
    for (const std::string& file : withoutBlock) {
        TGetVer version;
        // Loading a real block first gives values that a failed read could wipe; starting from
        // zeros would hide a reset.
        version.SetFileName(Path(OwnProgram()));
        const auto before = Properties(version);
        version.SetFileName(Path(file));
        EXPECT_EQ(version.FileName().Bytes(), file);
        EXPECT_EQ(Properties(version), before) << file;
    }
}

// Strings keep their earlier values here instead of becoming UnKnown, since without a translation
// there is nothing to look them up by.
TEST(GetVer, BlockWithoutFixedPartOrTranslationKeepsThoseValues) {
    TGetVer version;
    version.SetFileName(Path(OwnProgram()));
    const auto before = Properties(version);
    version.SetFileName(Path(NO_TRANSLATION_FILE));
    EXPECT_EQ(Properties(version), before);
}

TEST_F(TempFolder, WritingTheSameNameAgainReadsNothing) {
    const fs::path copy = Folder / "program";
    fs::copy_file(OwnProgram(), copy);
    TGetVer version;
    version.SetFileName(Path(copy.string()));
    ASSERT_EQ(version.InternalName(), "");

    // Another block under the same name is not read until another name came between.
    fs::copy_file(OTHER_TRANSLATION_FILE, copy, fs::copy_options::overwrite_existing);
    version.SetFileName(Path(copy.string()));
    EXPECT_EQ(version.InternalName(), "");
    EXPECT_EQ(version.FileVersion(), "1.0.1.3");

    // The file without a block alters only the name held, so the new values below can come only
    // from reading the copy again.
    version.SetFileName(Path(NO_BLOCK_FILE));
    version.SetFileName(Path(copy.string()));
    EXPECT_EQ(version.InternalName(), "UnKnown");
    EXPECT_EQ(version.FileVersion(), "2.5.0.7");
}

TEST(GetVer, EmptyFileNameReadsNothing) {
    TGetVer version;
    version.SetFileName(Path(OwnProgram()));
    const auto before = Properties(version);
    version.SetFileName(Path());
    // The empty name is stored, yet it clears none of the values.
    EXPECT_EQ(version.FileName().Bytes(), "");
    EXPECT_EQ(Properties(version), before);
}

} // namespace
