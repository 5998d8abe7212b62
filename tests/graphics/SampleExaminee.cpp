#include "SampleExaminee.h"

#include "Computation.h"
#include "CoreTexts.h"

#include <array>

namespace {

// A made-up table: every section converts raw r into 30 + 2r, capped at 160.
void FillSampleCells(ConversionTable& table) {
    for (const Section& section : SectionTable) {
        for (int raw = 0; raw <= section.HighestRaw; ++raw) {
            table.Cells[static_cast<size_t>(section.FirstCell + raw)] = std::min(160, 30 + 2 * raw);
        }
    }
}

void FillSampleJobs(ConversionTable& table) {
    static const std::array<const char*, 8> words{"見本の栽培", "見本の組立", "見本の運転",
                                                  "見本の設計", "見本の研究", "見本の販売",
                                                  "見本の事務", "見本の接客"};
    for (size_t g = 0; g < JobCount; ++g) {
        TJob& job = table.Jobs[g];
        job.Name = CoreTexts::Sjis(words[g % words.size()]) + CoreTexts::Sjis("の職業");
        for (size_t j = 0; j < AptitudeCount; ++j) {
            job.Criteria[j] = static_cast<int32_t>(
                (g * 7 + j * 3) % static_cast<size_t>(CriterionColumnWidths[j] + 2));
            job.Criteria[j] = std::min(job.Criteria[j], CriterionColumnWidths[j]);
        }
    }
    table.Jobs[1].Criteria.fill(0);
}

} // namespace

ScoreSheet SampleExamineeSheet() {
    ScoreSheet sheet;
    FillSampleCells(sheet.Table);
    FillSampleJobs(sheet.Table);
    const std::array<const char*, RawEntryCount> raw{"28", "25", "30", "22", "35", "40", "18",
                                                     "33", "27", "31", "24", "12", "",   "x",
                                                     "15", "16", "17", "21", "19"};
    for (size_t i = 0; i < raw.size(); ++i) {
        sheet.RawEntry[i] = raw[i];
    }
    ConvertAllTests(sheet);
    ComputeAptitudes(sheet);
    return sheet;
}

std::string SampleExamineeNumber() {
    return "0012";
}

std::string SampleExamineeName() {
    return CoreTexts::Sjis("見本　太郎");
}
