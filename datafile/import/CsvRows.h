#pragma once

#include "text/ByteSource.h"

#include <cstddef>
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

// The same splitting over bytes that come a piece at a time, a row at a time: a row, a field, a
// CR LF or a doubled quote may lie across pieces. Holds one piece and one row, never the whole.
class CsvRowStream {
public:
    // Reads from the source's current place; `skip` bytes (a byte-order mark) are passed over.
    explicit CsvRowStream(ByteSource& source, size_t skip = 0);

    // The next row into `row`; false at the end. Throws MirdaError for a quoted field that
    // never closes, as SplitCsvRows does.
    bool Next(CsvRow& row);

    // The number of the row Next gave last (1 = the first).
    size_t RowNumber() const { return rowNumber_; }

private:
    enum class State { Unquoted, Quoted, QuoteInQuoted, AfterCr };

    // Reads on from the piece; true when a row ended in it.
    bool ReadOn(CsvRow& row);
    void EndField(CsvRow& row);

    ByteSource& source_;
    size_t skip_;
    std::string_view piece_;
    size_t at_ = 0;
    bool ended_ = false;
    State state_ = State::Unquoted;
    bool inRow_ = false; // a byte of the row being read has been taken
    std::string field_;
    size_t rowNumber_ = 0;
};
