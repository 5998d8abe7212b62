#include "AptitudeExport.h"

#include "AtomicFile.h"
#include "Computation.h"
#include "DataFileTexts.h"
#include "ExamineeLine.h"

#include <memory>

namespace {

// Appends a text as one CSV column: unchanged, or quoted when it would break the columns apart.
void AppendColumn(std::string& line, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        line += text;
        return;
    }
    line.push_back('"');
    for (const char c : text) {
        if (c == '"') {
            line.push_back('"');
        }
        line.push_back(c);
    }
    line.push_back('"');
}

// Only the raw entries of the line's fields are scored; its other fields are not read.
std::string ExportLine(ScoreSheet& sheet, const std::string& examineeLine) {
    ExamineeFields fields = SplitExamineeLine(examineeLine);
    for (size_t k = 0; k < RawEntryCount; ++k) {
        sheet.RawEntry[k] = std::move(fields[FirstRawField + k]);
    }
    ConvertAllTests(sheet);
    ComputeAptitudes(sheet);
    std::string line;
    line.reserve(fields[0].size() + fields[5].size() + 48);
    AppendColumn(line, fields[0]);
    line.push_back(',');
    AppendColumn(line, fields[5]);
    for (const int32_t score : sheet.AptScore) {
        line.push_back(',');
        line += std::to_string(score);
    }
    return line;
}

} // namespace

std::vector<std::string> BuildExportLines(const std::vector<std::string>& examineeLines,
                                          const ConversionTable& table) {
    auto sheet = std::make_unique<ScoreSheet>();
    sheet->Table = table;
    std::vector<std::string> lines{DataFileTexts::ExportHeaderLine()};
    lines.reserve(examineeLines.size() + 1);
    for (const std::string& examineeLine : examineeLines) {
        lines.push_back(ExportLine(*sheet, examineeLine));
    }
    return lines;
}

void WriteExportFile(const std::string& path, const std::vector<std::string>& lines) {
    WriteLinesAtomically(path, lines);
}

std::string ExportColumn(const std::string& text) {
    std::string column;
    AppendColumn(column, text);
    return column;
}
