/*
 * Turns the bytes of a spreadsheet's CSV into an import result in two passes: the first feeds each
 * piece to the encoding scan, the second reads rows in the encoding found. The opening row then
 * decides whether the saved data file importer or the roster importer takes over. The overload for
 * bytes in memory wraps them as a source and gathers the examinee lines that the streaming one
 * hands out. A separate function turns a finished result into summary lines.
 */
#include "datafile/import/SpreadsheetImport.h"

#include "datafile/import/DataFileImport.h"
#include "datafile/import/ImportRows.h"
#include "datafile/import/ImportSource.h"
#include "datafile/import/ImportTexts.h"
#include "datafile/import/RosterImport.h"
#include "text/Cp932Scan.h"
#include "text/MirdaError.h"

#include <algorithm>

namespace {

// A saved data file opens with its version line, whatever the quoting around it.
bool OpensWithVersionLine(const CsvRow& firstRow) {
    std::string_view first = firstRow.front();
    // For a field of blanks alone the search gives npos, so the minimum cuts the view to empty
    // instead of moving past its end.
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

ImportResult ImportSpreadsheet(ByteSource& bytes, const ImportOptions& options,
                               const ExamineeLineSink& takeLine) {
    SourceEncodingScan scan;
    bytes.Rewind();
    for (std::string_view piece = bytes.NextPiece(); !piece.empty(); piece = bytes.NextPiece()) {
        scan.Feed(piece);
    }
    const std::optional<SourceEncoding> encoding = scan.Finish();
    if (!encoding) {
        throw MirdaError(ImportTexts::UnknownEncoding());
    }
    // The scan has used up the source, so the rows need a second rewind. The mark's length is 3
    // for UTF-8 with BOM and 0 otherwise.
    bytes.Rewind();
    CsvRowStream rows(bytes, ByteOrderMarkLength(*encoding));
    ImportSource source(*encoding, rows, takeLine);
    CsvRow first;
    CsvRow second;
    const bool hasFirst = source.Next(first);
    const bool hasSecond = hasFirst && source.Next(second);
    // A lone blank row counts as empty input, but a blank row with another after it still goes to
    // an importer.
    if (!hasFirst || (!hasSecond && IsBlankRow(first))) {
        throw MirdaError(ImportTexts::EmptyInput());
    }
    // Must be decided before the first row is moved back into the source, from where the chosen
    // importer reads it again.
    const bool savedDataFile = OpensWithVersionLine(first);
    source.PutBack(std::move(first));
    if (hasSecond) {
        source.PutBack(std::move(second));
    }
    ImportResult result =
        savedDataFile ? ImportSavedDataFile(source, options) : ImportRoster(source, options);
    result.Encoding = *encoding;
    return result;
}

ImportResult ImportSpreadsheet(std::string_view bytes, const ImportOptions& options) {
    BytesInPieces source(bytes);
    std::vector<std::string> lines;
    ImportResult result = ImportSpreadsheet(
        source, options, [&lines](std::string&& line) { lines.push_back(std::move(line)); });
    result.Content.ExamineeLines = std::move(lines);
    return result;
}

std::vector<std::string> ImportSummaryLines(const ImportResult& result) {
    using namespace ImportTexts;
    std::vector<std::string> lines{
        result.Kind == ImportKind::SavedDataFile ? KindSavedDataFile() : KindRoster(),
        Fill(EncodingLine(), {EncodingName(result.Encoding)}),
        Fill(ImportedLine(), {std::to_string(result.Imported)}),
    };
    if (!result.ColumnsUsed.empty()) {
        lines.push_back(JoinTitles(UsedColumnsLine(), result.ColumnsUsed));
    }
    if (!result.ColumnsIgnored.empty()) {
        lines.push_back(JoinTitles(IgnoredColumnsLine(), result.ColumnsIgnored));
    }
    // Written even when the count is 0, unlike the column lines above, which are dropped when they
    // have no titles.
    lines.push_back(Fill(LeftOutLine(), {std::to_string(result.LeftOut.size())}));
    for (const LeftOutRow& row : result.LeftOut) {
        lines.push_back(Fill(RowLine(), {std::to_string(row.Row), row.Reason}));
    }
    lines.insert(lines.end(), result.Notes.begin(), result.Notes.end());
    return lines;
}
