/*
 * Builds a version block byte by byte and checks what VersionInfo returns for it: whole, damaged,
 * and cut short. SampleBlock is the common input; the damage cases alter or shorten copies of it
 * and correct the size byte where the cut itself is under test. The last test goes through
 * ReadFile instead, using shortened copies of the running test program.
 */
#include "shell/about/VersionInfo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

namespace {

using Bytes = std::vector<unsigned char>;

// Puts the lowest byte first: 0x03A40411 becomes 11 04 A4 03.
void AddNumber(Bytes& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}

void AddText(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

// A block with fixed values 1..13, one translation 0x03A40411 and one table of two strings.
Bytes SampleBlock() {
    Bytes block = {'M', 'I', 'R', 'D', 'A', 'V', 'E', 'R'};
    AddNumber(block, 0); // size, set below
    // The fixed values take 52 bytes, 13 numbers of 4 bytes each, so this must change together
    // with the loop below.
    AddNumber(block, 52);
    for (std::uint32_t value = 1; value <= 13; ++value) {
        AddNumber(block, value);
    }
    AddNumber(block, 1);
    AddNumber(block, 0x03A40411);
    // The table key is the translation's low half followed by its high half: 0x03A40411 gives 0411
    // then 03A4.
    for (const char* text : {"041103A4", "ProductName", "Mirda", "FileVersion", "1.0.1.3", ""}) {
        AddText(block, text);
    }
    AddText(block, "");
    // Only the lowest size byte is written, so the block must stay shorter than 256 bytes.
    block[8] = static_cast<unsigned char>(block.size());
    return block;
}

TEST(VersionInfo, AnswersQueriesOnAWholeBlock) {
    const VersionInfo info = VersionInfo::ParseBlock(SampleBlock());
    EXPECT_EQ(info.Size(), SampleBlock().size());
    // Stops the test here if there is no root, because the next lines dereference it.
    ASSERT_TRUE(info.QueryRoot());
    EXPECT_EQ(info.QueryRoot()->front(), 1u);
    EXPECT_EQ(info.QueryRoot()->back(), 13u);
    EXPECT_EQ(info.QueryTranslations(), std::vector<std::uint32_t>{0x03A40411});
    // The key is asked for in lower case though the block stores 041103A4, so the lookup must
    // ignore case.
    EXPECT_EQ(info.QueryString("\\StringFileInfo\\041103a4\\ProductName"), "Mirda");
    EXPECT_EQ(info.QueryString("\\StringFileInfo\\041103A4\\FileVersion"), "1.0.1.3");
    EXPECT_EQ(info.QueryString("\\StringFileInfo\\041103a4\\CompanyName"), std::nullopt);
    EXPECT_EQ(info.QueryString("\\StringFileInfo\\040904b0\\ProductName"), std::nullopt);
    EXPECT_EQ(info.QueryString("\\VarFileInfo\\041103a4\\ProductName"), std::nullopt);
}

TEST(VersionInfo, DamagedBlocksGiveWhatIsWholeAndNeverReadPastTheEnd) {
    const Bytes whole = SampleBlock();
    const Bytes badMagic = [&] {
        Bytes block = whole;
        block[0] = 'X';
        return block;
    }();
    const Bytes cutHeader(whole.begin(), whole.begin() + 12);
    const Bytes claimsMore = [&] {
        Bytes block = whole;
        block[8] = static_cast<unsigned char>(block.size() + 1);
        return block;
    }();
    for (const Bytes& block : {Bytes{}, badMagic, cutHeader, claimsMore}) {
        EXPECT_EQ(VersionInfo::ParseBlock(block).Size(), 0u);
    }

    // Cut inside the value "1.0.1.3": the pair before it stays, the fixed values too.
    Bytes cutInValue(whole.begin(), whole.end() - 5);
    // Without a matching size the block would be rejected whole, like claimsMore, and the cut
    // value would go untested.
    cutInValue[8] = static_cast<unsigned char>(cutInValue.size());
    const VersionInfo partial = VersionInfo::ParseBlock(cutInValue);
    EXPECT_EQ(partial.QueryString("\\StringFileInfo\\041103a4\\ProductName"), "Mirda");
    EXPECT_EQ(partial.QueryString("\\StringFileInfo\\041103a4\\FileVersion"), std::nullopt);
    EXPECT_TRUE(partial.QueryRoot());

    // Cut inside the fixed values: no root, no translation.
    Bytes cutInFixed(whole.begin(), whole.begin() + 40);
    // The fixed values start at byte 16, so 40 bytes hold only six of the 13.
    cutInFixed[8] = 40;
    const VersionInfo noRoot = VersionInfo::ParseBlock(cutInFixed);
    EXPECT_EQ(noRoot.Size(), 40u);
    EXPECT_FALSE(noRoot.QueryRoot());
    EXPECT_TRUE(noRoot.QueryTranslations().empty());
}

TEST(VersionInfo, TruncatedProgramFileHasNoVersionInformation) {
    namespace fs = std::filesystem;
    const fs::path program = fs::read_symlink("/proc/self/exe");
    // The test program must itself carry version information, or the empty results below would
    // prove nothing.
    ASSERT_GT(VersionInfo::ReadFile(Path(program.string())).Size(), 0u);

    const fs::path cut =
        fs::temp_directory_path() / ("versioninfo-truncated-" + std::to_string(getpid()));
    std::ifstream source(program, std::ios::binary);
    const Bytes head(std::istreambuf_iterator<char>(source), {});
    for (const std::size_t size : {std::size_t{4}, std::size_t{64}, head.size() / 2}) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before ReadFile opens it.
        std::ofstream(cut, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(size));
        EXPECT_EQ(VersionInfo::ReadFile(Path(cut.string())).Size(), 0u) << size;
    }
    fs::remove(cut);
}

} // namespace
