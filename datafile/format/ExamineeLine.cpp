#include "datafile/format/ExamineeLine.h"

#include "scoring/Computation.h"
#include "text/FieldList.h"
#include "text/FieldListEncoding.h"

namespace {

// The text fields 0 to 7 of a record, in field order (const or not, as the record is).
template <typename Record> auto TextFields(Record& record) {
    return std::array{&record.Number, &record.School, &record.Course, &record.Grade,
                      &record.Class,  &record.Name,   &record.Kana,   &record.Age};
}

int ItemOf(std::string_view field, const char* firstItemCode) {
    return field == firstItemCode ? 0 : 1;
}

std::string CodeOf(int item, const char* firstItemCode, const char* secondItemCode) {
    return item == 0 ? firstItemCode : secondItemCode;
}

constexpr size_t TableField = 8;

// The record of the fields, held as strings or as views.
template <typename Fields> ExamineeRecord RecordOf(const Fields& fields) {
    ExamineeRecord record;
    const auto texts = TextFields(record);
    for (size_t k = 0; k < texts.size(); ++k) {
        *texts[k] = fields[k];
    }
    record.TableItem = ItemOf(fields[TableField], "C");
    record.SexItem = ItemOf(fields[9], "M");
    record.HandItem = ItemOf(fields[10], "R");
    record.MemoLines = DecodeFieldList(fields[MemoField]);
    for (size_t k = 0; k < record.RawEntry.size(); ++k) {
        record.RawEntry[k] = fields[FirstRawField + k];
    }
    return record;
}

} // namespace

std::string BuildExamineeLine(const ExamineeFields& fields) {
    return EncodeFieldList(std::vector<std::string>(fields.begin(), fields.end()));
}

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
    fields[8] = CodeOf(record.TableItem, "C", "A");
    fields[9] = CodeOf(record.SexItem, "M", "F");
    fields[10] = CodeOf(record.HandItem, "R", "L");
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
    return ItemOf(fields[TableField], "C");
}

void ScoreExamineeFields(ScoreSheet& sheet, const ExamineeFieldViews& fields) {
    RawScores raw;
    ReadRawScores(&fields[FirstRawField], raw);
    ConvertRawScores(sheet.Table, raw, sheet.ConvScore);
    ComputeAptitudes(sheet);
}

void ScoreExamineeRecord(ScoreSheet& sheet, const ExamineeRecord& record) {
    sheet.RawEntry = record.RawEntry;
    ConvertAllTests(sheet);
    ComputeAptitudes(sheet);
}
