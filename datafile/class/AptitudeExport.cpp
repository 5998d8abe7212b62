#include "datafile/class/AptitudeExport.h"

#include "datafile/class/ExamineeScorer.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/io/AtomicFile.h"
#include "datafile/sheets/CsvCells.h"
#include "scoring/ClassSummary.h"
#include "text/CoreTexts.h"

#include <charconv>

namespace {

// The first line of the export: "番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ".
const std::string& ExportHeaderLine() {
    static const std::string text = CoreTexts::Sjis("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ");
    return text;
}

// Scores one examinee line into its export line. Holds the texts it reuses from one line to the
// next, so that a line costs no allocation.
class ExportLineMaker {
public:
    // Each line is made with `lineEnd` after it.
    ExportLineMaker(ExamineeScorer& scorer, TextCells cells, std::string_view lineEnd = {})
        : scorer_(scorer), cells_(cells), lineEnd_(lineEnd) {}

    // The export line of `examineeLine`, valid until the next call. The line is scored from its
    // split fields, without building its record.
    const std::string& Make(std::string_view examineeLine) {
        const ExamineeFieldViews fields = SplitExamineeLineViews(examineeLine, scratch_);
        const auto aptitudeScores = scorer_.AptitudeScores(fields);
        line_.clear();
        AppendCsvText(line_, fields[0], cells_);
        line_.push_back(',');
        AppendCsvText(line_, fields[5], cells_);
        char scores[AptitudeCount * 12]; // a comma and at most 11 characters each
        char* end = scores;
        for (const int32_t score : aptitudeScores) {
            *end++ = ',';
            end = std::to_chars(end, scores + sizeof scores, score).ptr;
        }
        line_.append(scores, static_cast<size_t>(end - scores));
        line_ += lineEnd_;
        return line_;
    }

private:
    ExamineeScorer& scorer_;
    TextCells cells_;
    std::string_view lineEnd_;
    std::string scratch_;
    std::string line_;
};

SheetTable EmptyExportSheet() {
    SheetTable sheet;
    sheet.Name = CoreTexts::Sjis("適性能得点");
    SheetRow titles{SheetCell::Of(CoreTexts::Sjis("番号")), SheetCell::Of(CoreTexts::Sjis("氏名"))};
    for (size_t a = 0; a < AptitudeCount; ++a) {
        titles.push_back(SheetCell::Of(FullWidthAptitudeLetter(a)));
    }
    sheet.AddTitleRow(std::move(titles));
    sheet.FrozenRows = 1;
    return sheet;
}

void AddExportRow(SheetTable& sheet, std::string_view examineeLine, ExamineeScorer& scorer,
                  std::string& scratch) {
    const ExamineeFieldViews fields = SplitExamineeLineViews(examineeLine, scratch);
    const auto aptitudeScores = scorer.AptitudeScores(fields);
    SheetRow row{SheetCell::Of(std::string(fields[0])), SheetCell::Of(std::string(fields[5]))};
    for (const int32_t score : aptitudeScores) {
        row.push_back(SheetCell::Integer(score));
    }
    sheet.Rows.push_back(std::move(row));
}

} // namespace

std::vector<std::string> BuildExportLines(LineSpan examineeLines, ExamineeScorer& scorer,
                                          TextCells cells) {
    ExportLineMaker maker(scorer, cells);
    std::vector<std::string> lines{ExportHeaderLine()};
    lines.reserve(examineeLines.size() + 1);
    for (std::string_view examineeLine : examineeLines) {
        lines.push_back(maker.Make(examineeLine));
    }
    return lines;
}

void WriteExportFile(const Path& path, const std::vector<std::string>& lines) {
    WriteLinesAtomically(path, lines);
}

void WriteExportFile(const Path& path, const ExamineeFileText& file, ExamineeScorer& scorer,
                     TextCells cells) {
    ExportLineMaker maker(scorer, cells, "\r\n");
    WriteAtomicallyInPieces(path, [&](const ByteSink& write) {
        write(ExportHeaderLine());
        write("\r\n");
        file.ForEachExamineeLine(
            [&](std::string_view examineeLine) { write(maker.Make(examineeLine)); });
    });
}

SheetTable BuildExportSheet(LineSpan examineeLines, ExamineeScorer& scorer) {
    SheetTable sheet = EmptyExportSheet();
    std::string scratch;
    for (std::string_view examineeLine : examineeLines) {
        AddExportRow(sheet, examineeLine, scorer, scratch);
    }
    return sheet;
}

SheetTable BuildExportSheet(const ExamineeFileText& file, ExamineeScorer& scorer) {
    SheetTable sheet = EmptyExportSheet();
    std::string scratch;
    file.ForEachExamineeLine(
        [&](std::string_view examineeLine) { AddExportRow(sheet, examineeLine, scorer, scratch); });
    return sheet;
}
