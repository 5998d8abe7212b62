/*
 * Builds typed sheet cells and writes a table of them as CSV lines. Each factory stores the
 * finished text beside the typed value, so CsvLinesOf needs only the text and the kind.
 */
#include "datafile/sheets/SheetTable.h"

#include "datafile/sheets/CsvCells.h"
#include "scoring/ClassSummary.h"
#include "text/DateText.h"

#include <cmath>

SheetCell SheetCell::Of(std::string cp932) {
    SheetCell cell;
    cell.Type = Kind::Text;
    cell.Text = std::move(cp932);
    return cell;
}

SheetCell SheetCell::Integer(int64_t value) {
    SheetCell cell;
    cell.Type = Kind::Number;
    cell.Text = std::to_string(value);
    cell.Scaled = value;
    return cell;
}

SheetCell SheetCell::Tenths(int64_t tenths) {
    SheetCell cell;
    cell.Type = Kind::Number;
    cell.Text = TenthsText(tenths);
    cell.Scaled = tenths;
    cell.Decimals = 1;
    return cell;
}

SheetCell SheetCell::Day(const CalendarDate& date) {
    SheetCell cell;
    cell.Type = Kind::Date;
    cell.Text = FormatFileDate(date);
    cell.Date = date;
    return cell;
}

double SheetCell::Value() const {
    // Tenths(125) holds Scaled 125 and Decimals 1, so the value is 125 / 10 = 12.5.
    return static_cast<double>(Scaled) / std::pow(10.0, Decimals);
}

void SheetTable::AddTitleRow(SheetRow row) {
    // The size before the push is the new row's index, so this must come first.
    TitleRows.push_back(Rows.size());
    Rows.push_back(std::move(row));
}

std::vector<std::string> CsvLinesOf(const SheetTable& sheet, TextCells cells) {
    std::vector<std::string> lines;
    lines.reserve(sheet.Rows.size());
    for (const SheetRow& row : sheet.Rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                line.push_back(',');
            }
            // Only text cells are guarded and quoted. A number such as -5 begins with "-" and
            // would otherwise get a "'" in front.
            if (row[c].Type == SheetCell::Kind::Text) {
                AppendCsvText(line, row[c].Text, cells);
            } else {
                line += row[c].Text;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}
