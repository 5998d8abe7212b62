/*
 * Looks up one header's value in name=value lines, either already split or still one text. Both
 * entry points go through ValueOf, so they agree on what matches, and both stop at the first
 * match.
 */
#include "datafile/format/HeaderLookup.h"

#include "text/Cp932.h"
#include "text/Cp932Scan.h"
#include "text/TextLines.h"

#include <optional>

namespace {

// Position of the first "=" that is a character of its own, if any.
std::optional<size_t> FindEquals(std::string_view line) {
    for (size_t at = 0; at < line.size(); at += Cp932::CharLength(line, at)) {
        if (line[at] == '=') {
            return at;
        }
    }
    return std::nullopt;
}

// The value of `line` when it is header `name`.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view name) {
    const std::optional<size_t> equals = FindEquals(line);
    if (equals && EqualIgnoringLatinCase(line.substr(0, *equals), name)) {
        // Only the first "=" divides, so "A=b=c" gives "b=c"; blanks are kept.
        return line.substr(*equals + 1);
    }
    return std::nullopt;
}

} // namespace

std::string HeaderValue(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        if (const auto value = ValueOf(line, name)) {
            return std::string(*value);
        }
    }
    return {};
}

std::string HeaderValueInText(std::string_view text, std::string_view name) {
    std::string found;
    ForEachTextLine(text, [&found, name](std::string_view line) {
        const auto value = ValueOf(line, name);
        if (value) {
            found = *value;
        }
        // Tests whether a line matched, not whether its value has text: "name=" ends the scan too,
        // with an empty result.
        return !value;
    });
    return found;
}
