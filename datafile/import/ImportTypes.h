#pragma once

#include "datafile/format/ExamineeFileContent.h"
#include "datafile/import/SourceEncoding.h"
#include "text/CalendarDate.h"

#include <optional>
#include <string>
#include <vector>

// What an import takes and gives, shared by both kinds of import and the whole. Texts of the
// result are CP932.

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
    size_t Imported = 0;                     // examinee lines made
    std::vector<LeftOutRow> LeftOut;
    std::vector<std::string> Notes; // what was filled in or looked odd, row by row
};
