#include "datafile/class/ClassSummaryFile.h"

#include "datafile/class/AptitudeExport.h"
#include "datafile/class/ExamineeScorer.h"
#include "text/CoreTexts.h"

#include <algorithm>

namespace {

const std::string& SummaryCsvHeader() {
    static const std::string text = CoreTexts::Sjis(
        "適性能,人数,平均,標準偏差,補正平均,補正標準偏差,最低,最高,Ａ,Ｂ,上Ｃ,下Ｃ,Ｄ,Ｅ,"
        "補正Ａ,補正Ｂ,補正上Ｃ,補正下Ｃ,補正Ｄ,補正Ｅ");
    return text;
}

template <typename Container> void AppendNumbers(std::string& line, const Container& numbers) {
    for (const auto number : numbers) {
        line += "," + std::to_string(number);
    }
}

std::string AptitudeCsvLine(size_t aptitude, const AptitudeSummary& s) {
    std::string line = FullWidthAptitudeLetter(aptitude) + "," + std::to_string(s.Count);
    if (s.Count > 0) {
        line += "," + TenthsText(s.MeanTenths) + "," + TenthsText(s.SdTenths) + "," +
                TenthsText(s.AdjustedMeanTenths) + "," + TenthsText(s.AdjustedSdTenths) + "," +
                std::to_string(s.Min) + "," + std::to_string(s.Max);
    } else {
        line += ",,,,,,";
    }
    AppendNumbers(line, s.Levels);
    AppendNumbers(line, s.AdjustedLevels);
    return line;
}

} // namespace

bool IsNotScored(const ExamineeRecord& examinee) {
    return std::all_of(examinee.RawEntry.begin(), examinee.RawEntry.end(),
                       [](const std::string& entry) { return entry.empty(); });
}

bool IsEmptyExaminee(const ExamineeRecord& examinee) {
    return examinee.Number.empty() && examinee.Name.empty() && IsNotScored(examinee);
}

ClassSummary SummarizeExamineeLines(const std::vector<std::string>& examineeLines,
                                    const std::optional<Path>& tablePath,
                                    const DataSearch& tableFolders) {
    ExamineeScorer scorer(tablePath, TableItemsUsed(examineeLines), tableFolders);
    const std::array<TJob, JobCount> startJobs = scorer.Table().Jobs;
    ClassSummaryBuilder builder;
    for (const std::string& line : examineeLines) {
        const ExamineeRecord examinee = ReadExamineeLine(line);
        const ScoreSheet& sheet = scorer.Score(examinee);
        if (IsEmptyExaminee(examinee)) {
            builder.Skip();
        } else if (IsNotScored(examinee)) {
            builder.SkipNotScored();
        } else {
            builder.Add(sheet);
        }
    }
    return builder.Summary(startJobs);
}

std::vector<std::string> BuildSummaryCsvLines(const ClassSummary& summary) {
    std::vector<std::string> lines{SummaryCsvHeader()};
    for (size_t a = 0; a < AptitudeCount; ++a) {
        lines.push_back(AptitudeCsvLine(a, summary.Aptitudes[a]));
    }
    lines.emplace_back();
    for (size_t g = 0; g < JobCount; ++g) {
        const GroupSummary& group = summary.Groups[g];
        std::string line = std::to_string(g + 1) + "," + ExportColumn(group.Name);
        AppendNumbers(line, group.Counts);
        lines.push_back(line);
    }
    return lines;
}
