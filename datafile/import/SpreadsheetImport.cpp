#include "datafile/import/SpreadsheetImport.h"

#include "datafile/import/DataFileImport.h"
#include "datafile/import/ImportRows.h"
#include "datafile/import/ImportTexts.h"
#include "datafile/import/RosterImport.h"
#include "text/Cp932Scan.h"
#include "text/MirdaError.h"

#include <algorithm>

namespace {

// A saved data file opens with its version line, whatever the quoting around it.
bool OpensWithVersionLine(const CsvRow& firstRow) {
    std::string_view first = firstRow.front();
    first.remove_prefix(std::min(first.find_first_not_of(" \t"), first.size()));
    constexpr std::string_view name = "DataVar=";
    return first.size() >= name.size() &&
           EqualIgnoringLatinCase(first.substr(0, name.size()), name);
}

const char* EncodingName(SourceEncoding encoding) {
    switch (encoding) {
    case SourceEncoding::Utf8:
        return "UTF-8";
    case SourceEncoding::Utf8WithBom:
        return "UTF-8 (BOM)";
    case SourceEncoding::Cp932:
        return "CP932 (Shift-JIS)";
    }
    return "";
}

std::string JoinTitles(const std::string& opening, const std::vector<std::string>& titles) {
    std::string line = opening;
    for (size_t i = 0; i < titles.size(); ++i) {
        line += (i > 0 ? ImportTexts::ListSeparator() : std::string()) + titles[i];
    }
    return line;
}

} // namespace

ImportResult ImportSpreadsheet(std::string_view bytes, const ImportOptions& options) {
    const std::optional<DetectedText> text = DetectSourceEncoding(bytes);
    if (!text) {
        throw MirdaError(ImportTexts::UnknownEncoding());
    }
    ImportSource source{text->Encoding, SplitCsvRows(text->Body)};
    if (source.Rows.empty() || (source.Rows.size() == 1 && IsBlankRow(source.Rows.front()))) {
        throw MirdaError(ImportTexts::EmptyInput());
    }
    ImportResult result = OpensWithVersionLine(source.Rows.front())
                              ? ImportSavedDataFile(source, options)
                              : ImportRoster(source, options);
    result.Encoding = source.Encoding;
    return result;
}

std::vector<std::string> ImportSummaryLines(const ImportResult& result) {
    using namespace ImportTexts;
    std::vector<std::string> lines{
        result.Kind == ImportKind::SavedDataFile ? KindSavedDataFile() : KindRoster(),
        Fill(EncodingLine(), {EncodingName(result.Encoding)}),
        Fill(ImportedLine(), {std::to_string(result.Content.ExamineeLines.size())}),
    };
    if (!result.ColumnsUsed.empty()) {
        lines.push_back(JoinTitles(UsedColumnsLine(), result.ColumnsUsed));
    }
    if (!result.ColumnsIgnored.empty()) {
        lines.push_back(JoinTitles(IgnoredColumnsLine(), result.ColumnsIgnored));
    }
    lines.push_back(Fill(LeftOutLine(), {std::to_string(result.LeftOut.size())}));
    for (const LeftOutRow& row : result.LeftOut) {
        lines.push_back(Fill(RowLine(), {std::to_string(row.Row), row.Reason}));
    }
    lines.insert(lines.end(), result.Notes.begin(), result.Notes.end());
    return lines;
}
