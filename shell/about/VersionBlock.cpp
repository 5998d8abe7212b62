// The program's own version block, read back at run time by the about box (TGetVer).
// The version numbers come from the build (the project's version).
#include "shell/about/VersionBlockLayout.h"

#if !defined(MIRDA_VERSION_MAJOR) || !defined(MIRDA_VERSION_MINOR) ||                              \
    !defined(MIRDA_VERSION_RELEASE) || !defined(MIRDA_VERSION_BUILD)
#error "Build this file through the CMake target mirda_version_block, which passes the version."
#endif

#define MIRDA_TEXT(x) #x
#define MIRDA_NUMBER_TEXT(x) MIRDA_TEXT(x)
#define MIRDA_PRODUCT_VERSION_TEXT                                                                 \
    MIRDA_NUMBER_TEXT(MIRDA_VERSION_MAJOR)                                                         \
    "." MIRDA_NUMBER_TEXT(MIRDA_VERSION_MINOR) "." MIRDA_NUMBER_TEXT(MIRDA_VERSION_RELEASE)
#define MIRDA_FILE_VERSION_TEXT                                                                    \
    MIRDA_PRODUCT_VERSION_TEXT "." MIRDA_NUMBER_TEXT(MIRDA_VERSION_BUILD)

namespace {

constexpr std::uint32_t VersionHigh = (MIRDA_VERSION_MAJOR << 16) | MIRDA_VERSION_MINOR;
constexpr std::uint32_t VersionLow = (MIRDA_VERSION_RELEASE << 16) | MIRDA_VERSION_BUILD;

// Japanese (0x0411) with code page 932 (0x03A4): the table key "041103A4".
constexpr std::uint32_t JapaneseCp932 = (0x03A4u << 16) | 0x0411u;

// clang-format off
MIRDA_VERSION_BLOCK(ProgramVersionBlock, JapaneseCp932,
    "041103A4\0"
    MIRDA_VERSION_STRING("Comments", "職業適性検査　採点／評定支援")
    MIRDA_VERSION_STRING("CompanyName", "")
    MIRDA_VERSION_STRING("FileDescription", "")
    MIRDA_VERSION_STRING("FileVersion", MIRDA_FILE_VERSION_TEXT)
    MIRDA_VERSION_STRING("InternalName", "")
    MIRDA_VERSION_STRING("LegalCopyright", "© ミルダくん！ 開発チーム")
    MIRDA_VERSION_STRING("LegalTrademarks", "ミルダくん！")
    MIRDA_VERSION_STRING("OriginalFilename", "mirda.exe")
    MIRDA_VERSION_STRING("ProductName", "ミルダくん！")
    MIRDA_VERSION_STRING("ProductVersion", MIRDA_PRODUCT_VERSION_TEXT)
    MIRDA_VERSION_TABLE_END
    MIRDA_VERSION_TABLES_END,
    0xFEEF04BDu,   // Signature
    0x00010000u,   // StrucVersion
    VersionHigh,   // FileVersionMS
    VersionLow,    // FileVersionLS
    VersionHigh,   // ProductVersionMS
    VersionLow,    // ProductVersionLS
    0x3Fu,         // FileFlagsMask
    0u,            // FileFlags
    4u,            // FileOS: 32-bit Windows
    1u,            // FileType: application
    0u,            // FileSubtype
    0u,            // FileDateMS
    0u);           // FileDateLS
// clang-format on

} // namespace
