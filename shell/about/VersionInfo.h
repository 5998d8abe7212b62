#pragma once

#include "text/Path.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The version information of one file: the block that VersionBlockLayout.h describes, found in
// the file's ".mirda_version" ELF section, and the queries that TGetVer asks of it.
class VersionInfo {
public:
    using FixedValues = std::array<std::uint32_t, 13>;

    // Reads the block of the ELF file at `path`. Gives an empty VersionInfo (Size 0) when the file
    // cannot be read, is no ELF file, has no version section or the block in it is malformed.
    static VersionInfo ReadFile(const Path& path);

    // Parses a block image (header first). Empty when the header is wrong; string tables that
    // are cut short keep what was whole.
    static VersionInfo ParseBlock(const std::vector<unsigned char>& block);

    // Bytes of the block; 0 when the file has no version information.
    std::size_t Size() const { return blockSize_; }

    // The 13 fixed values (the root block "\"), when the block has them.
    std::optional<FixedValues> QueryRoot() const;

    // The translations ("\VarFileInfo\Translation"): language low 16 bits, code page high 16.
    const std::vector<std::uint32_t>& QueryTranslations() const { return translations_; }

    // The string at a path "\StringFileInfo\<key>\<name>" (key and name compared without regard
    // to case), as UTF-8; nothing when the block has no such string.
    std::optional<std::string> QueryString(const std::string& path) const;

    // One string table: its key ("041103A4") and its name and value pairs.
    struct StringTable {
        std::string Key;
        std::vector<std::pair<std::string, std::string>> Values;
    };

private:
    std::size_t blockSize_ = 0;
    std::optional<FixedValues> fixed_;
    std::vector<std::uint32_t> translations_;
    std::vector<StringTable> tables_;
};
