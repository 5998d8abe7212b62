#pragma once

#include "datafile/format/ExamineeFileContent.h"
#include "datafile/tables/TableChoice.h"
#include "datafile/verify/EntryChecks.h"
#include "datafile/verify/VerificationRecord.h"
#include "text/LineSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The check of a whole data file ("データの点検", mirda-cli check): every examinee's entries
// (EntryChecks.h) against the table that serves it, 受験番号 held twice, empty lines, and, when a
// record of verified examinees exists, the examinees it does not hold.

// What was found for one examinee: where it stands in the file (0-based), its 受験番号 and name
// (CP932) and the findings, in the order of the line's fields.
struct ExamineeCheck {
    int32_t Position = 0;
    std::string Number;
    std::string Name;
    std::vector<CheckFinding> Findings;
};

struct FileCheck {
    int32_t Examinees = 0;                  // lines checked
    std::vector<CheckFinding> FileFindings; // about the file as a whole (its date)
    std::vector<ExamineeCheck> Found;       // the examinees with findings, in file order
    bool HasRecord = false;                 // a record of verified examinees exists
    int32_t Unverified = 0;                 // examinees it does not hold (when it exists)

    bool Clean() const { return FileFindings.empty() && Found.empty(); }
};

// Checks the examinee lines in file order, each examinee against the table an ExamineeScorer
// (tablePath, tableFolders) holds for it, as the whole-class print scores it; `record` when a
// record of verified examinees exists. Throws the table loader's MirdaError.
FileCheck CheckExamineeLines(LineSpan lines, const std::optional<Path>& tablePath,
                             const DataSearch& tableFolders = TableFolders(),
                             const VerificationRecord* record = nullptr);

// A data file read for its check: as ReadExamineeFile reads it, but a 実施日 that is not a date is
// a finding of the file (UnreadableDate) instead of a rejection, and its examinee lines (the
// lines after the first five) are checked all the same. Any other rejection stands.
struct FileForCheck {
    std::optional<FileRejection> Rejection;
    std::vector<std::string> ExamineeLines;
    std::vector<CheckFinding> FileFindings;
};

FileForCheck ReadFileForCheck(const Path& path);
