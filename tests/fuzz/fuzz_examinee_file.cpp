// The examinee file: any bytes are read or rejected; every line of a file read is split into
// its record, scored, exported, and committed again to a line that reads as the same record.
// The numbers read straight from a line's fields (the export, the score command) are those the
// screen's typed-text path gives.
#include "FuzzInput.h"
#include "datafile/class/AptitudeExport.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/sheets/CsvCells.h"
#include "scoring/TableLoader.h"
#include "text/MirdaError.h"

#include <memory>
#include <string>

namespace {

ScoreSheet& Sheet() {
    static const std::unique_ptr<ScoreSheet> sheet = [] {
        auto made = std::make_unique<ScoreSheet>();
        LoadConversionTable(made->Table, Path(MIRDA_DATA_DIR "MirdaA.dat"));
        return made;
    }();
    return *sheet;
}

// The export line of the record as the screen would score it.
std::string ScreenExportLine(const ExamineeRecord& record, const ScoreSheet& scored) {
    std::string line =
        CsvText(record.Number, TextCells::Guarded) + "," + CsvText(record.Name, TextCells::Guarded);
    for (const int32_t score : scored.AptScore) {
        line += "," + std::to_string(score);
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MemoryFile file(InputText(data, size));
    const ExamineeFileReading reading = ReadExamineeFile(file.Path());
    Require(reading.Content.has_value() != reading.Rejection.has_value(), "read and rejected");
    if (!reading.Content) {
        return 0;
    }
    ScoreSheet& sheet = Sheet();
    for (const std::string& line : reading.Content->ExamineeLines) {
        const ExamineeRecord record = ReadExamineeLine(line);
        ScoreExamineeRecord(sheet, record);
        static ScoreSheet straight = sheet; // the same table
        std::string scratch;
        ScoreExamineeFields(straight, SplitExamineeLineViews(line, scratch));
        Require(straight.ConvScore == sheet.ConvScore && straight.AptScore == sheet.AptScore &&
                    straight.AdjScore == sheet.AdjScore,
                "fields scored otherwise than the record");
        ExamineeScorer scorer(sheet.Table);
        const std::vector<std::string> one{line};
        Require(BuildExportLines(one, scorer).back() == ScreenExportLine(record, sheet),
                "export line otherwise than the screen's scores");
        Require(WithoutFormulaGuard(GuardedText(record.Name)) == record.Name,
                "a guarded name reads back otherwise");
        const ExamineeFields fields = FieldsFromRecord(record);
        const std::string committed = BuildExamineeLine(record);
        Require(FieldsFromRecord(ReadExamineeLine(committed)) == fields,
                "committed record reads otherwise");
    }
    ExamineeScorer scorer(sheet.Table);
    const std::vector<std::string> exported =
        BuildExportLines(reading.Content->ExamineeLines, scorer);
    Require(exported.size() == reading.Content->ExamineeLines.size() + 1, "export lines missing");
    const std::vector<std::string> lines = ExamineeFileLines(*reading.Content);
    Require(lines.size() == reading.Content->ExamineeLines.size() + 5, "file lines missing");
    return 0;
}
