// A data file that a spreadsheet opened and saved back: its header lines come back quoted and
// padded with empty fields, its examinee lines requoted by the spreadsheet's own rules. The
// fields are read back and written again in the program's exact format.
#include "datafile/import/DataFileImport.h"

#include "datafile/format/DataFileTexts.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/format/HeaderLookup.h"
#include "datafile/import/ImportRows.h"
#include "datafile/import/ImportTexts.h"
#include "text/CoreTexts.h"
#include "text/DateText.h"
#include "text/FieldList.h"
#include "text/IntegerText.h"
#include "text/MirdaError.h"

#include <algorithm>

namespace {

constexpr size_t HeaderRowCount = 4;
constexpr size_t FirstExamineeRow = 5; // after the column titles

// The text of a header or title row: its fields up to the last one that holds something,
// joined by commas again (a value with a comma was cut in two by the spreadsheet).
std::string RowText(const CsvRow& row) {
    const auto last = std::find_if(row.rbegin(), row.rend(),
                                   [](const std::string& field) { return !field.empty(); });
    std::string text;
    for (auto field = row.begin(); field != last.base(); ++field) {
        text += (field == row.begin() ? "" : ",") + *field;
    }
    return text;
}

std::vector<std::string> HeaderLines(SourceEncoding encoding, const std::vector<CsvRow>& rows) {
    std::vector<std::string> lines;
    for (size_t row = 0; row < HeaderRowCount; ++row) {
        std::string missing;
        std::optional<std::string> line = FieldAsCp932(encoding, RowText(rows[row]), missing);
        if (!line) {
            throw MirdaError(ImportTexts::Fill(ImportTexts::HeaderCharacter(),
                                               {std::to_string(row + 1), missing}));
        }
        if (HasLineBreak(*line)) {
            throw MirdaError(
                ImportTexts::Fill(ImportTexts::HeaderLineBreak(), {std::to_string(row + 1)}));
        }
        lines.push_back(std::move(*line));
    }
    return lines;
}

void TakeHeader(const std::vector<std::string>& lines, const ImportOptions& options,
                ExamineeFileContent& content) {
    if (ReadIntegerOr(HeaderValue(lines, "DataVar"), 0) <= 0) {
        throw MirdaError(ImportTexts::Fill(ImportTexts::BadDataVar(), {lines.front()}));
    }
    const std::string dateText = HeaderValue(lines, DataFileTexts::TestDateName());
    const std::optional<CalendarDate> date = ParseFileDate(dateText);
    if (!date && !options.Date) {
        throw MirdaError(CoreTexts::FormatS(DataFileTexts::NotADate(), dateText));
    }
    content.TestDate = options.Date.value_or(date.value_or(CalendarDate{}));
    content.TargetGroup =
        options.Group.value_or(HeaderValue(lines, DataFileTexts::TargetGroupName()));
    content.Scorer = options.Scorer.value_or(HeaderValue(lines, DataFileTexts::ScorerName()));
}

std::string ColumnTitle(size_t field) {
    static const std::vector<std::string> titles =
        DecodeFieldList(DataFileTexts::ColumnTitleLine());
    return titles.at(field);
}

// The 31 fields of an examinee row, or the reason it is left out.
std::optional<ExamineeFields> RowFields(SourceEncoding encoding, const CsvRow& row,
                                        std::string& reason) {
    if (IsBlankRow(row)) {
        reason = ImportTexts::BlankRow();
        return std::nullopt;
    }
    const size_t kept = std::min<size_t>(row.size(), ExamineeFieldCount);
    const auto extra = std::count_if(row.begin() + static_cast<std::ptrdiff_t>(kept), row.end(),
                                     [](const std::string& field) { return !field.empty(); });
    if (extra > 0) {
        reason = ImportTexts::Fill(ImportTexts::ExtraFields(), {std::to_string(extra)});
        return std::nullopt;
    }
    ExamineeFields fields;
    for (size_t i = 0; i < kept; ++i) {
        std::string missing;
        std::optional<std::string> field = FieldAsCp932(encoding, row[i], missing);
        if (!field) {
            reason = ImportTexts::Fill(ImportTexts::MissingCharacter(), {ColumnTitle(i), missing});
            return std::nullopt;
        }
        if (HasLineBreak(*field)) {
            reason = ImportTexts::Fill(ImportTexts::LineBreak(), {ColumnTitle(i)});
            return std::nullopt;
        }
        fields[i] = std::move(*field);
    }
    // The 備考 holds its lines as a field list of its own: one that cannot be split would make
    // the whole file unreadable.
    if (HasUnclosedQuote(fields[MemoField])) {
        reason = ImportTexts::UnclosedMemoQuote();
        return std::nullopt;
    }
    return fields;
}

} // namespace

ImportResult ImportSavedDataFile(ImportSource& source, const ImportOptions& options) {
    std::vector<CsvRow> header(FirstExamineeRow);
    for (CsvRow& row : header) {
        if (!source.Next(row)) {
            throw MirdaError(ImportTexts::ShortHeader());
        }
    }
    ImportResult result;
    result.Kind = ImportKind::SavedDataFile;
    TakeHeader(HeaderLines(source.Encoding, header), options, result.Content);
    std::string missing;
    if (FieldAsCp932(source.Encoding, RowText(header[FirstExamineeRow - 1]), missing) !=
        DataFileTexts::ColumnTitleLine()) {
        result.Notes.push_back(
            ImportTexts::Fill(ImportTexts::RowLine(), {std::to_string(FirstExamineeRow),
                                                       ImportTexts::OtherColumnTitles()}));
    }
    CsvRow row;
    while (source.Next(row)) {
        std::string reason;
        if (const auto fields = RowFields(source.Encoding, row, reason)) {
            source.TakeLine(BuildExamineeLine(*fields));
            ++result.Imported;
        } else {
            result.LeftOut.push_back({source.RowNumber(), reason});
        }
    }
    return result;
}
