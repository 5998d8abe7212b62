#pragma once

#include "datafile/format/ExamineeLine.h"
#include "datafile/tables/TableChoice.h"
#include "scoring/ClassSummary.h"

#include <optional>
#include <string>
#include <vector>

// True when the record holds no examinee at all: no number, no name and no raw score.
bool IsEmptyExaminee(const ExamineeRecord& examinee);

// True when the record holds no raw score at all: an examinee not yet scored.
bool IsNotScored(const ExamineeRecord& examinee);

// The summary of the examinee lines of a data file. Every line is scored in file order by an
// ExamineeScorer(tablePath, tableFolders), exactly as the whole-class print scores it, so that
// each 換算表 chooses the table for the examinees after it; an empty line (IsEmptyExaminee) is then
// left out and counted as skipped, an examinee not yet scored (IsNotScored) left out and counted
// as not scored. With no examinee counted, the groups are named from the table loaded at the
// start. Throws the table loader's MirdaError.
ClassSummary SummarizeExamineeLines(const std::vector<std::string>& examineeLines,
                                    const std::optional<Path>& tablePath,
                                    const DataSearch& tableFolders = TableFolders());

// The summary as CSV lines (CP932): a header line, one line per aptitude G to M, a blank line,
// one line per group (number, name, H, m, L). Means and deviations have one decimal place;
// with no examinee, the figures that need one are left empty. Pure.
std::vector<std::string> BuildSummaryCsvLines(const ClassSummary& summary);
