#pragma once

#include <string>
#include <string_view>
#include <vector>

using CsvRow = std::vector<std::string>;

// Splits a comma-separated text as spreadsheets write it into rows of fields: CR LF, a lone CR
// and a lone LF end a row; a field that opens with a double quote runs to the next lone double
// quote, may hold commas and line ends, and reads "" as one double quote (text after its closing
// quote up to the next comma stays part of the field). Blanks are kept as they stand. An empty
// line is a row of one empty field; a line end after the last row adds no row. Works on CP932
// and UTF-8 alike, whose multi-byte characters hold no comma, quote, CR or LF byte. A quoted
// field that never closes throws MirdaError naming the row where it opened ("5 行目の引用符
// (\") が閉じていません").
std::vector<CsvRow> SplitCsvRows(std::string_view text);
