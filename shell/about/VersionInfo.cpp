#include "shell/about/VersionInfo.h"

#include "shell/about/VersionBlockLayout.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <elf.h>
#include <fstream>

namespace {

// A version block larger than this is taken for a damaged file rather than read.
constexpr std::uint64_t LargestBlock = 1 << 20;

bool ReadAt(std::ifstream& file, std::uint64_t offset, void* target, std::size_t bytes) {
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(static_cast<char*>(target), static_cast<std::streamsize>(bytes));
    return file.gcount() == static_cast<std::streamsize>(bytes);
}

// The bytes of the section named ".mirda_version", for the 32-bit or 64-bit ELF header types.
template <typename Header, typename SectionHeader>
std::vector<unsigned char> FindVersionSection(std::ifstream& file) {
    Header header;
    if (!ReadAt(file, 0, &header, sizeof header) || header.e_shentsize != sizeof(SectionHeader) ||
        header.e_shstrndx >= header.e_shnum) {
        return {};
    }
    std::vector<SectionHeader> sections(header.e_shnum);
    if (!ReadAt(file, header.e_shoff, sections.data(), sections.size() * sizeof(SectionHeader))) {
        return {};
    }
    const SectionHeader& names = sections[header.e_shstrndx];
    const std::size_t wanted = sizeof VersionBlockLayout::SectionName;
    for (const SectionHeader& section : sections) {
        char name[sizeof VersionBlockLayout::SectionName] = {};
        if (section.sh_type == SHT_NOBITS || section.sh_size > LargestBlock ||
            section.sh_name >= names.sh_size || names.sh_size - section.sh_name < wanted ||
            !ReadAt(file, names.sh_offset + section.sh_name, name, wanted) ||
            std::memcmp(name, VersionBlockLayout::SectionName, wanted) != 0) {
            continue;
        }
        std::vector<unsigned char> bytes(section.sh_size);
        if (ReadAt(file, section.sh_offset, bytes.data(), bytes.size())) {
            return bytes;
        }
    }
    return {};
}

std::vector<unsigned char> ReadVersionSection(const Path& path) {
    std::ifstream file(path.Bytes(), std::ios::binary);
    unsigned char ident[EI_NIDENT] = {};
    if (!file || !ReadAt(file, 0, ident, sizeof ident) ||
        std::memcmp(ident, ELFMAG, SELFMAG) != 0 || ident[EI_DATA] != ELFDATA2LSB) {
        return {};
    }
    if (ident[EI_CLASS] == ELFCLASS64) {
        return FindVersionSection<Elf64_Ehdr, Elf64_Shdr>(file);
    }
    if (ident[EI_CLASS] == ELFCLASS32) {
        return FindVersionSection<Elf32_Ehdr, Elf32_Shdr>(file);
    }
    return {};
}

// Reads the block's fields in order, never past its end.
class BlockReader {
public:
    BlockReader(const std::vector<unsigned char>& block, std::size_t size)
        : Block(block), End(size) {}

    bool Number(std::uint32_t& value) {
        if (End - Position < 4) {
            return false;
        }
        value = 0;
        for (int byte = 3; byte >= 0; --byte) {
            value = (value << 8) | Block[Position + static_cast<std::size_t>(byte)];
        }
        Position += 4;
        return true;
    }

    // A NUL-terminated text; false when the block ends before its NUL.
    bool Text(std::string& value) {
        const auto begin = Block.begin() + static_cast<std::ptrdiff_t>(Position);
        const auto end = Block.begin() + static_cast<std::ptrdiff_t>(End);
        const auto nul = std::find(begin, end, '\0');
        if (nul == end) {
            return false;
        }
        value.assign(begin, nul);
        Position += value.size() + 1;
        return true;
    }

    bool Skip(std::size_t bytes) {
        if (End - Position < bytes) {
            return false;
        }
        Position += bytes;
        return true;
    }

private:
    const std::vector<unsigned char>& Block;
    std::size_t End;
    std::size_t Position = 0;
};

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Splits "\StringFileInfo\<key>\<name>" into key and name.
bool SplitStringPath(const std::string& path, std::string& key, std::string& name) {
    static const std::string prefix = "\\StringFileInfo\\";
    if (path.size() <= prefix.size() || !SameText(path.substr(0, prefix.size()), prefix)) {
        return false;
    }
    const std::size_t separator = path.find('\\', prefix.size());
    if (separator == std::string::npos) {
        return false;
    }
    key = path.substr(prefix.size(), separator - prefix.size());
    name = path.substr(separator + 1);
    return true;
}

std::optional<VersionInfo::FixedValues> ReadFixedValues(BlockReader& reader) {
    VersionInfo::FixedValues values{};
    for (std::uint32_t& value : values) {
        if (!reader.Number(value)) {
            return std::nullopt;
        }
    }
    return values;
}

std::vector<std::uint32_t> ReadTranslations(BlockReader& reader) {
    std::uint32_t count = 0;
    std::vector<std::uint32_t> translations;
    if (!reader.Number(count)) {
        return translations;
    }
    std::uint32_t translation = 0;
    for (std::uint32_t index = 0; index < count && reader.Number(translation); ++index) {
        translations.push_back(translation);
    }
    return translations;
}

// The string tables up to the empty key; a table cut short by the block's end keeps its whole
// pairs.
std::vector<VersionInfo::StringTable> ReadStringTables(BlockReader& reader) {
    std::vector<VersionInfo::StringTable> tables;
    std::string key;
    while (reader.Text(key) && !key.empty()) {
        tables.push_back({key, {}});
        std::string name;
        std::string value;
        while (reader.Text(name) && !name.empty() && reader.Text(value)) {
            tables.back().Values.emplace_back(name, value);
        }
        if (!name.empty()) {
            break;
        }
    }
    return tables;
}

} // namespace

VersionInfo VersionInfo::ReadFile(const Path& path) {
    return ParseBlock(ReadVersionSection(path));
}

VersionInfo VersionInfo::ParseBlock(const std::vector<unsigned char>& block) {
    VersionInfo info;
    std::uint32_t size = 0;
    std::uint32_t fixedSize = 0;
    BlockReader header(block, block.size());
    if (block.size() < VersionBlockLayout::HeaderSize ||
        std::memcmp(block.data(), VersionBlockLayout::Magic, sizeof VersionBlockLayout::Magic) !=
            0 ||
        !header.Skip(sizeof VersionBlockLayout::Magic) || !header.Number(size) ||
        !header.Number(fixedSize) || size < VersionBlockLayout::HeaderSize || size > block.size()) {
        return info;
    }
    info.blockSize_ = size;
    BlockReader reader(block, size);
    reader.Skip(VersionBlockLayout::HeaderSize);
    if (fixedSize == 4 * VersionBlockLayout::FixedValueCount) {
        info.fixed_ = ReadFixedValues(reader);
    } else if (!reader.Skip(fixedSize)) {
        return info;
    }
    info.translations_ = ReadTranslations(reader);
    info.tables_ = ReadStringTables(reader);
    return info;
}

std::optional<VersionInfo::FixedValues> VersionInfo::QueryRoot() const {
    return fixed_;
}

std::optional<std::string> VersionInfo::QueryString(const std::string& path) const {
    std::string key;
    std::string name;
    if (!SplitStringPath(path, key, name)) {
        return std::nullopt;
    }
    for (const StringTable& table : tables_) {
        if (!SameText(table.Key, key)) {
            continue;
        }
        for (const auto& [valueName, value] : table.Values) {
            if (SameText(valueName, name)) {
                return value;
            }
        }
    }
    return std::nullopt;
}
