#pragma once

// A calendar date without time of day. The default is the zero date of the date type the files
// were first written with: 30 December 1899.
struct CalendarDate {
    int Year = 1899;
    int Month = 12;
    int Day = 30;

    bool operator==(const CalendarDate& other) const {
        return Year == other.Year && Month == other.Month && Day == other.Day;
    }
    bool operator!=(const CalendarDate& other) const { return !(*this == other); }
};

// True for a real day of the Gregorian calendar in years 1 to 9999.
bool IsValidDate(const CalendarDate& date);
