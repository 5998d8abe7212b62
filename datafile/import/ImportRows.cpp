/*
 * Checks and converts spreadsheet cells on their way into examinee lines. FieldAsCp932 passes
 * CP932 input through and converts UTF-8; when that fails, the text is searched again, character
 * by character, for the one to name. The line break and trimming helpers expect text that is
 * already converted.
 */
#include "datafile/import/ImportRows.h"

#include "text/Cp932.h"

#include <algorithm>
#include <cstdio>

namespace {

size_t Utf8Length(unsigned char lead) {
    return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The code point of a well-formed UTF-8 sequence.
unsigned long CodePoint(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) {
        return lead;
    }
    // A longer sequence leaves fewer value bits in its lead byte: 0x7F >> 3 is 0x0F for three
    // bytes. E2 82 AC thus gives 2, then 0x82, then 0x20AC.
    unsigned long value = lead & (0x7Fu >> sequence.size());
    for (size_t i = 1; i < sequence.size(); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3Fu);
    }
    return value;
}

// "U+XXXX" of the first character of valid UTF-8 text that CP932 cannot hold.
std::string FirstMissingCharacter(std::string_view utf8) {
    for (size_t at = 0; at < utf8.size();) {
        // Clamped so that a sequence cut short at the end cannot carry `at` past the text.
        const size_t length =
            std::min(Utf8Length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        const std::string_view sequence = utf8.substr(at, length);
        if (!Cp932::FromUtf8Exact(sequence)) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04lX", CodePoint(sequence));
            return name;
        }
        at += length;
    }
    return "?";
}

bool IsFullWidthSpaceAt(std::string_view text, size_t at) {
    // At the last byte, compare sees one byte only and reports a difference.
    return text.compare(at, 2, "\x81\x40") == 0;
}

} // namespace

std::optional<std::string> FieldAsCp932(SourceEncoding encoding, const std::string& field,
                                        std::string& missing) {
    if (encoding == SourceEncoding::Cp932) {
        return field;
    }
    std::optional<std::string> converted = Cp932::FromUtf8Exact(field);
    if (!converted) {
        missing = FirstMissingCharacter(field);
    }
    return converted;
}

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// A row with no fields at all counts as blank too.
bool IsBlankRow(const CsvRow& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const std::string& field) { return field.empty(); });
}

std::string TrimBlanks(std::string_view cp932) {
    size_t first = 0;
    // Zero also means that only blanks were seen, as a real end is at least 1. " A B " gives first
    // 1 and end 4, hence "A B".
    size_t end = 0; // just after the last character that is not a blank
    for (size_t at = 0; at < cp932.size();) {
        const size_t length = Cp932::CharLength(cp932, at);
        const bool blank = cp932[at] == ' ' || cp932[at] == '\t' || IsFullWidthSpaceAt(cp932, at);
        if (!blank) {
            if (end == 0) {
                first = at;
            }
            end = at + length;
        }
        at += length;
    }
    return end == 0 ? std::string() : std::string(cp932.substr(first, end - first));
}
