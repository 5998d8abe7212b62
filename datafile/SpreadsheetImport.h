#pragma once

#include "CalendarDate.h"
#include "ExamineeFile.h"
#include "SourceEncoding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Importing a comma-separated file from a spreadsheet into examinee data: either a data file
// that a spreadsheet opened and saved back (header lines quoted and padded, fields requoted), or
// a class roster whose first row holds column titles. Texts of the result are CP932.

enum class ImportKind { SavedDataFile, Roster };

// Header values for the new file. A roster's file takes Date (else Today), Group and Scorer;
// a saved data file keeps its own header values except those given here.
struct ImportOptions {
    CalendarDate Today;
    std::optional<CalendarDate> Date;
    std::optional<std::string> Group;  // CP932
    std::optional<std::string> Scorer; // CP932
};

// A row of the input that gave no examinee: its row number (1 = the first line) and why.
struct LeftOutRow {
    int Row = 0;
    std::string Reason;
};

struct ImportResult {
    ImportKind Kind = ImportKind::Roster;
    SourceEncoding Encoding = SourceEncoding::Utf8;
    ExamineeFileContent Content;             // the file to write, one line per imported row
    std::vector<std::string> ColumnsUsed;    // titles of the columns taken, in field order
    std::vector<std::string> ColumnsIgnored; // titles of the roster's columns left aside
    std::vector<LeftOutRow> LeftOut;
    std::vector<std::string> Notes; // what was filled in or looked odd, row by row
};

// Imports the bytes of a file. Throws MirdaError (CP932 message) when nothing can be made of it:
// an encoding that is neither UTF-8 nor CP932, an empty file, a saved data file whose header is
// short or whose DataVar or 実施日 is not valid, a roster without a 受験番号 or 氏名 column, a
// character that CP932 cannot hold in a header line. Rows that cannot be imported are left out
// and listed, never changed.
ImportResult ImportSpreadsheet(std::string_view bytes, const ImportOptions& options);

// What was recognised and imported, one CP932 line each: kind, encoding, examinees, columns
// used and ignored, rows left out and why, notes. Pure.
std::vector<std::string> ImportSummaryLines(const ImportResult& result);
