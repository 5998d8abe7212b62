#include "datafile/import/CsvRows.h"

#include "datafile/import/ImportTexts.h"
#include "text/MirdaError.h"

CsvRowStream::CsvRowStream(ByteSource& source, size_t skip) : source_(source), skip_(skip) {}

void CsvRowStream::EndField(CsvRow& row) {
    row.push_back(std::move(field_));
    field_.clear();
}

// One byte at a time, as the text comes. A quote inside a quoted field waits for the next byte
// (a second quote makes it one quote), and so does a CR (a LF after it belongs to it), so that
// neither depends on where a piece ends.
bool CsvRowStream::ReadOn(CsvRow& row) {
    while (at_ < piece_.size()) {
        const char c = piece_[at_];
        if (state_ == State::AfterCr) {
            state_ = State::Unquoted;
            at_ += c == '\n' ? 1 : 0;
            continue;
        }
        ++at_;
        inRow_ = true;
        if (state_ == State::Quoted) {
            if (c == '"') {
                state_ = State::QuoteInQuoted;
            } else {
                field_ += c;
            }
            continue;
        }
        if (state_ == State::QuoteInQuoted) {
            state_ = c == '"' ? State::Quoted : State::Unquoted;
            if (c == '"') {
                field_ += '"';
                continue;
            }
        }
        if (c == '"' && field_.empty()) {
            state_ = State::Quoted;
        } else if (c == ',') {
            EndField(row);
        } else if (c == '\r' || c == '\n') {
            state_ = c == '\r' ? State::AfterCr : State::Unquoted;
            EndField(row);
            inRow_ = false;
            return true;
        } else {
            field_ += c;
        }
    }
    return false;
}

bool CsvRowStream::Next(CsvRow& row) {
    row.clear();
    for (;;) {
        if (at_ == piece_.size() && !ended_) {
            piece_ = source_.NextPiece();
            at_ = 0;
            ended_ = piece_.empty();
            while (skip_ > 0 && at_ < piece_.size()) {
                --skip_;
                ++at_;
            }
        }
        if (ended_) {
            break;
        }
        if (ReadOn(row)) {
            ++rowNumber_;
            return true;
        }
    }
    if (!inRow_) {
        return false;
    }
    if (state_ == State::Quoted) {
        throw MirdaError(
            ImportTexts::Fill(ImportTexts::UnclosedQuote(), {std::to_string(rowNumber_ + 1)}));
    }
    EndField(row);
    inRow_ = false;
    ++rowNumber_;
    return true;
}

std::vector<CsvRow> SplitCsvRows(std::string_view text) {
    BytesInPieces source(text, text.size());
    CsvRowStream stream(source);
    std::vector<CsvRow> rows;
    CsvRow row;
    while (stream.Next(row)) {
        rows.push_back(std::move(row));
    }
    return rows;
}
