#pragma once

#include "text/CalendarDate.h"

#include <optional>
#include <string>
#include <string_view>

// The date as written in an examinee file: "yyyy/mm/dd" with zero-padded four-digit year and
// two-digit month and day.
std::string FormatFileDate(const CalendarDate& date);

// Reads a date of the examinee file: year, month and day as decimal digits separated by "/"
// (a year of exactly four digits, a month and a day of one or two digits), forming a valid
// calendar date. Returns nothing for any other text.
std::optional<CalendarDate> ParseFileDate(std::string_view text);
