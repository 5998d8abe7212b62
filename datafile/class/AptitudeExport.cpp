#include "datafile/class/AptitudeExport.h"

#include "datafile/format/ExamineeLine.h"
#include "datafile/io/AtomicFile.h"
#include "scoring/Computation.h"
#include "text/CoreTexts.h"

#include <algorithm>
#include <charconv>

namespace {

// The first line of the export: "番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ".
const std::string& ExportHeaderLine() {
    static const std::string text = CoreTexts::Sjis("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ");
    return text;
}

// Appends a text as one CSV column: unchanged, or quoted when it would break the columns apart.
void AppendColumn(std::string& line, std::string_view text) {
    const auto breaksColumns = [](char c) {
        return c == ',' || c == '"' || c == '\r' || c == '\n';
    };
    if (std::none_of(text.begin(), text.end(), breaksColumns)) {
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

// Scores one examinee line into its export line. Holds the texts it reuses from one line to the
// next, so that a line costs no allocation.
class ExportLineMaker {
public:
    // Each line is made with `lineEnd` after it.
    explicit ExportLineMaker(const ConversionTable& table, std::string_view lineEnd = {})
        : table_(table), lineEnd_(lineEnd) {}

    // The export line of `examineeLine`, valid until the next call. Only the raw entries of the
    // line's fields are scored, read straight to numbers; its other fields are not read.
    const std::string& Make(std::string_view examineeLine) {
        const ExamineeFieldViews fields = SplitExamineeLineViews(examineeLine, scratch_);
        RawScores raw;
        ReadRawScores(&fields[FirstRawField], raw);
        ConvertedScores converted;
        ConvertRawScores(table_, raw, converted);
        line_.clear();
        AppendColumn(line_, fields[0]);
        line_.push_back(',');
        AppendColumn(line_, fields[5]);
        char scores[AptitudeCount * 12]; // a comma and at most 11 characters each
        char* end = scores;
        for (const int32_t score : AptitudeScores(converted)) {
            *end++ = ',';
            end = std::to_chars(end, scores + sizeof scores, score).ptr;
        }
        line_.append(scores, static_cast<size_t>(end - scores));
        line_ += lineEnd_;
        return line_;
    }

private:
    const ConversionTable& table_;
    std::string_view lineEnd_;
    std::string scratch_;
    std::string line_;
};

} // namespace

std::vector<std::string> BuildExportLines(const std::vector<std::string>& examineeLines,
                                          const ConversionTable& table) {
    ExportLineMaker maker(table);
    std::vector<std::string> lines{ExportHeaderLine()};
    lines.reserve(examineeLines.size() + 1);
    for (const std::string& examineeLine : examineeLines) {
        lines.push_back(maker.Make(examineeLine));
    }
    return lines;
}

void WriteExportFile(const Path& path, const std::vector<std::string>& lines) {
    WriteLinesAtomically(path, lines);
}

void WriteExportFile(const Path& path, const ExamineeFileText& file, const ConversionTable& table) {
    ExportLineMaker maker(table, "\r\n");
    WriteAtomicallyInPieces(path, [&](const ByteSink& write) {
        write(ExportHeaderLine());
        write("\r\n");
        file.ForEachExamineeLine(
            [&](std::string_view examineeLine) { write(maker.Make(examineeLine)); });
    });
}

std::string ExportColumn(const std::string& text) {
    std::string column;
    AppendColumn(column, text);
    return column;
}
