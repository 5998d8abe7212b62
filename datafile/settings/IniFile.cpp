/*
 * Keeps a settings file as its text lines and interprets them anew at each lookup, so there is no
 * parsed copy to keep in step. Reading goes from FindSection through FindKey to KeyAndValue. Write
 * takes the same way to find its place, then replaces, inserts or appends lines in memory, leaving
 * comments and unknown lines alone. Changes reach the disk only through Save.
 */
#include "datafile/settings/IniFile.h"

#include "datafile/io/AtomicFile.h"
#include "text/Cp932Scan.h"
#include "text/FileRead.h"
#include "text/IntegerText.h"
#include "text/TextLines.h"

namespace {

// The result is a view into `text`, so it must not outlive the line it was cut from.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The name of a section line ("[Name]", blanks allowed around), or nothing.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.size() < 2 || text.front() != '[') {
        return std::nullopt;
    }
    // The first "]" closes the name and the rest of the line is ignored: "[Data] x" names "Data".
    const auto close = text.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return Trimmed(text.substr(1, close - 1));
}

// Splits a key line into its trimmed name and value; nothing for comments and other lines.
std::optional<std::pair<std::string_view, std::string_view>> KeyAndValue(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.front() == ';') {
        return std::nullopt;
    }
    // Only the first "=" splits the line, so a value may hold more of them: "Path=/a=b" gives
    // "Path" and "/a=b".
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return std::make_pair(Trimmed(text.substr(0, equals)), Trimmed(text.substr(equals + 1)));
}

std::string KeyLine(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value);
}

} // namespace

IniFile IniFile::FromText(std::string_view text) {
    IniFile file;
    file.lines_ = SplitTextLines(text);
    return file;
}

IniFile IniFile::Load(const Path& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    return text ? FromText(*text) : IniFile();
}

std::optional<IniFile::Range> IniFile::FindSection(std::string_view section) const {
    for (size_t first = 0; first < lines_.size(); ++first) {
        const auto name = SectionName(lines_[first]);
        if (!name || !EqualIgnoringLatinCase(*name, section)) {
            continue;
        }
        // The end is exclusive. A second section of the same name ends the range too, so its keys
        // are not found.
        size_t end = first + 1;
        while (end < lines_.size() && !SectionName(lines_[end])) {
            ++end;
        }
        return Range{first, end};
    }
    return std::nullopt;
}

std::optional<size_t> IniFile::FindKey(const Range& range, std::string_view key) const {
    for (size_t at = range.First + 1; at < range.End; ++at) {
        const auto entry = KeyAndValue(lines_[at]);
        if (entry && EqualIgnoringLatinCase(entry->first, key)) {
            return at;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const auto range = FindSection(section);
    const auto at = range ? FindKey(*range, key) : std::nullopt;
    if (!at) {
        return std::nullopt;
    }
    // FindKey returns only lines that KeyAndValue could split, so the result needs no test here.
    return std::string(KeyAndValue(lines_[*at])->second);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
    const auto value = Value(section, key);
    return value ? ReadIntegerOr(*value, fallback) : fallback;
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const auto range = FindSection(section);
    if (!range) {
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(KeyLine(key, value));
        return;
    }
    if (const auto at = FindKey(*range, key)) {
        // The whole line is rebuilt: the caller's spelling of the key replaces the stored one, and
        // blanks around "=" go.
        lines_[*at] = KeyLine(key, value);
        return;
    }
    // After the section's last line that is not blank, so blank lines keep separating sections.
    size_t insertAt = range->End;
    // With the section line at 0, a key at 1, a blank line at 2 and End 3, insertAt drops to 2 and
    // the new key lands before the blank. The lower bound keeps it below the section line even
    // when the section holds only blanks.
    while (insertAt > range->First + 1 && Trimmed(lines_[insertAt - 1]).empty()) {
        --insertAt;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), KeyLine(key, value));
}

void IniFile::Save(const Path& path) const {
    WriteLinesAtomically(path, lines_);
}
