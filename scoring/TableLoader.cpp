#include "scoring/TableLoader.h"

#include "text/CoreTexts.h"
#include "text/Cp932.h"
#include "text/FieldList.h"
#include "text/FileRead.h"
#include "text/IntegerText.h"
#include "text/MirdaError.h"
#include "text/TextLines.h"

#include <vector>

namespace {

constexpr const char* JobMarker = "JOB";
constexpr int NoBlock = -1;
constexpr int JobBlock = -2;

// The block a marker line starts: the first section of a score block, JobBlock, or NoBlock
// when the line is no marker.
int BlockOfMarker(const std::string& line) {
    if (line == JobMarker) {
        return JobBlock;
    }
    for (int section = 0; section < SectionCount; ++section) {
        const Section& entry = SectionTable[static_cast<size_t>(section)];
        if (entry.Column == 1 && line == entry.Marker) {
            return section;
        }
    }
    return NoBlock;
}

bool TwoColumnBlock(int firstSection) {
    const size_t next = static_cast<size_t>(firstSection) + 1;
    return next < SectionTable.size() &&
           SectionTable[next].Test == SectionTable[static_cast<size_t>(firstSection)].Test;
}

void ApplyScoreLine(ConversionTable& table, int firstSection,
                    const std::vector<std::string>& fields, int32_t index) {
    const Section& first = SectionTable[static_cast<size_t>(firstSection)];
    if (index < 0 || index > first.HighestRaw) {
        return;
    }
    const bool twoColumns = TwoColumnBlock(firstSection);
    if (fields.size() != (twoColumns ? 3u : 2u)) {
        return;
    }
    const auto firstCell = static_cast<size_t>(first.FirstCell + index);
    table.Cells[firstCell] = ReadIntegerStrict(fields[1]);
    table.Listed.set(firstCell);
    if (twoColumns) {
        const Section& second = SectionTable[static_cast<size_t>(firstSection) + 1];
        const auto secondCell = static_cast<size_t>(second.FirstCell + index);
        table.Cells[secondCell] = ReadIntegerStrict(fields[2]);
        table.Listed.set(secondCell);
    }
}

void ApplyJobLine(ConversionTable& table, const std::vector<std::string>& fields, int32_t index) {
    if (index < 1 || index > JobCount) {
        return;
    }
    TJob& job = table.Jobs[static_cast<size_t>(index - 1)];
    job.Name = fields[1];
    for (size_t j = 0; j < AptitudeCount; ++j) {
        if (j + 2 >= fields.size()) {
            throw MirdaError(CoreTexts::FormatD(CoreTexts::ListIndexOutOfRange(),
                                                static_cast<long long>(fields.size())));
        }
        job.Criteria[j] = ReadIntegerOr(fields[j + 2], 0);
    }
}

} // namespace

bool IsSampleTableText(std::string_view text) {
    static const std::string mark = CoreTexts::Sjis("見本データ");
    return text.substr(0, mark.size()) == mark;
}

void ApplyConversionTableText(ConversionTable& table, std::string_view text) {
    table.Listed.reset();
    table.Sample = IsSampleTableText(text);
    int block = NoBlock;
    for (const std::string& line : SplitTextLines(text)) {
        const int marker = BlockOfMarker(line);
        if (marker != NoBlock) {
            block = marker;
        }
        const std::vector<std::string> fields = DecodeFieldList(line);
        if (fields.size() < 2) {
            continue;
        }
        const int32_t index = ReadIntegerStrict(fields[0]);
        if (block == JobBlock) {
            ApplyJobLine(table, fields, index);
        } else if (block != NoBlock) {
            ApplyScoreLine(table, block, fields, index);
        }
    }
}

std::string ReadConversionTableText(const Path& path) {
    std::optional<std::string> content = ReadWholeFile(path);
    if (!content) {
        throw MirdaError(CoreTexts::FormatS(CoreTexts::CannotOpenFile(), PathForMessage(path)));
    }
    return std::move(*content);
}

void LoadConversionTable(ConversionTable& table, const Path& path) {
    ApplyConversionTableText(table, ReadConversionTableText(path));
}
