#include "HeaderLookup.h"

#include "Cp932.h"
#include "Cp932Scan.h"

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

} // namespace

std::string HeaderValue(const std::vector<std::string>& lines, std::string_view name) {
    for (const std::string& line : lines) {
        const std::optional<size_t> equals = FindEquals(line);
        if (equals && EqualIgnoringLatinCase(std::string_view(line).substr(0, *equals), name)) {
            return line.substr(*equals + 1);
        }
    }
    return {};
}
