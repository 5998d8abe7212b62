/*
 * Scores the examinee lines of a class into a summary and lays that summary out as rows for a
 * sheet or CSV. Each line goes through a ClassScoring, which reads it, has the scorer score it and
 * then counts or skips it. The scorer and the optional second builder are passed in and keep their
 * state between calls, while the class's own builder and table flags start afresh on each call.
 * The layout functions work from the finished summary alone and score nothing.
 */
#include "datafile/class/ClassSummaryFile.h"

#include "datafile/class/ExamineeScorer.h"
#include "text/CoreTexts.h"

#include <algorithm>

namespace {

using CoreTexts::Sjis;

// Twenty titles, in the order in which AptitudeRow fills its cells; a column added or moved here
// must be added or moved there too.
SheetRow SummaryTitleRow() {
    SheetRow row;
    for (const char* title :
         {"適性能", "人数",   "平均",     "標準偏差", "補正平均", "補正標準偏差", "最低",
          "最高",   "Ａ",     "Ｂ",       "上Ｃ",     "下Ｃ",     "Ｄ",           "Ｅ",
          "補正Ａ", "補正Ｂ", "補正上Ｃ", "補正下Ｃ", "補正Ｄ",   "補正Ｅ"}) {
        row.push_back(SheetCell::Of(Sjis(title)));
    }
    return row;
}

template <typename Container> void AppendIntegers(SheetRow& row, const Container& numbers) {
    for (const auto number : numbers) {
        row.push_back(SheetCell::Integer(number));
    }
}

SheetRow AptitudeRow(size_t aptitude, const AptitudeSummary& s) {
    SheetRow row{SheetCell::Of(FullWidthAptitudeLetter(aptitude)), SheetCell::Integer(s.Count)};
    if (s.Count > 0) {
        for (const int64_t tenths :
             {s.MeanTenths, s.SdTenths, s.AdjustedMeanTenths, s.AdjustedSdTenths}) {
            row.push_back(SheetCell::Tenths(tenths));
        }
        row.push_back(SheetCell::Integer(s.Min));
        row.push_back(SheetCell::Integer(s.Max));
    } else {
        // Six empty cells stand in for the four tenths figures, Min and Max, so the level counts
        // still start in the ninth column, under Ａ.
        row.resize(row.size() + 6);
    }
    AppendIntegers(row, s.Levels);
    AppendIntegers(row, s.AdjustedLevels);
    return row;
}

void AddHeaderRows(SheetTable& sheet, const ExamineeFileHeader& header) {
    sheet.Rows.push_back({SheetCell::Of(Sjis("実施日")), SheetCell::Day(header.TestDate)});
    sheet.Rows.push_back({SheetCell::Of(Sjis("対象者")), SheetCell::Of(header.TargetGroup)});
    sheet.Rows.push_back({SheetCell::Of(Sjis("採点者")), SheetCell::Of(header.Scorer)});
    sheet.Rows.emplace_back();
}

} // namespace

bool IsNotScored(const ExamineeRecord& examinee) {
    // Only an empty string counts as no entry: a single field holding "0" makes the examinee a
    // scored one.
    return std::all_of(examinee.RawEntry.begin(), examinee.RawEntry.end(),
                       [](const std::string& entry) { return entry.empty(); });
}

bool IsEmptyExaminee(const ExamineeRecord& examinee) {
    return examinee.Number.empty() && examinee.Name.empty() && IsNotScored(examinee);
}

std::string TablesUsedText(const TablesUsed& tables) {
    if (tables.Given) {
        return Sjis("指定の換算表");
    }
    std::string text;
    if (tables.JuniorHigh) {
        text = Sjis("中学生用");
    }
    if (tables.HighSchool) {
        text += (text.empty() ? "" : Sjis("・")) + Sjis("高校以上用");
    }
    return text;
}

namespace {

// Scores the examinee lines handed to it one by one into a class's summary.
class ClassScoring {
public:
    // The jobs are copied before any line is scored, because scoring may switch the scorer to
    // another table; Summary is given this copy of the starting ones.
    ClassScoring(ExamineeScorer& scorer, ClassSummaryBuilder* alsoInto)
        : scorer_(scorer), alsoInto_(alsoInto), startJobs_(scorer.Table().Jobs) {}

    void Take(std::string_view line) {
        const ExamineeRecord examinee = ReadExamineeLine(line);
        // Scored before the checks below, since even a line that is then skipped can switch the
        // table and so affect the examinees after it. The reference is valid only until the next
        // Score call, so both builders take the sheet within this call.
        const ScoreSheet& sheet = scorer_.Score(examinee);
        // Tested first because an empty examinee also passes IsNotScored and would be counted
        // there instead.
        if (IsEmptyExaminee(examinee)) {
            builder_.Skip();
            if (alsoInto_ != nullptr) {
                alsoInto_->Skip();
            }
            return;
        }
        if (IsNotScored(examinee)) {
            builder_.SkipNotScored();
            if (alsoInto_ != nullptr) {
                alsoInto_->SkipNotScored();
            }
            return;
        }
        builder_.Add(sheet);
        if (alsoInto_ != nullptr) {
            alsoInto_->Add(sheet);
        }
        // Reached only by counted examinees, so the 換算表 of a skipped line does not show among the
        // tables used.
        if (scorer_.HasOneTable()) {
            tables_.Given = true;
        } else if (examinee.TableItem == JuniorHighTableItem) {
            tables_.JuniorHigh = true;
        } else {
            tables_.HighSchool = true;
        }
    }

    ScoredClass Result() const { return {builder_.Summary(startJobs_), tables_}; }

private:
    ExamineeScorer& scorer_;
    ClassSummaryBuilder* alsoInto_;
    const std::array<TJob, JobCount> startJobs_;
    ClassSummaryBuilder builder_;
    TablesUsed tables_;
};

} // namespace

ScoredClass SummarizeWith(LineSpan examineeLines, ExamineeScorer& scorer,
                          ClassSummaryBuilder* alsoInto) {
    ClassScoring scoring(scorer, alsoInto);
    for (std::string_view line : examineeLines) {
        scoring.Take(line);
    }
    return scoring.Result();
}

ScoredClass SummarizeWith(const ExamineeFileText& file, ExamineeScorer& scorer,
                          ClassSummaryBuilder* alsoInto) {
    ClassScoring scoring(scorer, alsoInto);
    file.ForEachExamineeLine([&scoring](std::string_view line) { scoring.Take(line); });
    return scoring.Result();
}

ClassSummary SummarizeExamineeLines(LineSpan examineeLines, const std::optional<Path>& tablePath,
                                    const DataSearch& tableFolders) {
    ExamineeScorer scorer(tablePath, TableItemsUsed(examineeLines), tableFolders);
    return SummarizeWith(examineeLines, scorer).Summary;
}

SheetTable BuildSummarySheet(const ClassSummary& summary, const ExamineeFileHeader* header) {
    SheetTable sheet;
    sheet.Name = Sjis("集計");
    if (header != nullptr) {
        AddHeaderRows(sheet, *header);
    }
    sheet.AddTitleRow(SummaryTitleRow());
    // Counted once the title row is in, so the four header rows, when present, are frozen along
    // with it.
    sheet.FrozenRows = sheet.Rows.size();
    for (size_t a = 0; a < AptitudeCount; ++a) {
        sheet.Rows.push_back(AptitudeRow(a, summary.Aptitudes[a]));
    }
    sheet.Rows.emplace_back();
    for (size_t g = 0; g < JobCount; ++g) {
        const GroupSummary& group = summary.Groups[g];
        SheetRow row{SheetCell::Integer(static_cast<int64_t>(g + 1)), SheetCell::Of(group.Name)};
        AppendIntegers(row, group.Counts);
        sheet.Rows.push_back(std::move(row));
    }
    return sheet;
}

std::vector<std::string> BuildSummaryCsvLines(const ClassSummary& summary, TextCells cells) {
    return CsvLinesOf(BuildSummarySheet(summary), cells);
}
