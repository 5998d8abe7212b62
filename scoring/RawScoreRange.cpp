#include "scoring/RawScoreRange.h"

#include "scoring/Sections.h"

namespace {

// True when every section of the test lists the raw score (which lies within 0 to the highest).
bool AllSectionsList(const ConversionTable& table, const Test& test, int32_t raw) {
    for (int s = test.FirstSection; s < test.FirstSection + test.Sections; ++s) {
        const Section& section = SectionTable[static_cast<size_t>(s)];
        if (!table.Listed.test(static_cast<size_t>(section.FirstCell + raw))) {
            return false;
        }
    }
    return true;
}

int32_t HighestRawOf(const Test& test) {
    return SectionTable[static_cast<size_t>(test.FirstSection)].HighestRaw;
}

bool ListsNothing(const ConversionTable& table, const Test& test) {
    const Section& first = SectionTable[static_cast<size_t>(test.FirstSection)];
    for (int32_t raw = 0; raw <= first.HighestRaw; ++raw) {
        if (table.Listed.test(static_cast<size_t>(first.FirstCell + raw))) {
            return false;
        }
    }
    return true;
}

} // namespace

RawScoreRange TestRawScoreRange(const ConversionTable& table, int test) {
    const Test& entry = TestTable[static_cast<size_t>(test)];
    const int32_t highest = HighestRawOf(entry);
    if (ListsNothing(table, entry)) {
        return {0, highest};
    }
    RawScoreRange range{-1, -1};
    for (int32_t raw = 0; raw <= highest; ++raw) {
        if (AllSectionsList(table, entry, raw)) {
            range.Lowest = range.Lowest < 0 ? raw : range.Lowest;
            range.Highest = raw;
        }
    }
    if (range.Lowest < 0) {
        return {0, highest};
    }
    return range;
}

RawScoreFit FitOfRawScore(const ConversionTable& table, int test, int64_t raw) {
    const RawScoreRange range = TestRawScoreRange(table, test);
    if (raw < range.Lowest || raw > range.Highest) {
        return RawScoreFit::OutOfRange;
    }
    const Test& entry = TestTable[static_cast<size_t>(test)];
    if (ListsNothing(table, entry) || AllSectionsList(table, entry, static_cast<int32_t>(raw))) {
        return RawScoreFit::Listed;
    }
    return RawScoreFit::Unlisted;
}
