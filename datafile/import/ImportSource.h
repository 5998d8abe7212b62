#pragma once

#include "datafile/import/CsvRows.h"
#include "datafile/import/SourceEncoding.h"

#include <functional>
#include <string>
#include <vector>

// Takes each examinee line an import makes, in order.
using ExamineeLineSink = std::function<void(std::string&& line)>;

// The rows of the input one at a time, the first one included, how its bytes were read, and
// where the examinee lines made of them go.
class ImportSource {
public:
    ImportSource(SourceEncoding encoding, CsvRowStream& rows, ExamineeLineSink takeLine)
        : Encoding(encoding), rows_(rows), takeLine_(std::move(takeLine)) {}

    const SourceEncoding Encoding;

    // The next row (those put back first); false at the end.
    bool Next(CsvRow& row);
    // Puts back a row that was read ahead; Next gives it again, in the order put back.
    void PutBack(CsvRow row);
    // The number of the row Next gave last (1 = the first).
    int RowNumber() const { return rowNumber_; }

    void TakeLine(std::string&& line) { takeLine_(std::move(line)); }

private:
    CsvRowStream& rows_;
    ExamineeLineSink takeLine_;
    std::vector<CsvRow> putBack_;
    size_t given_ = 0; // of putBack_
    int rowNumber_ = 0;
};
