// The spreadsheet import: any bytes are imported or refused with the core's error; a file made
// of what was imported opens as a data file with the same examinee lines, each of which splits
// into the fields it was built from, and the summary of the import can always be told.
#include "FuzzInput.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/import/SpreadsheetImport.h"
#include "text/MirdaError.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportOptions options;
    options.Today = {2026, 4, 1};
    ImportResult result;
    try {
        result = ImportSpreadsheet(InputText(data, size), options);
    } catch (const MirdaError&) {
        return 0;
    }
    Require(!ImportSummaryLines(result).empty(), "no summary");
    std::string text;
    for (const std::string& line : ExamineeFileLines(result.Content)) {
        text += line + "\r\n";
    }
    const ExamineeFileReading reading = ParseExamineeFile(text);
    Require(reading.Content.has_value(), "the imported file does not open");
    Require(reading.Content->ExamineeLines == result.Content.ExamineeLines,
            "the imported file reads other examinee lines");
    Require(reading.Content->TargetGroup == result.Content.TargetGroup &&
                reading.Content->Scorer == result.Content.Scorer &&
                reading.Content->TestDate == result.Content.TestDate,
            "the imported file reads another header");
    for (const std::string& line : result.Content.ExamineeLines) {
        Require(BuildExamineeLine(SplitExamineeLine(line)) == line,
                "an imported line is not the line of its fields");
        // A roster's lines are built from what the screen shows; a saved data file's lines are
        // its fields as they were (an empty choice stays empty and reads as the screen's
        // default), and what the screen shows of them is written and read back unchanged.
        const std::string shown = BuildExamineeLine(ReadExamineeLine(line));
        if (result.Kind == ImportKind::Roster) {
            Require(shown == line, "an imported roster line is not the line of its record");
        }
        Require(BuildExamineeLine(ReadExamineeLine(shown)) == shown,
                "an imported examinee is not read back as written");
    }
    return 0;
}
