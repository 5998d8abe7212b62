#pragma once

#include "datafile/class/ClassSummaryFile.h"
#include "text/LineSpan.h"

#include <optional>
#include <string>
#include <vector>

// Several data files (the classes of a school, or several testing occasions) summarised side by
// side, and all of them together.

// One data file to compare: how it is named (CP932, its file name), its header and its lines,
// held elsewhere or read where they lie in the file's text (File, when it is given).
struct ClassSource {
    std::string Label;
    ExamineeFileHeader Header;
    LineSpan ExamineeLines;
    const ExamineeFileText* File = nullptr;
};

// The classes side by side: each with its name, the tables that scored it (TablesUsedText)
// and its summary; in the same order each one's header and tables; and all of them together.
struct ClassComparison {
    std::vector<LabelledSummary> Classes;
    std::vector<ExamineeFileHeader> Headers;
    std::vector<TablesUsed> Tables;
    LabelledSummary All; // every examinee of every class, labelled "全体"
    // True when the classes were not all scored with the same tables (中学生用 against
    // 高校以上用, say): their figures then rest on different norms.
    bool TablesDiffer = false;
};

// Summarises each source as a run on that file alone would (a scorer of its own, started
// afresh), and all of them together with the same scores. Throws the table loader's
// MirdaError.
ClassComparison CompareClasses(const std::vector<ClassSource>& sources,
                               const std::optional<Path>& tablePath,
                               const DataSearch& tableFolders = TableFolders());

// The comparison as one sheet of rows per class and aptitude: ファイル, 換算表, 適性能, 人数,
// 平均, 標準偏差, the six level counts; the classes in order, then "全体". Pure.
SheetTable BuildComparisonSheet(const ClassComparison& comparison);

// The sheets of a workbook: the comparison, then each class's summary (named after its file),
// then the summary of all ("全体"). Pure.
std::vector<SheetTable> BuildComparisonWorkbook(const ClassComparison& comparison);

// The comparison as CSV lines (CP932), texts written with `cells`: for each class a line
// "ファイル,<name>,実施日,<date>,対象者,<group>,採点者,<scorer>,換算表,<tables>" and its
// summary lines (BuildSummaryCsvLines), then a line "全体,<classes>" and the summary of all,
// the blocks apart by an empty line; last the comparison sheet. Pure.
std::vector<std::string> BuildComparisonCsvLines(const ClassComparison& comparison,
                                                 TextCells cells = TextCells::Guarded);
