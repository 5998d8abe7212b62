#include "datafile/class/ClassComparison.h"

#include "datafile/class/ExamineeScorer.h"
#include "datafile/sheets/CsvCells.h"
#include "text/CoreTexts.h"
#include "text/DateText.h"

#include <algorithm>

namespace {

using CoreTexts::Sjis;

SheetRow ComparisonTitleRow() {
    SheetRow row;
    for (const char* title : {"ファイル", "換算表", "適性能", "人数", "平均", "標準偏差", "Ａ",
                              "Ｂ", "上Ｃ", "下Ｃ", "Ｄ", "Ｅ"}) {
        row.push_back(SheetCell::Of(Sjis(title)));
    }
    return row;
}

void AddComparisonRows(SheetTable& sheet, const LabelledSummary& labelled) {
    for (size_t a = 0; a < AptitudeCount; ++a) {
        const AptitudeSummary& s = labelled.Summary.Aptitudes[a];
        SheetRow row{SheetCell::Of(labelled.Label), SheetCell::Of(labelled.Tables),
                     SheetCell::Of(FullWidthAptitudeLetter(a)), SheetCell::Integer(s.Count)};
        if (s.Count > 0) {
            row.push_back(SheetCell::Tenths(s.MeanTenths));
            row.push_back(SheetCell::Tenths(s.SdTenths));
        } else {
            row.resize(row.size() + 2);
        }
        for (const int32_t count : s.Levels) {
            row.push_back(SheetCell::Integer(count));
        }
        sheet.Rows.push_back(std::move(row));
    }
}

// The tables of all classes together.
TablesUsed AllTables(const std::vector<TablesUsed>& each) {
    TablesUsed all;
    for (const TablesUsed& tables : each) {
        all.Given = all.Given || tables.Given;
        all.JuniorHigh = all.JuniorHigh || tables.JuniorHigh;
        all.HighSchool = all.HighSchool || tables.HighSchool;
    }
    return all;
}

std::string ClassTitleLine(const LabelledSummary& labelled, const ExamineeFileHeader& header,
                           TextCells cells) {
    const auto text = [&](const char* utf8) { return CsvText(Sjis(utf8), cells); };
    return text("ファイル") + "," + CsvText(labelled.Label, cells) + "," + text("実施日") + "," +
           FormatFileDate(header.TestDate) + "," + text("対象者") + "," +
           CsvText(header.TargetGroup, cells) + "," + text("採点者") + "," +
           CsvText(header.Scorer, cells) + "," + text("換算表") + "," +
           CsvText(labelled.Tables, cells);
}

} // namespace

ClassComparison CompareClasses(const std::vector<ClassSource>& sources,
                               const std::optional<Path>& tablePath,
                               const DataSearch& tableFolders) {
    ClassComparison comparison;
    ClassSummaryBuilder all;
    std::optional<std::array<TJob, JobCount>> firstJobs;
    for (const ClassSource& source : sources) {
        const bool held = source.File == nullptr;
        ExamineeScorer scorer(
            tablePath, held ? TableItemsUsed(source.ExamineeLines) : TableItemsUsed(*source.File),
            tableFolders);
        if (!firstJobs) {
            firstJobs = scorer.Table().Jobs;
        }
        ScoredClass scored = held ? SummarizeWith(source.ExamineeLines, scorer, &all)
                                  : SummarizeWith(*source.File, scorer, &all);
        comparison.Classes.push_back(
            {source.Label, TablesUsedText(scored.Tables), std::move(scored.Summary)});
        comparison.Headers.push_back(source.Header);
        comparison.Tables.push_back(scored.Tables);
    }
    comparison.All = {Sjis("全体"), TablesUsedText(AllTables(comparison.Tables)),
                      all.Summary(firstJobs.value_or(std::array<TJob, JobCount>{}))};
    comparison.TablesDiffer =
        std::any_of(comparison.Tables.begin(), comparison.Tables.end(),
                    [&](const TablesUsed& tables) { return tables != comparison.Tables.front(); });
    return comparison;
}

SheetTable BuildComparisonSheet(const ClassComparison& comparison) {
    SheetTable sheet;
    sheet.Name = Sjis("比較");
    sheet.AddTitleRow(ComparisonTitleRow());
    sheet.FrozenRows = 1;
    for (const LabelledSummary& labelled : comparison.Classes) {
        AddComparisonRows(sheet, labelled);
    }
    AddComparisonRows(sheet, comparison.All);
    return sheet;
}

std::vector<SheetTable> BuildComparisonWorkbook(const ClassComparison& comparison) {
    std::vector<SheetTable> sheets{BuildComparisonSheet(comparison)};
    for (size_t k = 0; k < comparison.Classes.size(); ++k) {
        sheets.push_back(BuildSummarySheet(comparison.Classes[k].Summary, &comparison.Headers[k]));
        sheets.back().Name = comparison.Classes[k].Label;
    }
    sheets.push_back(BuildSummarySheet(comparison.All.Summary));
    sheets.back().Name = comparison.All.Label;
    return sheets;
}

std::vector<std::string> BuildComparisonCsvLines(const ClassComparison& comparison,
                                                 TextCells cells) {
    std::vector<std::string> lines;
    const auto addBlock = [&](std::string title, const ClassSummary& summary) {
        lines.push_back(std::move(title));
        for (std::string& line : BuildSummaryCsvLines(summary, cells)) {
            lines.push_back(std::move(line));
        }
        lines.emplace_back();
    };
    for (size_t k = 0; k < comparison.Classes.size(); ++k) {
        addBlock(ClassTitleLine(comparison.Classes[k], comparison.Headers[k], cells),
                 comparison.Classes[k].Summary);
    }
    addBlock(CsvText(comparison.All.Label, cells) + "," + std::to_string(comparison.Classes.size()),
             comparison.All.Summary);
    for (std::string& line : CsvLinesOf(BuildComparisonSheet(comparison), cells)) {
        lines.push_back(std::move(line));
    }
    return lines;
}
