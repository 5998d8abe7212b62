/*
 * Serves rows put back before drawing on the stream, and lowers the row number on each put-back so
 * that numbering still follows the input.
 */
#include "datafile/import/ImportSource.h"

bool ImportSource::Next(CsvRow& row) {
    if (given_ < putBack_.size()) {
        row = std::move(putBack_[given_++]);
        if (given_ == putBack_.size()) {
            putBack_.clear();
            given_ = 0;
        }
    } else if (!rows_.Next(row)) {
        return false;
    }
    ++rowNumber_;
    return true;
}

void ImportSource::PutBack(CsvRow row) {
    putBack_.push_back(std::move(row));
    --rowNumber_;
}
