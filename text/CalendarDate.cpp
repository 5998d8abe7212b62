/*
 * Checks a date against the Gregorian month lengths; the month is checked first because it indexes
 * the table.
 */
#include "text/CalendarDate.h"

bool IsValidDate(const CalendarDate& date) {
    if (date.Year < 1 || date.Year > 9999 || date.Month < 1 || date.Month > 12 || date.Day < 1) {
        return false;
    }
    static const int daysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 is no leap year, but 2000 is.
    const bool leap = (date.Year % 4 == 0 && date.Year % 100 != 0) || date.Year % 400 == 0;
    const int days = daysInMonth[date.Month - 1] + (date.Month == 2 && leap ? 1 : 0);
    return date.Day <= days;
}
