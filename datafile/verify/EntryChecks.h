#pragma once

#include "datafile/format/ExamineeLine.h"
#include "scoring/ConversionTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The checks of one examinee's entries: raw scores against the raw scores the loaded table lists,
// the age against the rule that chooses the table, and what is missing. The window runs them as
// a field is left (they warn; nothing is refused or changed); the file check runs them for
// every examinee.

// What a finding is about; its key names it in mirda-cli's JSON (CheckKindKey).
enum class CheckKind {
    RawNotNumber,    // a raw score that is not plain digits
    RawOutOfRange,   // beyond the raw scores the table lists
    RawUnlisted,     // within them, but the table does not list it
    RawMissing,      // empty while others are not
    NotScored,       // no raw score at all
    AgeMissing,      // empty
    AgeNotNumber,    // not plain digits
    AgeImplausible,  // outside PlausibleAges
    TableMismatch,   // 換算表 not the one the age chooses
    EmptyNumber,     // 受験番号 empty
    DuplicateNumber, // 受験番号 also held by another examinee of the file
    EmptyLine,       // a line with no field at all
    Unverified,      // a record of verified examinees exists, and this one is not in it
    UnreadableDate,  // the file's 実施日 (a finding of the file, not of an examinee)
};

// "raw_not_number", "raw_out_of_range", ... (ASCII).
const char* CheckKindKey(CheckKind kind);

// One thing found: its kind, the fields of the examinee line it concerns (none: the examinee as
// a whole), the value found (CP932, may be empty) and the sentence that says it (CP932).
struct CheckFinding {
    CheckKind Kind = CheckKind::RawNotNumber;
    std::vector<int> Fields;
    std::string Value;
    std::string Message;
};

// The ages the battery is given at: from the first year of junior high school on.
struct AgeRange {
    int32_t Lowest;
    int32_t Highest;
};
constexpr AgeRange PlausibleAges{12, 99};

// The raw entries of one examinee, RawEntry 0 to 18, as texts (CP932).
using RawEntryTexts = std::array<std::string_view, RawEntryCount>;

// The raw score of test `test` (0 to 14) against `table`. An entry that is not plain digits is
// named (each trial of 器1 and 器2 on its own); the raw score, or the trials' sum, is then held
// against the raw scores the table lists. Empty entries are not judged here (an empty trial counts
// 0 in the sum). No finding: nothing to say.
std::vector<CheckFinding> CheckTestEntries(const ConversionTable& table, int test,
                                           const RawEntryTexts& entries);

// The age against PlausibleAges and against the table it chooses (TableItemForAge), given the
// 換算表 item chosen: at most one finding, the first of missing, not a number, implausible,
// mismatch.
std::vector<CheckFinding> CheckAge(std::string_view age, int tableItem);

// Every check of one examinee by itself: raw scores (CheckTestEntries for each test, then the
// missing ones, or NotScored when none is there), age, and an empty 受験番号. Findings in the
// order of the line's fields.
std::vector<CheckFinding> CheckExamineeEntries(const ExamineeRecord& examinee,
                                               const ConversionTable& table);
