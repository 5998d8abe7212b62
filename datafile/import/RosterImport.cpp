// A class roster: a first row of column titles, then one examinee per row. The titles of the
// data file and their usual alternatives choose the fields; other columns are left aside.
#include "datafile/import/RosterImport.h"

#include "datafile/format/ExamineeLine.h"
#include "datafile/import/ImportRows.h"
#include "datafile/import/ImportTexts.h"
#include "datafile/sheets/FormulaGuard.h"
#include "datafile/tables/TableChoice.h"
#include "text/CoreTexts.h"
#include "text/Cp932.h"
#include "text/Cp932Scan.h"
#include "text/FieldListEncoding.h"
#include "text/MirdaError.h"
#include "text/TextLines.h"

#include <array>
#include <optional>

namespace {

using CoreTexts::Sjis;

constexpr int PersonalFieldCount = 12; // 受験番号 to 備考

struct TitleRule {
    const char* Title; // UTF-8
    int Field;
};

// The titles of the data file in field order, then the alternatives rosters use for them.
const TitleRule TitleRules[] = {
    {"受験番号", 0}, {"学校名", 1},   {"科", 2},     {"年", 3},     {"組", 4},
    {"氏名", 5},     {"ふりがな", 6}, {"年齢", 7},   {"換算表", 8}, {"性別", 9},
    {"きき腕", 10},  {"備考", 11},    {"番号", 0},   {"名前", 5},   {"フリガナ", 6},
    {"よみ", 6},     {"学年", 3},     {"クラス", 4}, {"男女", 9},   {"利き手", 10},
};

struct ValueRule {
    int Field;
    const char* Value; // UTF-8; Latin letters match in either case
    const char* Code;
};

const ValueRule ValueRules[] = {
    {TableField, "中学", "C"},       {TableField, "中学生用", "C"},
    {TableField, "C", "C"},          {TableField, "高校", "A"},
    {TableField, "高校以上用", "A"}, {TableField, "A", "A"},
    {SexField, "男", "M"},           {SexField, "M", "M"},
    {SexField, "女", "F"},           {SexField, "F", "F"},
    {HandField, "右", "R"},          {HandField, "右きき", "R"},
    {HandField, "R", "R"},           {HandField, "左", "L"},
    {HandField, "左きき", "L"},      {HandField, "L", "L"},
};

// What an empty 性別 or きき腕 becomes: the window's first choice for a new examinee.
const char* EmptyValueCode(int field) {
    return field == SexField ? "M" : "R";
}
const char* EmptyValueName(int field) {
    return field == SexField ? "男" : "右";
}

std::optional<int> FieldOfTitle(const std::string& cp932Title) {
    for (const TitleRule& rule : TitleRules) {
        if (cp932Title == Sjis(rule.Title)) {
            return rule.Field;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CodeOfValue(int field, const std::string& cp932Value) {
    for (const ValueRule& rule : ValueRules) {
        if (rule.Field == field && EqualIgnoringLatinCase(cp932Value, Sjis(rule.Value))) {
            return std::string(rule.Code);
        }
    }
    return std::nullopt;
}

// Which column feeds each of the twelve personal fields, with the titles as the roster wrote them.
struct ColumnMap {
    std::array<std::optional<size_t>, PersonalFieldCount> Column;
    std::array<std::string, PersonalFieldCount> Title;
};

ColumnMap MapColumns(SourceEncoding encoding, const CsvRow& titles, ImportResult& result) {
    ColumnMap map;
    for (size_t column = 0; column < titles.size(); ++column) {
        std::string missing;
        const std::string title = TrimBlanks(FieldAsCp932(encoding, titles[column], missing)
                                                 .value_or(Cp932::FromUtf8(titles[column])));
        const std::optional<int> field = FieldOfTitle(title);
        if (field && !map.Column[*field]) {
            map.Column[*field] = column;
            map.Title[*field] = title;
        } else if (!title.empty()) {
            result.ColumnsIgnored.push_back(title);
        }
    }
    if (!map.Column[NumberField] && !map.Column[NameField]) {
        throw MirdaError(ImportTexts::NoRosterKeyColumn());
    }
    for (int field = 0; field < PersonalFieldCount; ++field) {
        if (map.Column[field]) {
            const std::string canonical = Sjis(TitleRules[field].Title);
            result.ColumnsUsed.push_back(map.Title[field] == canonical
                                             ? canonical
                                             : map.Title[field] + "(" + canonical + ")");
        }
    }
    return map;
}

// The personal fields of a row as CP932, or the reason it is left out.
std::optional<ExamineeFields> ReadPersonalFields(SourceEncoding encoding, const ColumnMap& map,
                                                 const CsvRow& row, std::string& reason) {
    ExamineeFields fields;
    for (int field = 0; field < PersonalFieldCount; ++field) {
        const std::optional<size_t> column = map.Column[field];
        if (!column || *column >= row.size()) {
            continue;
        }
        std::string missing;
        std::optional<std::string> text = FieldAsCp932(encoding, row[*column], missing);
        if (!text) {
            reason =
                ImportTexts::Fill(ImportTexts::MissingCharacter(), {map.Title[field], missing});
            return std::nullopt;
        }
        if (field != MemoField && HasLineBreak(*text)) {
            reason = ImportTexts::Fill(ImportTexts::LineBreak(), {map.Title[field]});
            return std::nullopt;
        }
        // A text that an export of ours guarded against formulas comes back as it was.
        fields[field] = std::string(WithoutFormulaGuard(*text));
    }
    return fields;
}

// Turns the choices into their codes and the memo cell into the memo's field list; gives the
// reason when a choice is not understood, and notes what an empty choice became.
bool EncodeChoices(ExamineeFields& fields, const ColumnMap& map, std::string& reason,
                   std::vector<std::string>& notes) {
    for (const int field : {TableField, SexField, HandField}) {
        const std::string value = TrimBlanks(fields[field]);
        if (value.empty()) {
            fields[field] =
                field == TableField
                    ? (TableItemForAge(fields[AgeField]) == JuniorHighTableItem ? "C" : "A")
                    : EmptyValueCode(field);
            if (field != TableField && map.Column[field]) {
                notes.push_back(ImportTexts::Fill(ImportTexts::FilledIn(),
                                                  {map.Title[field], Sjis(EmptyValueName(field))}));
            }
        } else if (const std::optional<std::string> code = CodeOfValue(field, value)) {
            fields[field] = *code;
        } else {
            reason = ImportTexts::Fill(ImportTexts::UnknownValue(), {map.Title[field], value});
            return false;
        }
    }
    fields[MemoField] = EncodeFieldList(SplitTextLines(fields[MemoField]));
    return true;
}

} // namespace

ImportResult ImportRoster(ImportSource& source, const ImportOptions& options) {
    ImportResult result;
    result.Kind = ImportKind::Roster;
    CsvRow row;
    source.Next(row);
    const ColumnMap map = MapColumns(source.Encoding, row, result);
    while (source.Next(row)) {
        const int rowNumber = source.RowNumber();
        std::string reason;
        std::vector<std::string> notes;
        std::optional<ExamineeFields> fields;
        if (IsBlankRow(row)) {
            reason = ImportTexts::BlankRow();
        } else {
            fields = ReadPersonalFields(source.Encoding, map, row, reason);
        }
        if (fields && TrimBlanks(fields->at(NumberField)).empty() &&
            TrimBlanks(fields->at(NameField)).empty()) {
            reason = ImportTexts::NoNumberOrName();
            fields.reset();
        }
        if (fields && EncodeChoices(*fields, map, reason, notes)) {
            source.TakeLine(BuildExamineeLine(*fields));
            ++result.Imported;
            for (const std::string& note : notes) {
                result.Notes.push_back(
                    ImportTexts::Fill(ImportTexts::RowLine(), {std::to_string(rowNumber), note}));
            }
        } else {
            result.LeftOut.push_back({rowNumber, reason});
        }
    }
    result.Content.TestDate = options.Date.value_or(options.Today);
    result.Content.TargetGroup = options.Group.value_or(std::string());
    result.Content.Scorer = options.Scorer.value_or(std::string());
    return result;
}
