/*
 * Builds one fixed examinee from formulas, so that tests get the same sheet on each call. The
 * conversion table and the job groups are filled first, then the raw entries, and from these the
 * scoring code works out the converted scores, aptitudes and levels. The results are therefore
 * computed, not set by hand, and a change of a formula or an entry here shifts the levels that
 * tests rely on.
 */
#include "SampleExaminee.h"

#include "scoring/Computation.h"
#include "text/CoreTexts.h"

#include <array>

namespace {

// A made-up table: every section converts raw r into 20 + 2r.
void FillSampleCells(ConversionTable& table) {
    for (const Section& section : SectionTable) {
        for (int raw = 0; raw <= section.HighestRaw; ++raw) {
            table.Cells[static_cast<size_t>(section.FirstCell + raw)] = 20 + 2 * raw;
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
            // A criterion of 0 means none; a required one lies between 1 and the column's width,
            // the 1 being added after the remainder.
            const bool required = (g * 5 + j * 7) % 11 < 4;
            job.Criteria[j] = required
                                  ? static_cast<int32_t>(
                                        (g + j) % static_cast<size_t>(CriterionColumnWidths[j])) +
                                        1
                                  : 0;
        }
    }
    // One group is left without a single criterion.
    table.Jobs[1].Criteria.fill(0);
}

} // namespace

ScoreSheet SampleExamineeSheet() {
    ScoreSheet sheet;
    FillSampleCells(sheet.Table);
    // The table must be complete before the conversion below reads it.
    FillSampleJobs(sheet.Table);
    // Scores G 118 (Ｂ), V 104 (upper Ｃ), N 96 (lower Ｃ), Q 130, S 80, P 70, K 112, F 150, M 48.
    const std::array<const char*, RawEntryCount> raw{"20", "16", "9",  "55", "6", "12", "21",
                                                     "18", "8",  "14", "7",  "3", "",   "x",
                                                     "1",  "0",  "0",  "30", "25"};
    for (size_t i = 0; i < raw.size(); ++i) {
        sheet.RawEntry[i] = raw[i];
    }
    // Aptitudes are computed from converted scores, so this order must stay.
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
