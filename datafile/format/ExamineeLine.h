#pragma once

#include "scoring/ScoreSheet.h"
#include "scoring/Sections.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One examinee line of the data file: 31 fields in the order of the column titles.
constexpr int ExamineeFieldCount = 31;
constexpr int MemoField = 11;
constexpr int FirstRawField = 12; // fields 12 to 30 hold RawEntry 0 to 18
constexpr int NumberField = 0;    // 受験番号
constexpr int NameField = 5;      // 氏名
constexpr int AgeField = 7;       // 年齢
constexpr int TableField = 8;     // 換算表
constexpr int SexField = 9;       // 性別
constexpr int HandField = 10;     // きき腕

using ExamineeFields = std::array<std::string, ExamineeFieldCount>;
using ExamineeFieldViews = std::array<std::string_view, ExamineeFieldCount>;

// The examinee of one line as the screen holds it. Texts are CP932; the radio-group choices are
// item indexes.
struct ExamineeRecord {
    std::string Number;                 // 受験番号, field 0
    std::string School;                 // 学校名
    std::string Course;                 // 科
    std::string Grade;                  // 年
    std::string Class;                  // 組
    std::string Name;                   // 氏名, field 5
    std::string Kana;                   // ふりがな
    std::string Age;                    // 年齢, field 7
    int TableItem = 1;                  // 換算表: 0 中学生用 ("C"), 1 高校以上用 ("A")
    int SexItem = 1;                    // 性別: 0 男 ("M"), 1 女 ("F")
    int HandItem = 1;                   // きき腕: 0 右きき ("R"), 1 左きき ("L")
    std::vector<std::string> MemoLines; // 備考, field 11
    std::array<std::string, RawEntryCount> RawEntry; // fields 12 to 30, as typed
};

// The item of a choice field (8 換算表, 9 性別, 10 きき腕) that its letter selects: item 0 only
// for exactly "C", "M" or "R" respectively, item 1 for anything else. Pure.
int ChoiceItemOfField(int field, std::string_view letter);

// The letter written for item `item` (0 or 1) of a choice field: "C"/"A", "M"/"F", "R"/"L".
// Pure.
const char* ChoiceLetterOfField(int field, int item);

// Encodes the 31 field texts into one examinee line with EncodeFieldList. Pure.
std::string BuildExamineeLine(const ExamineeFields& fields);

// Splits an examinee line with DecodeFieldList: a missing field reads as empty, fields beyond
// the 31st are ignored. Pure.
ExamineeFields SplitExamineeLine(std::string_view line);

// Splits as SplitExamineeLine does into views: into `line`, or into `scratch` for a quoted field
// whose doubled quotes were undone (DecodeFieldViews). Nothing is copied otherwise.
ExamineeFieldViews SplitExamineeLineViews(std::string_view line, std::string& scratch);

// The record of the fields: field 8 reads as item 0 only when exactly "C", field 9 only when
// exactly "M", field 10 only when exactly "R"; field 11 is split again into the memo's lines.
ExamineeRecord RecordFromFields(const ExamineeFields& fields);

// The fields of the record: the choices as "C"/"A", "M"/"F", "R"/"L", the memo's lines joined
// with EncodeFieldList.
ExamineeFields FieldsFromRecord(const ExamineeRecord& record);

// Splits an examinee line straight into its record. Pure.
ExamineeRecord ReadExamineeLine(std::string_view line);

// Builds the examinee line of a record. Pure.
std::string BuildExamineeLine(const ExamineeRecord& record);

// The 換算表 item of a split line's fields, read as RecordFromFields reads it.
int TableItemOfFields(const ExamineeFieldViews& fields);

// Scores the raw entries of a split line's fields through the sheet's table as
// ScoreExamineeRecord scores a record's, without copying them: the sheet's RawEntry is left as
// it was.
void ScoreExamineeFields(ScoreSheet& sheet, const ExamineeFieldViews& fields);

// The nine aptitude scores of a split line's raw entries through `table`, as
// ScoreExamineeFields sets the sheet's AptScore, without the adjusted scores and the levels.
std::array<int32_t, AptitudeCount> AptitudeScoresOfFields(const ConversionTable& table,
                                                          const ExamineeFieldViews& fields);

// Puts the record's raw entries into `sheet`, converts them through the sheet's table and
// computes the aptitude and adjusted scores and levels.
void ScoreExamineeRecord(ScoreSheet& sheet, const ExamineeRecord& record);
