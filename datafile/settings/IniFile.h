#pragma once

#include "text/Path.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A settings file in the common INI layout, kept as its lines so that writing a key changes
// that key alone: "[Section]" lines open sections, "Key=Value" lines hold values. Section and
// key names compare without regard to Latin letter case; blanks around names and values are
// ignored; lines starting with ";" are comments. The first matching section and key count.
class IniFile {
public:
    // Parses a whole text (CR LF, CR or LF line ends).
    static IniFile FromText(std::string_view text);

    // Reads the file at `path`; a missing or unreadable file gives a file without any key.
    static IniFile Load(const Path& path);

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // The value read by the defaulting integer rule, `fallback` when missing or not an integer.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;

    // Sets the key: replaces its line where it stands, or adds it at the end of its section, or
    // adds the section with the key at the end of the file.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    const std::vector<std::string>& Lines() const { return lines_; }

    // Writes the lines to `path` atomically, CR LF after each; throws the errors of
    // WriteFileAtomically.
    void Save(const Path& path) const;

private:
    struct Range {
        size_t First; // the section line
        size_t End;   // the next section line, or the end of the file
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<size_t> FindKey(const Range& range, std::string_view key) const;

    std::vector<std::string> lines_;
};
