#include "datafile/format/ExamineeLine.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

namespace {

using CoreTexts::Sjis;

ExamineeFields SampleFields() {
    ExamineeFields fields;
    for (size_t k = 0; k < fields.size(); ++k) {
        fields[k] = "f" + std::to_string(k);
    }
    fields[5] = Sjis("山田 太郎");
    fields[6] = Sjis("やまだ　たろう");
    fields[8] = "C";
    fields[9] = "M";
    fields[10] = "R";
    fields[11] = "";
    fields[12] = "";
    fields[13] = "abc";
    fields[30] = "200";
    return fields;
}

TEST(ExamineeLine, BuildsThirtyOneFieldsAndSplitsThemBack) {
    const ExamineeFields fields = SampleFields();
    const std::string line = BuildExamineeLine(fields);
    EXPECT_EQ(line.rfind("f0,f1,f2,f3,f4,\"" + Sjis("山田 太郎") + "\",", 0), 0u);
    EXPECT_NE(line.find(Sjis("やまだ　たろう") + ",f7,C,M,R,,,abc,"), std::string::npos);
    EXPECT_EQ(line.substr(line.size() - 4), ",200");
    EXPECT_EQ(SplitExamineeLine(line), fields);
}

TEST(ExamineeLine, CommittedFieldsWithBrokenCp932ReadBackUnchanged) {
    // Fields read from a damaged file keep their bytes on screen; committing them again must
    // neither merge them with their neighbours nor shift the fields behind them.
    ExamineeFields fields = SampleFields();
    fields[7] = "1\x81";      // a lone lead byte at the end, before the separator
    fields[12] = "\x81";      // a raw entry that is a lone lead byte
    fields[13] = "\x9F\"x";   // a lead byte before a quote
    fields[14] = "\xE0,\xFC"; // a lead byte before a comma
    std::string line = BuildExamineeLine(fields);
    for (int commit = 0; commit < 3; ++commit) {
        ASSERT_EQ(SplitExamineeLine(line), fields) << "commit " << commit;
        line = BuildExamineeLine(SplitExamineeLine(line));
    }
}

TEST(ExamineeLine, ReadsMissingFieldsAsEmptyAndIgnoresFieldsBeyondThe31st) {
    const ExamineeFields few = SplitExamineeLine("001,school");
    EXPECT_EQ(few[0], "001");
    EXPECT_EQ(few[1], "school");
    for (size_t k = 2; k < few.size(); ++k) {
        EXPECT_EQ(few[k], "");
    }
    std::string many;
    for (int k = 0; k < 40; ++k) {
        many += std::to_string(k) + ",";
    }
    const ExamineeFields fields = SplitExamineeLine(many);
    EXPECT_EQ(fields[30], "30");
    EXPECT_EQ(SplitExamineeLine(""), ExamineeFields{});
}

TEST(ExamineeLine, SplitsHandEditedLinesWithoutReadingPastTheirEnd) {
    // An unclosed quote runs to the end of the line, keeping its last character.
    const ExamineeFields unclosed = SplitExamineeLine("1,\"a, b");
    EXPECT_EQ(unclosed[1], "a, b");
    EXPECT_EQ(unclosed[2], "");
    // A lone lead byte at the end of the line is a character of its own.
    EXPECT_EQ(SplitExamineeLine("1,\x81")[1], "\x81");
    EXPECT_EQ(SplitExamineeLine("1,\"\x81")[1], "\x81");
    const std::string megabyte(1 << 20, 'q');
    EXPECT_EQ(SplitExamineeLine(megabyte + "," + megabyte)[1], megabyte);
}

// A split line's fields are scored as its record is, on odd raw entries too (blank, not a
// number, hexadecimal, signed, out of range, summed trials), and RawEntry is left alone.
TEST(ExamineeLine, ScoresTheFieldsAsTheRecordIsScored) {
    ScoreSheet table;
    for (size_t c = 0; c < table.Table.Cells.size(); ++c) {
        table.Table.Cells[c] = static_cast<int32_t>(c % 97) + 1;
    }
    const std::vector<std::vector<std::string>> rawSets{
        {"5", "4", "", "abc", "$1F", "0x10", "-3", " 7", "2147483647", "9", "10", "11", "1", "2",
         "3", "4", "5", "6", "7"},
        {"180", "40", "50", "60", "70", "60", "60", "60", "50", "40", "40", "20", "20", "20", "20",
         "20", "20", "80", "80"},
        {"181", "", "", "", "", "", "", "", "", "", "", "-1", "1", "-2147483648", "7", "x", "8",
         "81", "0"}};
    for (const std::vector<std::string>& raws : rawSets) {
        ExamineeFields fields = SampleFields();
        std::copy(raws.begin(), raws.end(), fields.begin() + FirstRawField);
        const std::string line = BuildExamineeLine(fields);
        ScoreSheet byRecord = table;
        ScoreExamineeRecord(byRecord, ReadExamineeLine(line));
        ScoreSheet byFields = table;
        byFields.RawEntry.fill("old");
        std::string scratch;
        ScoreExamineeFields(byFields, SplitExamineeLineViews(line, scratch));
        EXPECT_EQ(byFields.ConvScore, byRecord.ConvScore) << raws[0];
        EXPECT_EQ(byFields.AptScore, byRecord.AptScore) << raws[0];
        EXPECT_EQ(byFields.AdjScore, byRecord.AdjScore) << raws[0];
        EXPECT_EQ(byFields.AptLevel, byRecord.AptLevel) << raws[0];
        EXPECT_EQ(byFields.AdjLevel, byRecord.AdjLevel) << raws[0];
        EXPECT_EQ(byFields.RawEntry[0], "old");
    }
}

TEST(ExamineeRecord, ChoosesTheFirstRadioItemOnlyForTheExactCapitalLetter) {
    struct Case {
        const char* table;
        const char* sex;
        const char* hand;
        int tableItem, sexItem, handItem;
    };
    for (const Case& c :
         {Case{"C", "M", "R", 0, 0, 0}, Case{"A", "F", "L", 1, 1, 1}, Case{"c", "m", "r", 1, 1, 1},
          Case{"", "", "", 1, 1, 1}, Case{"CC", "MF", "RL", 1, 1, 1}}) {
        ExamineeFields fields;
        fields[8] = c.table;
        fields[9] = c.sex;
        fields[10] = c.hand;
        const ExamineeRecord record = RecordFromFields(fields);
        EXPECT_EQ(record.TableItem, c.tableItem) << c.table;
        EXPECT_EQ(record.SexItem, c.sexItem) << c.sex;
        EXPECT_EQ(record.HandItem, c.handItem) << c.hand;
    }
    const ExamineeRecord blank = ReadExamineeLine("");
    EXPECT_EQ(blank.Name, "");
    EXPECT_EQ(blank.TableItem, 1);
    EXPECT_TRUE(blank.MemoLines.empty());
}

TEST(ExamineeRecord, RoundTripsTheScreenFieldsWithTheMemoNested) {
    ExamineeRecord record;
    record.Number = "007";
    record.School = Sjis("第一中学");
    record.Course = Sjis("普通");
    record.Grade = "3";
    record.Class = "2";
    record.Name = Sjis("山田 太郎");
    record.Kana = Sjis("やまだ たろう");
    record.Age = "14";
    record.TableItem = 0;
    record.SexItem = 1;
    record.HandItem = 0;
    record.MemoLines = {Sjis("遅刻"), "", Sjis("再検査 要"), "\"quoted\", too"};
    for (size_t k = 0; k < record.RawEntry.size(); ++k) {
        record.RawEntry[k] = k % 3 == 0 ? "" : std::to_string(k * 7);
    }
    const std::string line = BuildExamineeLine(record);
    const ExamineeFields fields = SplitExamineeLine(line);
    EXPECT_EQ(fields[8], "C");
    EXPECT_EQ(fields[9], "F");
    EXPECT_EQ(fields[10], "R");
    EXPECT_EQ(fields[11], Sjis("遅刻,,\"再検査 要\",\"\"\"quoted\"\", too\""));
    const ExamineeRecord back = ReadExamineeLine(line);
    EXPECT_EQ(FieldsFromRecord(back), FieldsFromRecord(record));
    EXPECT_EQ(back.MemoLines, record.MemoLines);
    EXPECT_EQ(back.RawEntry, record.RawEntry);

    record.MemoLines.clear(); // an empty memo is written as nothing
    EXPECT_NE(BuildExamineeLine(record).find(",R,,"), std::string::npos);
}

} // namespace
