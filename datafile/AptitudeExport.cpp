#include "AptitudeExport.h"

#include "AtomicFile.h"
#include "Computation.h"
#include "DataFileTexts.h"
#include "ExamineeLine.h"

#include <charconv>
#include <memory>

namespace {

// Appends a text as one CSV column: unchanged, or quoted when it would break the columns apart.
void AppendColumn(std::string& line, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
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

// Scores one examinee line into its export line. Holds the sheet and the texts it reuses from
// one line to the next, so that a line costs no allocation.
class ExportLineMaker {
public:
    explicit ExportLineMaker(const ConversionTable& table)
        : sheet_(std::make_unique<ScoreSheet>()) {
        sheet_->Table = table;
    }

    // The export line of `examineeLine`, valid until the next call. Only the raw entries of the
    // line's fields are scored; its other fields are not read.
    const std::string& Make(std::string_view examineeLine) {
        const ExamineeFieldViews fields = SplitExamineeLineViews(examineeLine, scratch_);
        for (size_t k = 0; k < RawEntryCount; ++k) {
            sheet_->RawEntry[k].assign(fields[FirstRawField + k]);
        }
        ConvertAllTests(*sheet_);
        ComputeAptitudes(*sheet_);
        line_.clear();
        AppendColumn(line_, fields[0]);
        line_.push_back(',');
        AppendColumn(line_, fields[5]);
        for (const int32_t score : sheet_->AptScore) {
            char digits[16];
            const auto end = std::to_chars(digits, digits + sizeof digits, score).ptr;
            line_.push_back(',');
            line_.append(digits, end);
        }
        return line_;
    }

private:
    std::unique_ptr<ScoreSheet> sheet_;
    std::string scratch_;
    std::string line_;
};

} // namespace

std::vector<std::string> BuildExportLines(const std::vector<std::string>& examineeLines,
                                          const ConversionTable& table) {
    ExportLineMaker maker(table);
    std::vector<std::string> lines{DataFileTexts::ExportHeaderLine()};
    lines.reserve(examineeLines.size() + 1);
    for (const std::string& examineeLine : examineeLines) {
        lines.push_back(maker.Make(examineeLine));
    }
    return lines;
}

void WriteExportFile(const std::string& path, const std::vector<std::string>& lines) {
    WriteLinesAtomically(path, lines);
}

void WriteExportFile(const std::string& path, const ExamineeFileText& file,
                     const ConversionTable& table) {
    ExportLineMaker maker(table);
    WriteAtomicallyInPieces(path, [&](const ByteSink& write) {
        write(DataFileTexts::ExportHeaderLine());
        write("\r\n");
        file.ForEachExamineeLine([&](std::string_view examineeLine) {
            write(maker.Make(examineeLine));
            write("\r\n");
        });
    });
}

std::string ExportColumn(const std::string& text) {
    std::string column;
    AppendColumn(column, text);
    return column;
}
