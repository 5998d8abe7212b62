#include "datafile/verify/FileCheck.h"
#include "ExamineeFixture.h"
#include "TempFolder.h"
#include "datafile/format/ExamineeFile.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

namespace {

using CoreTexts::Sjis;

// Test 4 lists 0 to 10 for high school and above, 0 to 6 for junior high school.
class FileCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string high = "T04Q\r\n";
        for (int raw = 0; raw <= 10; ++raw) {
            high += std::to_string(raw) + ",50\r\n";
        }
        WriteBytes(folder_.Path("MirdaA.dat"), high);
        WriteBytes(folder_.Path("MirdaC.dat"), "T04Q\r\n0,1\r\n1,2\r\n2,3\r\n3,4\r\n4,5\r\n"
                                               "5,6\r\n6,7\r\n");
    }
    FileCheck Check(const std::vector<std::string>& lines,
                    const VerificationRecord* record = nullptr) {
        return CheckExamineeLines(lines, std::nullopt, folder_.FolderWithSlash(), record);
    }
    TempFolder folder_;
};

// Every raw score given, so that only the finding looked for stands; age fits the table.
std::string Scored(const char* number, const char* name, const char* table, const char* age,
                   const char* test4) {
    ExamineeRecord examinee;
    examinee.Number = number;
    examinee.Name = Sjis(name);
    examinee.Age = age;
    examinee.TableItem = std::string(table) == "C" ? 0 : 1;
    examinee.RawEntry.fill("0");
    examinee.RawEntry[3] = test4;
    return BuildExamineeLine(examinee);
}

std::vector<std::string> KeysOf(const ExamineeCheck& examinee) {
    std::vector<std::string> keys;
    for (const CheckFinding& finding : examinee.Findings) {
        keys.push_back(CheckKindKey(finding.Kind));
    }
    return keys;
}

TEST_F(FileCheckTest, FindsEachSlipOfAClassPerExaminee) {
    const std::vector<std::string> lines{
        Scored("1001", "山田 太郎", "A", "16", "8"), // clean: 8 is listed in MirdaA.dat
        Scored("1002", "佐藤 花子", "C", "13", "8"), // junior high: 0 to 6
        Scored("1003", "鈴木 一郎", "A", "16", "3"), // held twice
        Scored("1003", "高橋 次郎", "A", "16", "3"),
        Scored("", "田中 三郎", "A", "", "3"),              // no number, no age
        ExamineeLineOf("1006", Sjis("伊藤 四郎"), "A", {}), // a roster line: not yet scored
        "",
        Scored("1008", "渡辺 五郎", "C", "16", "3"), // table not the age's
    };
    const FileCheck check = Check(lines);
    EXPECT_EQ(check.Examinees, 8);
    EXPECT_FALSE(check.HasRecord);
    ASSERT_EQ(check.Found.size(), 7u);
    EXPECT_EQ(check.Found[0].Position, 1);
    EXPECT_EQ(check.Found[0].Name, Sjis("佐藤 花子"));
    EXPECT_EQ(KeysOf(check.Found[0]), (std::vector<std::string>{"raw_out_of_range"}));
    EXPECT_EQ(check.Found[0].Findings[0].Message, Sjis("粗点 4 は 0～6 の範囲です（8）"));
    EXPECT_EQ(KeysOf(check.Found[1]), (std::vector<std::string>{"number_duplicate"}));
    EXPECT_EQ(check.Found[1].Findings[0].Message, Sjis("受験番号 1003 は 4 番目にもあります"));
    EXPECT_EQ(check.Found[2].Findings[0].Message, Sjis("受験番号 1003 は 3 番目にもあります"));
    EXPECT_EQ(KeysOf(check.Found[3]), (std::vector<std::string>{"number_missing", "age_missing"}));
    EXPECT_EQ(KeysOf(check.Found[4]), (std::vector<std::string>{"age_missing", "not_scored"}));
    EXPECT_EQ(KeysOf(check.Found[5]), (std::vector<std::string>{"empty_line"}));
    EXPECT_EQ(check.Found[5].Position, 6);
    EXPECT_EQ(KeysOf(check.Found[6]), (std::vector<std::string>{"table_mismatch"}));
    EXPECT_FALSE(check.Clean());
}

TEST_F(FileCheckTest, AClassKeyedWellIsClean) {
    const FileCheck check =
        Check({Scored("1", "一", "A", "16", "10"), Scored("2", "二", "C", "14", "6")});
    EXPECT_TRUE(check.Clean());
    EXPECT_EQ(check.Examinees, 2);
}

// With a record beside the file, every examinee it does not hold with its line as it stands is
// named; one changed since it was verified counts as unverified again.
TEST_F(FileCheckTest, UnverifiedExamineesWhenARecordExists) {
    const std::string one = Scored("1", "一", "A", "16", "10");
    const std::string two = Scored("2", "二", "A", "16", "9");
    VerificationRecord record;
    record.Verify(one, "2026/12/20 10:00:00");
    record.Verify(two, "2026/12/20 10:00:00");
    const std::string twoChanged = Scored("2", "二", "A", "16", "8");
    const FileCheck check = Check({one, twoChanged, Scored("3", "三", "A", "16", "7")}, &record);
    EXPECT_TRUE(check.HasRecord);
    EXPECT_EQ(check.Unverified, 2);
    ASSERT_EQ(check.Found.size(), 2u);
    EXPECT_EQ(check.Found[0].Position, 1);
    EXPECT_EQ(KeysOf(check.Found[0]), (std::vector<std::string>{"unverified"}));
}

TEST_F(FileCheckTest, AMissingTableIsAnError) {
    TempFolder empty;
    EXPECT_THROW(CheckExamineeLines(std::vector<std::string>{Scored("1", "一", "C", "13", "1")},
                                    std::nullopt, empty.FolderWithSlash()),
                 MirdaError);
}

// A 実施日 that is not a date is a finding of the file, and the examinees are checked all the
// same; every other rejection stands.
TEST_F(FileCheckTest, ReadingForTheCheckReportsAnUnreadableDate) {
    const std::string header = Sjis("DataVar=1\r\n実施日=2003/02/30\r\n対象者=\r\n採点者=\r\n"
                                    "受験番号\r\n");
    WriteBytes(folder_.Path("日付.csv"), header + Scored("1", "一", "A", "16", "99") + "\r\n");
    const FileForCheck file = ReadFileForCheck(folder_.Path("日付.csv"));
    ASSERT_FALSE(file.Rejection);
    ASSERT_EQ(file.FileFindings.size(), 1u);
    EXPECT_EQ(file.FileFindings[0].Message, Sjis("実施日 '2003/02/30' は日付ではありません"));
    ASSERT_EQ(file.ExamineeLines.size(), 1u);

    WriteBytes(folder_.Path("版.csv"), Sjis("実施日=2003/02/30\r\n\r\n\r\n\r\n\r\n"));
    EXPECT_TRUE(ReadFileForCheck(folder_.Path("版.csv")).Rejection);
    WriteBytes(folder_.Path("短い.csv"), Sjis("DataVar=1\r\n実施日=x\r\n"));
    EXPECT_TRUE(ReadFileForCheck(folder_.Path("短い.csv")).Rejection);
    EXPECT_TRUE(ReadFileForCheck(folder_.Path("無い.csv")).Rejection);
}

} // namespace
