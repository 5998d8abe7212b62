/*
 * Checks FormatFileDate and ParseFileDate against fixed texts and against each other. Writing pads
 * the date to four, two and two digits; reading also takes one-digit months and days, and answers
 * nullopt for other shapes and for days the calendar lacks.
 */
#include "text/DateText.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDate, WritesFourTwoTwoDigitsAndReadsBackEveryWrittenDate) {
    // A default CalendarDate is a real date that can be written and read back, not an empty one.
    EXPECT_EQ(FormatFileDate(CalendarDate{}), "1899/12/30");
    EXPECT_EQ(FormatFileDate({2003, 2, 14}), "2003/02/14");
    EXPECT_EQ(FormatFileDate({1, 1, 1}), "0001/01/01");
    for (const CalendarDate& date :
         {CalendarDate{}, CalendarDate{2003, 2, 14}, CalendarDate{2000, 2, 29},
          CalendarDate{1, 1, 1}, CalendarDate{9999, 12, 31}}) {
        EXPECT_EQ(ParseFileDate(FormatFileDate(date)), date) << FormatFileDate(date);
    }
}

TEST(FileDate, AcceptsOneDigitMonthsAndDaysAndNothingElseBeyondTheWrittenForm) {
    EXPECT_EQ(ParseFileDate("2003/2/4"), (CalendarDate{2003, 2, 4}));
    EXPECT_EQ(ParseFileDate("2003/02/4"), (CalendarDate{2003, 2, 4}));
    // Wrong digit counts, blanks, signs, other separators and full-width digits come first or
    // last, impossible dates between. 1900/02/29 fails because a century year is leap only when
    // 400 divides it, as it does 2000.
    for (const char* text : {"",
                             "2003",
                             "2003/02",
                             "2003/02/",
                             "03/02/14",
                             "203/02/14",
                             "20031/02/14",
                             "2003/002/14",
                             "2003/02/014",
                             " 2003/02/14",
                             "2003/02/14 ",
                             "2003-02-14",
                             "2003/02/14/",
                             "2003/+2/14",
                             "2003/13/01",
                             "2003/00/10",
                             "2003/02/29",
                             "1900/02/29",
                             "2003/04/31",
                             "0000/01/01",
                             "2003/02/00",
                             "２００３/02/14"}) {
        EXPECT_EQ(ParseFileDate(text), std::nullopt) << "'" << text << "'";
    }
}

} // namespace
