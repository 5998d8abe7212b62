/*
 * Converts calendar dates to and from slash-separated text. Parsing moves one shared offset
 * through digit runs and slashes, each helper leaving it just past what it consumed, so the calls
 * must follow the order of the text.
 */
#include "text/DateText.h"

#include <cstdio>

namespace {

// Reads the next run of `minDigits` to `maxDigits` decimal digits at `at`; advances `at`.
std::optional<int> ReadDigits(std::string_view text, size_t& at, size_t minDigits,
                              size_t maxDigits) {
    int value = 0;
    size_t count = 0;
    // Stops after maxDigits even when more digits follow: in "2024/123/01" the month reads as 12,
    // and the slash check then fails on the 3.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && count < maxDigits) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    if (count < minDigits) {
        return std::nullopt;
    }
    return value;
}

bool ReadSlash(std::string_view text, size_t& at) {
    if (at < text.size() && text[at] == '/') {
        ++at;
        return true;
    }
    return false;
}

} // namespace

std::string FormatFileDate(const CalendarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.Year, date.Month, date.Day);
    return text;
}

std::optional<CalendarDate> ParseFileDate(std::string_view text) {
    size_t at = 0;
    const std::optional<int> year = ReadDigits(text, at, 4, 4);
    if (!year || !ReadSlash(text, at)) {
        return std::nullopt;
    }
    const std::optional<int> month = ReadDigits(text, at, 1, 2);
    if (!month || !ReadSlash(text, at)) {
        return std::nullopt;
    }
    const std::optional<int> day = ReadDigits(text, at, 1, 2);
    // Leftover characters, such as a third day digit or a trailing blank, reject the text.
    if (!day || at != text.size()) {
        return std::nullopt;
    }
    const CalendarDate date{*year, *month, *day};
    // Digit counts alone let 2024/13/45 through to here.
    if (!IsValidDate(date)) {
        return std::nullopt;
    }
    return date;
}
