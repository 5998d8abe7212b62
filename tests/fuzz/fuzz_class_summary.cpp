// The class summary: any bytes read as a data file whose examinees are scored each with the
// table its 換算表 chooses (both sample tables), as the whole-class print scores them. The
// figures agree with each other: every line is counted, skipped or left out as not scored, every
// aptitude counts every examinee once in its levels, a mean lies between the lowest and the highest
// score, and the CSV has its fixed shape.
#include "FuzzInput.h"
#include "datafile/class/ClassSummaryFile.h"
#include "datafile/format/ExamineeFile.h"
#include "text/MirdaError.h"

#include <numeric>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ExamineeFileReading reading = ParseExamineeFile(InputText(data, size));
    if (!reading.Content) {
        return 0;
    }
    const std::vector<std::string>& lines = reading.Content->ExamineeLines;
    const ClassSummary summary =
        SummarizeExamineeLines(lines, std::nullopt, DataSearch(Path(MIRDA_DATA_DIR)));
    Require(summary.Examinees >= 0 && summary.Skipped >= 0 && summary.NotScored >= 0 &&
                static_cast<size_t>(summary.Examinees) + static_cast<size_t>(summary.Skipped) +
                        static_cast<size_t>(summary.NotScored) ==
                    lines.size(),
            "lines neither counted, skipped nor left out as not scored");
    for (const AptitudeSummary& aptitude : summary.Aptitudes) {
        Require(aptitude.Count == summary.Examinees, "an aptitude counts other examinees");
        const auto sum = [](const auto& levels) {
            return std::accumulate(levels.begin(), levels.end(), int64_t{0});
        };
        Require(sum(aptitude.Levels) == aptitude.Count &&
                    sum(aptitude.AdjustedLevels) == aptitude.Count,
                "levels count other examinees");
        if (aptitude.Count > 0) {
            Require(aptitude.Min <= aptitude.Max, "lowest above highest");
            Require(aptitude.MeanTenths >= int64_t{aptitude.Min} * 10 - 5 &&
                        aptitude.MeanTenths <= int64_t{aptitude.Max} * 10 + 5,
                    "mean outside lowest and highest");
            Require(aptitude.SdTenths >= 0 && aptitude.AdjustedSdTenths >= 0, "negative deviation");
        }
    }
    for (const GroupSummary& group : summary.Groups) {
        Require(std::accumulate(group.Counts.begin(), group.Counts.end(), 0) == summary.Examinees,
                "a group judges other examinees");
    }
    Require(BuildSummaryCsvLines(summary).size() == 1 + AptitudeCount + 1 + JobCount,
            "summary CSV of another shape");
    return 0;
}
