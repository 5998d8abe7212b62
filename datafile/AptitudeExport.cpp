#include "AptitudeExport.h"

#include "AtomicFile.h"
#include "DataFileTexts.h"
#include "ExamineeLine.h"

#include <memory>

std::string ExportColumn(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') {
            quoted.push_back('"');
        }
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

namespace {

std::string ExportLine(ScoreSheet& sheet, const std::string& examineeLine) {
    const ExamineeFields fields = SplitExamineeLine(examineeLine);
    ScoreExamineeRecord(sheet, RecordFromFields(fields));
    std::string line = ExportColumn(fields[0]) + "," + ExportColumn(fields[5]);
    for (const int32_t score : sheet.AptScore) {
        line += "," + std::to_string(score);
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
