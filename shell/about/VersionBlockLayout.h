#pragma once

#include <cstddef>
#include <cstdint>

// The version block that our programs carry in an ELF section of their own (".mirda_version").
// Every number is an unsigned 32-bit little-endian value:
//
//   "MIRDAVER"         8 bytes that mark the block
//   BlockSize          bytes of the whole block, these 16 header bytes included
//   FixedSize          52 when the 13 fixed values follow, 0 when the block has none
//   fixed values       Signature, StrucVersion, FileVersionMS, FileVersionLS, ProductVersionMS,
//                      ProductVersionLS, FileFlagsMask, FileFlags, FileOS, FileType, FileSubtype,
//                      FileDateMS, FileDateLS
//   TranslationCount   n, then n translations: language in the low 16 bits, code page in the high
//   string tables      each a key such as "041103A4" and its NUL, then pairs of name NUL value NUL
//                      (UTF-8), closed by an empty name; the list of tables ends with an empty key
//
// Bytes after BlockSize (section padding) are not part of the block.
namespace VersionBlockLayout {

inline constexpr char SectionName[] = ".mirda_version";
inline constexpr char Magic[8] = {'M', 'I', 'R', 'D', 'A', 'V', 'E', 'R'};
inline constexpr std::size_t HeaderSize = 16;
inline constexpr std::size_t FixedValueCount = 13;

} // namespace VersionBlockLayout

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The version block images below are laid out for a little-endian machine."
#endif

// The compiled image of a block with one translation; StringBytes is the size of the string
// tables literal. Build the literal with the macros below.
template <std::size_t StringBytes> struct VersionBlockImage {
    char Magic[8];
    std::uint32_t BlockSize;
    std::uint32_t FixedSize;
    std::uint32_t Fixed[VersionBlockLayout::FixedValueCount];
    std::uint32_t TranslationCount;
    std::uint32_t Translation;
    char Strings[StringBytes];
};

// One string value of a table, one table's end, and the end of the list of tables.
#define MIRDA_VERSION_STRING(name, value) name "\0" value "\0"
#define MIRDA_VERSION_TABLE_END "\0"
#define MIRDA_VERSION_TABLES_END "\0"

// Places the block `variable` with the translation, the string tables literal and the 13 fixed
// values (the trailing arguments, Signature first) into the version section of the file built.
#define MIRDA_VERSION_BLOCK(variable, translation, tables, ...)                                    \
    __attribute__((used,                                                                           \
                   section(".mirda_version"))) static const VersionBlockImage<sizeof(tables)>      \
        variable = {{'M', 'I', 'R', 'D', 'A', 'V', 'E', 'R'},                                      \
                    sizeof(VersionBlockImage<sizeof(tables)>),                                     \
                    4 * VersionBlockLayout::FixedValueCount,                                       \
                    {__VA_ARGS__},                                                                 \
                    1,                                                                             \
                    translation,                                                                   \
                    tables}
