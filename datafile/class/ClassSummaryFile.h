#pragma once

#include "datafile/format/ExamineeFileContent.h"
#include "datafile/format/ExamineeFileText.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/sheets/FormulaGuard.h"
#include "datafile/sheets/SheetTable.h"
#include "datafile/tables/TableChoice.h"
#include "scoring/ClassSummary.h"
#include "text/LineSpan.h"

#include <optional>
#include <string>
#include <vector>

class ExamineeScorer;

// True when the record holds no examinee at all: no number, no name and no raw score.
bool IsEmptyExaminee(const ExamineeRecord& examinee);

// True when the record holds no raw score at all: an examinee not yet scored.
bool IsNotScored(const ExamineeRecord& examinee);

// Which conversion tables scored the examinees of a class.
struct TablesUsed {
    bool Given = false;      // the one table given for everyone
    bool JuniorHigh = false; // MirdaC.dat, 中学生用
    bool HighSchool = false; // MirdaA.dat, 高校以上用
    bool operator==(const TablesUsed& other) const {
        return Given == other.Given && JuniorHigh == other.JuniorHigh &&
               HighSchool == other.HighSchool;
    }
    bool operator!=(const TablesUsed& other) const { return !(*this == other); }
};

// The tables as a CP932 text: "高校以上用", "中学生用", "中学生用・高校以上用", "指定の換算表",
// or empty when no examinee was scored. Pure.
std::string TablesUsedText(const TablesUsed& tables);

// The summary of a class with the tables that scored it.
struct ScoredClass {
    ClassSummary Summary;
    TablesUsed Tables;
};

// Gathers the examinee lines of one class or more into a summary: each line is scored in file
// order by `scorer`, exactly as the whole-class print scores it, so that each 換算表 chooses the
// table for the examinees after it; an empty line (IsEmptyExaminee) is then left out and counted
// as skipped, an examinee not yet scored (IsNotScored) left out and counted as not scored.
// `alsoInto`, when given, counts every examinee too (the summary of all classes together).
ScoredClass SummarizeWith(LineSpan examineeLines, ExamineeScorer& scorer,
                          ClassSummaryBuilder* alsoInto = nullptr);
// The same for the examinee lines of a file's text, read where they lie.
ScoredClass SummarizeWith(const ExamineeFileText& file, ExamineeScorer& scorer,
                          ClassSummaryBuilder* alsoInto = nullptr);

// The summary of the examinee lines of a data file, scored by an ExamineeScorer(tablePath,
// tableFolders) as SummarizeWith says. With no examinee counted, the groups are named from the
// table loaded at the start. Throws the table loader's MirdaError.
ClassSummary SummarizeExamineeLines(LineSpan examineeLines, const std::optional<Path>& tablePath,
                                    const DataSearch& tableFolders = TableFolders());

// The summary as a sheet: a title row, one row per aptitude G to M, an empty row, one row per
// group (number, name, H, m, L). Means and deviations have one decimal place; with no examinee,
// the figures that need one are left empty. With `header`, the sheet starts with the rows
// 実施日 (a date), 対象者 and 採点者 and an empty row; the title row of the aptitudes stays in
// view. Pure.
SheetTable BuildSummarySheet(const ClassSummary& summary,
                             const ExamineeFileHeader* header = nullptr);

// The summary as CSV lines (CP932): the rows of BuildSummarySheet without a header, texts
// written with `cells`. Pure.
std::vector<std::string> BuildSummaryCsvLines(const ClassSummary& summary,
                                              TextCells cells = TextCells::Guarded);
