/*
 * Turns one text into a CSV column. The guard goes on before the quoting, so it ends up inside the
 * quotes, as the first character of the cell: =1,2 becomes "'=1,2".
 */
#include "datafile/sheets/CsvCells.h"

#include <algorithm>

namespace {

void AppendQuotedAsNeeded(std::string& line, std::string_view text) {
    // A search by bytes is enough: the second byte of a CP932 character is 0x40 or above, so it
    // cannot equal one of these four.
    const auto breaksColumns = [](char c) {
        return c == ',' || c == '"' || c == '\r' || c == '\n';
    };
    if (std::none_of(text.begin(), text.end(), breaksColumns)) {
        line += text;
        return;
    }
    line.push_back('"');
    for (const char c : text) {
        if (c == '"') {
            line.push_back('"');
        }
        line.push_back(c);
    }
    line.push_back('"');
}

} // namespace

void AppendCsvText(std::string& line, std::string_view cp932, TextCells cells) {
    // The usual text needs no guard and is appended straight from where it lies.
    if (cells == TextCells::Guarded && NeedsFormulaGuard(cp932)) {
        AppendQuotedAsNeeded(line, GuardedText(cp932, cells));
    } else {
        AppendQuotedAsNeeded(line, cp932);
    }
}

std::string CsvText(std::string_view cp932, TextCells cells) {
    std::string column;
    AppendCsvText(column, cp932, cells);
    return column;
}
