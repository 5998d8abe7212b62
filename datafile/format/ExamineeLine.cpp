/*
 * Converts an examinee line between its text, its 31 fields and the record the screen holds, and
 * scores its raw entries. Reading splits a line into views and copies them into a record through
 * RecordOf; writing goes back through FieldsFromRecord and BuildExamineeLine. The memo is a field
 * list inside a field, so it is encoded and decoded once more than the rest. Scoring takes either
 * views or a record, and needs the conversion table chosen beforehand.
 */
#include "datafile/format/ExamineeLine.h"

#include "scoring/Computation.h"
#include "text/FieldList.h"
#include "text/FieldListEncoding.h"

namespace {

// The text fields 0 to 7 of a record, in field order (const or not, as the record is).
template <typename Record> auto TextFields(Record& record) {
    // Pointer k stands for field k, and RecordOf and FieldsFromRecord both rely on this order;
    // changing it would put values in the wrong fields.
    return std::array{&record.Number, &record.School, &record.Course, &record.Grade,
                      &record.Class,  &record.Name,   &record.Kana,   &record.Age};
}

// The letters of items 0 and 1 of the choice fields 8, 9 and 10.
constexpr const char* ChoiceLetters[3][2] = {{"C", "A"}, {"M", "F"}, {"R", "L"}};

// The record of the fields, held as strings or as views.
template <typename Fields> ExamineeRecord RecordOf(const Fields& fields) {
    ExamineeRecord record;
    const auto texts = TextFields(record);
    for (size_t k = 0; k < texts.size(); ++k) {
        *texts[k] = fields[k];
    }
    record.TableItem = ChoiceItemOfField(TableField, fields[TableField]);
    record.SexItem = ChoiceItemOfField(SexField, fields[SexField]);
    record.HandItem = ChoiceItemOfField(HandField, fields[HandField]);
    record.MemoLines = DecodeFieldList(fields[MemoField]);
    for (size_t k = 0; k < record.RawEntry.size(); ++k) {
        record.RawEntry[k] = fields[FirstRawField + k];
    }
    return record;
}

} // namespace

// `field` must be 8, 9 or 10. Only an exact match selects item 0: for field 9, "M" gives 0, while
// "m", "X" and an empty text give 1.
int ChoiceItemOfField(int field, std::string_view letter) {
    return letter == ChoiceLetters[field - TableField][0] ? 0 : 1;
}

const char* ChoiceLetterOfField(int field, int item) {
    return ChoiceLetters[field - TableField][item == 0 ? 0 : 1];
}

std::string BuildExamineeLine(const ExamineeFields& fields) {
    return EncodeFieldList(std::vector<std::string>(fields.begin(), fields.end()));
}

// The views can point into `scratch` as well as `line`, so both must outlive them unchanged.
ExamineeFieldViews SplitExamineeLineViews(std::string_view line, std::string& scratch) {
    ExamineeFieldViews views{};
    DecodeFieldViews(line, scratch, views.data(), views.size());
    return views;
}

ExamineeFields SplitExamineeLine(std::string_view line) {
    std::string scratch;
    const ExamineeFieldViews views = SplitExamineeLineViews(line, scratch);
    ExamineeFields fields;
    for (size_t k = 0; k < fields.size(); ++k) {
        fields[k] = views[k];
    }
    return fields;
}

ExamineeRecord RecordFromFields(const ExamineeFields& fields) {
    return RecordOf(fields);
}

ExamineeFields FieldsFromRecord(const ExamineeRecord& record) {
    ExamineeFields fields;
    const auto texts = TextFields(record);
    for (size_t k = 0; k < texts.size(); ++k) {
        fields[k] = *texts[k];
    }
    // Writing back normalises the letters: a 性別 of "X" was read as item 1 and now becomes "F".
    fields[TableField] = ChoiceLetterOfField(TableField, record.TableItem);
    fields[SexField] = ChoiceLetterOfField(SexField, record.SexItem);
    fields[HandField] = ChoiceLetterOfField(HandField, record.HandItem);
    fields[MemoField] = EncodeFieldList(record.MemoLines);
    for (size_t k = 0; k < record.RawEntry.size(); ++k) {
        fields[FirstRawField + k] = record.RawEntry[k];
    }
    return fields;
}

ExamineeRecord ReadExamineeLine(std::string_view line) {
    std::string scratch;
    return RecordOf(SplitExamineeLineViews(line, scratch));
}

std::string BuildExamineeLine(const ExamineeRecord& record) {
    return BuildExamineeLine(FieldsFromRecord(record));
}

int TableItemOfFields(const ExamineeFieldViews& fields) {
    return ChoiceItemOfField(TableField, fields[TableField]);
}

void ScoreExamineeFields(ScoreSheet& sheet, const ExamineeFieldViews& fields) {
    RawScores raw;
    // The 19 raw fields lie side by side from field 12 on, so a pointer to the first reaches them
    // all.
    ReadRawScores(&fields[FirstRawField], raw);
    ConvertRawScores(sheet.Table, raw, sheet.ConvScore);
    ComputeAptitudes(sheet);
}

std::array<int32_t, AptitudeCount> AptitudeScoresOfFields(const ConversionTable& table,
                                                          const ExamineeFieldViews& fields) {
    // The scores are held in locals, so no ScoreSheet is needed or changed.
    RawScores raw;
    ReadRawScores(&fields[FirstRawField], raw);
    ConvertedScores converted;
    ConvertRawScores(table, raw, converted);
    return AptitudeScores(converted);
}

// record.TableItem is not looked at: the caller must already have put the matching table in the
// sheet. RawEntry is set first because ConvertAllTests is given nothing but the sheet.
void ScoreExamineeRecord(ScoreSheet& sheet, const ExamineeRecord& record) {
    sheet.RawEntry = record.RawEntry;
    ConvertAllTests(sheet);
    ComputeAptitudes(sheet);
}
