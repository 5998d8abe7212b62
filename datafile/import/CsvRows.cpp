#include "datafile/import/CsvRows.h"

#include "datafile/import/ImportTexts.h"
#include "text/MirdaError.h"

namespace {

// Reads row `rowNumber` (1-based) from `at`; leaves `at` after the row's line end. A quoted
// field that is never closed would swallow every row after it, so it stops the import.
CsvRow ReadRow(std::string_view text, size_t& at, size_t rowNumber) {
    CsvRow row;
    std::string field;
    bool quoted = false;
    while (at < text.size()) {
        const char c = text[at++];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (at < text.size() && text[at] == '"') {
                field += '"';
                ++at;
            } else {
                quoted = false;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && at < text.size() && text[at] == '\n') {
                ++at;
            }
            break;
        } else {
            field += c;
        }
    }
    if (quoted) {
        throw MirdaError(
            ImportTexts::Fill(ImportTexts::UnclosedQuote(), {std::to_string(rowNumber)}));
    }
    row.push_back(std::move(field));
    return row;
}

} // namespace

std::vector<CsvRow> SplitCsvRows(std::string_view text) {
    std::vector<CsvRow> rows;
    size_t at = 0;
    while (at < text.size()) {
        rows.push_back(ReadRow(text, at, rows.size() + 1));
    }
    return rows;
}
