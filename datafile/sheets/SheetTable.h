#pragma once

#include "datafile/sheets/FormulaGuard.h"
#include "text/CalendarDate.h"

#include <cstdint>
#include <string>
#include <vector>

// One cell of a table made for spreadsheets: empty, a text (CP932), a number, or a date.
struct SheetCell {
    enum class Kind { Empty, Text, Number, Date };
    Kind Type = Kind::Empty;
    std::string Text;   // the text; for a number, its decimal text ("12", "-0.5")
    int64_t Scaled = 0; // a number times 10^Decimals
    int Decimals = 0;   // a number's places after the point
    CalendarDate Date;  // a date

    static SheetCell Of(std::string cp932);
    static SheetCell Integer(int64_t value);
    static SheetCell Tenths(int64_t tenths); // shown with one decimal place
    static SheetCell Day(const CalendarDate& date);

    // The number's value.
    double Value() const;
};

using SheetRow = std::vector<SheetCell>;

// A sheet of rows, as one CSV file or one worksheet of a workbook. The rows listed in
// TitleRows are column titles (bold in a workbook); the first FrozenRows rows stay in view
// when the rest scrolls.
struct SheetTable {
    std::string Name; // the worksheet's name, CP932
    std::vector<SheetRow> Rows;
    std::vector<size_t> TitleRows;
    size_t FrozenRows = 0;

    // Appends a row of column titles.
    void AddTitleRow(SheetRow row);
};

// The sheet as CSV lines (CP932, without line ends): texts as AppendCsvText writes them with
// `cells`, numbers as their decimal text, dates as "yyyy/mm/dd". Pure.
std::vector<std::string> CsvLinesOf(const SheetTable& sheet, TextCells cells);
