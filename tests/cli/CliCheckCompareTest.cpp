/*
 * Runs mirda-cli's check and compare commands on small data files and pins down their exit codes,
 * text and JSON. Every test gets a fresh temporary folder with a copy of the program and two
 * tables, writes its files there from lines made by Keyed, and looks at what Run brings back. The
 * exit codes expected throughout are 0 when nothing is found, 1 for a finding or a difference, 2
 * for a file that cannot be read and 64 for a wrong command line.
 */
#include "CliRunner.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/verify/VerificationRecord.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

namespace {

using CoreTexts::Sjis;

// mirda-cli beside its two tables: test 4 lists 0 to 10 for high school and above, 0 to 6 for
// junior high school.
class CliCheckCompare : public ::testing::Test {
protected:
    // The tables have to lie in the folder of the copied program, since most tests name none on
    // the command line. MirdaA.dat gets a row for each raw score from 0 to 10. MirdaC.dat makes do
    // with its two ends, 0 and 6, from which the range 0～6 in the expected messages follows.
    void SetUp() override {
        cli_ = CopyCliInto(folder);
        std::string high = "T04Q\r\n";
        for (int raw = 0; raw <= 10; ++raw) {
            high += std::to_string(raw) + ",50\r\n";
        }
        WriteBytes(folder.Path("MirdaA.dat"), high);
        WriteBytes(folder.Path("MirdaC.dat"), "T04Q\r\n0,1\r\n6,7\r\n");
    }
    CliRun Run(std::vector<CliArgument> arguments) { return RunCli(arguments, cli_); }
    TempFolder folder;
    Path cli_;
};

// An examinee with every raw score 0 but test 4, which is `test4`.
std::string Keyed(const char* number, const char* name, const char* table, const char* age,
                  const char* test4) {
    std::vector<std::string> raw(19, "0");
    // Raw scores are indexed from 0, so test 4 is entry 3 of the 19.
    raw[3] = test4;
    // ExamineeLineOf is given no age, so the line is read back into a record, the age set there,
    // and the line built anew.
    ExamineeRecord examinee = ReadExamineeLine(ExamineeLineOf(number, Sjis(name), table, raw));
    examinee.Age = age;
    return BuildExamineeLine(examinee);
}

TEST_F(CliCheckCompare, CheckListsPerExamineeAndExitsOneWhenSomethingIsFound) {
    // Every examinee has something wrong. The first and third share number 1001; the second has 8
    // where table C ends at 6; the third also has a score that is no whole number; the last lacks
    // number, age and scores. The 8 of the first is within table A's 0 to 10 and must not be
    // reported.
    WriteDataFile(folder.Path("組.csv"), {Keyed("1001", "山田 太郎", "A", "16", "8"),
                                          Keyed("1002", "佐藤 花子", "C", "13", "8"),
                                          Keyed("1001", "鈴木 一郎", "A", "16", "3.5"),
                                          ExamineeLineOf("", Sjis("田中 三郎"), "A", {})});
    const CliRun text = Run({"check", folder.Path("組.csv")});
    EXPECT_EQ(text.ExitCode, 1) << text.Err;
    // The whole output is compared, so order and spacing count too. Positions start at 1, each of
    // the two 1001 names the other's position, and an empty number leaves its gap in the heading.
    EXPECT_EQ(text.Out, folder.Path("組.csv") + ": 4 人を点検しました\n"
                                                "1 番目  受験番号 1001  山田 太郎\n"
                                                "    受験番号 1001 は 3 番目にもあります\n"
                                                "2 番目  受験番号 1002  佐藤 花子\n"
                                                "    粗点 4 は 0～6 の範囲です（8）\n"
                                                "3 番目  受験番号 1001  鈴木 一郎\n"
                                                "    受験番号 1001 は 1 番目にもあります\n"
                                                "    粗点 4 は数字ではありません（3.5）\n"
                                                "4 番目  受験番号   田中 三郎\n"
                                                "    受験番号が空です\n"
                                                "    年齢が空です\n"
                                                "    未採点です（粗点がひとつもありません）\n"
                                                "4 人に見つかりました\n");

    const CliRun json = Run({"check", folder.Path("組.csv"), "--json"});
    EXPECT_EQ(json.ExitCode, 1);
    // rfind() with position 0 can match only at the very start, so a result of 0 means that the
    // output begins with this text. Without a verification record "unverified" is null, not 0.
    EXPECT_EQ(json.Out.rfind(
                  "{\"file\": \"" + folder.Path("組.csv") +
                      "\", \"examinees\": 4, \"verification_record\": false, "
                      "\"unverified\": null, \"file_findings\": [], \"findings\": [\n"
                      R"(    {"record": 1, "number": "1001", "name": "山田 太郎", )"
                      R"("problems": [{"kind": "number_duplicate", "fields": ["受験番号"], )"
                      R"("value": "1001", "message": "受験番号 1001 は 3 番目にもあります"}]},)",
                  0),
              0u)
        << json.Out;
    EXPECT_NE(json.Out.find(R"({"kind": "raw_out_of_range", "fields": ["粗点 4"], "value": "8", )"),
              std::string::npos);
}

// With --table every examinee is held against that one table; a record beside the file makes
// the examinees it does not hold findings, one changed after verification among them.
TEST_F(CliCheckCompare, CheckWithOneTableAndARecordOfVerifiedExaminees) {
    // Both scores are within their own tables: 8 in A's 0 to 10, and 6 just at the upper end of
    // C's 0 to 6. So the first run finds nothing and exits with 0.
    const std::string yamada = Keyed("1001", "山田 太郎", "A", "16", "8");
    const std::string sato = Keyed("1002", "佐藤 花子", "C", "13", "6");
    WriteDataFile(folder.Path("組.csv"), {yamada, sato});
    const CliRun clean = Run({"check", folder.Path("組.csv")});
    EXPECT_EQ(clean.ExitCode, 0) << clean.Out;
    EXPECT_NE(clean.Out.find("見つかったことはありません\n"), std::string::npos);
    // Held against table C alone, the first examinee's 8 is above 6, although the examinee's own
    // table allows it.
    EXPECT_EQ(Run({"check", folder.Path("組.csv"), "--table", folder.Path("MirdaC.dat")}).ExitCode,
              1);

    // The second examinee is recorded with 0 for test 4 while the data file says 6, as if the
    // score had been changed after verification. The recorded line no longer matches, so one of
    // the two counts as unverified; the first matches and does not.
    VerificationRecord record;
    record.Verify(yamada, "2026/12/20 10:00:00");
    record.Verify(Keyed("1002", "佐藤 花子", "C", "13", "0"), "2026/12/20 10:00:00");
    record.WriteBeside(
        folder.Path("組.csv"),
        std::vector<std::string>{yamada, Keyed("1002", "佐藤 花子", "C", "13", "0")});
    const CliRun verified = Run({"check", folder.Path("組.csv"), "--json"});
    EXPECT_EQ(verified.ExitCode, 1);
    EXPECT_NE(verified.Out.find(R"("verification_record": true, "unverified": 1, )"),
              std::string::npos)
        << verified.Out;
    // The finding concerns the examinee as a whole, so it names no field and carries no value.
    EXPECT_NE(verified.Out.find(R"({"record": 2, "number": "1002", "name": "佐藤 花子", )"
                                R"("problems": [{"kind": "unverified", "fields": [], "value": "", )"
                                R"("message": "照合されていません"}]})"),
              std::string::npos);
}

TEST_F(CliCheckCompare, CheckReportsADateThatIsNoDateAndFailsOnWhatItCannotRead) {
    // Month 13 makes the date impossible, while the one examinee has nothing wrong, so the exit
    // code 1 comes from the file's heading alone. Keyed has already converted the name, which is
    // why its line is added outside Sjis().
    WriteBytes(folder.Path("日付.csv"),
               Sjis("DataVar=1\r\n実施日=2003/13/01\r\n対象者=\r\n採点者=\r\n受験番号\r\n") +
                   Keyed("1", "一", "A", "16", "1") + "\r\n");
    const CliRun date = Run({"check", folder.Path("日付.csv")});
    EXPECT_EQ(date.ExitCode, 1);
    // The line break and the indent before the message make sure that it stands on a line of its
    // own.
    EXPECT_NE(date.Out.find("\n    実施日 '2003/13/01' は日付ではありません\n"), std::string::npos)
        << date.Out;
    // Too few or too many files and an option that check does not take give 64, even though no
    // file "a" was written: the command line is judged before a file is opened. Only a well-formed
    // call that names a missing file gets as far as 2.
    const struct {
        std::vector<CliArgument> Arguments;
        int ExitCode;
    } cases[] = {
        {{"check"}, 64},
        {{"check", "a", "b"}, 64},
        {{"check", "a", "--force"}, 64},
        {{"check", "無い.csv"}, 2},
        {{"compare", "a"}, 64},
        {{"compare", "a", "b", "c"}, 64},
        {{"compare", "無い.csv", "無い2.csv"}, 2},
    };
    for (const auto& c : cases) {
        const CliRun result = Run(c.Arguments);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Arguments.back().Bytes;
        // Failed calls leave standard output empty, so whoever reads it never takes an error
        // message for a result.
        EXPECT_EQ(result.Out, "");
    }
}

TEST_F(CliCheckCompare, CompareAgreesOnTheSameExamineesInAnotherOrder) {
    const std::string yamada = Keyed("1001", "山田 太郎", "A", "16", "7");
    const std::string sato = Keyed("1002", "佐藤 花子", "C", "13", "6");
    ExamineeRecord yamadaAgain = ReadExamineeLine(yamada);
    // "07" and "7" are the same score typed differently and must count as agreeing. The second
    // file also lists the examinees in reverse, which shows that they are paired by number and not
    // by position.
    yamadaAgain.RawEntry[3] = "07";
    WriteDataFile(folder.Path("一人目.csv"), {yamada, sato});
    WriteDataFile(folder.Path("二人目.csv"), {sato, BuildExamineeLine(yamadaAgain)});
    const CliRun result = Run({"compare", folder.Path("一人目.csv"), folder.Path("二人目.csv")});
    EXPECT_EQ(result.ExitCode, 0) << result.Out << result.Err;
    EXPECT_NE(result.Out.find(": 2 人が一致\n"), std::string::npos);
    EXPECT_NE(result.Out.find("二つのファイルは一致しています\n"), std::string::npos);
}

// Each thing that keeps two keyings from agreeing fails the comparison alone, not only a field
// that differs.
TEST_F(CliCheckCompare, CompareExitsOneForEachKindOfDisagreementAlone) {
    const std::string yamada = Keyed("1001", "山田 太郎", "A", "16", "7");
    const std::string sato = Keyed("1002", "佐藤 花子", "C", "13", "6");
    // One examinee, 1001, is in both files each time, and only the named thing is wrong. In the
    // case of the number held twice even the contents are equal, yet the comparison must fail,
    // since it is open which of the two lines belongs to the other file's one.
    const struct {
        const char* Case;
        std::vector<std::string> First;
        std::vector<std::string> Second;
    } cases[] = {
        {"only in the first", {yamada, sato}, {yamada}},
        {"only in the second", {yamada}, {sato, yamada}},
        {"a number held twice", {yamada, yamada}, {yamada}},
        {"an empty number", {yamada, Keyed("", "番号なし", "A", "16", "1")}, {yamada}},
        {"a field", {yamada}, {Keyed("1001", "山田 太郎", "A", "16", "8")}},
    };
    for (const auto& c : cases) {
        WriteDataFile(folder.Path("一人目.csv"), c.First);
        WriteDataFile(folder.Path("二人目.csv"), c.Second);
        // The exit code must not depend on the form of the output.
        for (const bool json : {false, true}) {
            std::vector<CliArgument> arguments{"compare", folder.Path("一人目.csv"),
                                               folder.Path("二人目.csv")};
            if (json) {
                arguments.push_back("--json");
            }
            const CliRun result = Run(arguments);
            EXPECT_EQ(result.ExitCode, 1) << c.Case << (json ? " --json" : "") << result.Out;
        }
    }
}

TEST_F(CliCheckCompare, CompareNamesEveryDifferenceAndWhatCannotBePaired) {
    // The second keying starts as a copy of the first and then differs in name, test 4 and table,
    // so that just these three fields may be listed. TableItem 0 is the table shown as 中学生用 in the
    // text and as "C" in the JSON.
    ExamineeRecord yamada = ReadExamineeLine(Keyed("1001", "山田 太郎", "A", "16", "7"));
    ExamineeRecord yamadaSecond = yamada;
    yamadaSecond.Name = Sjis("山田 太朗");
    yamadaSecond.RawEntry[3] = "8";
    yamadaSecond.TableItem = 0;
    // 1001 is the only number that can be paired, at position 1 here and 2 in the second file.
    // 1002 is missing there, 1003 occurs twice here, 1004 exists only there, and one examinee
    // there has no number.
    WriteDataFile(folder.Path("一人目.csv"),
                  {BuildExamineeLine(yamada), Keyed("1002", "佐藤 花子", "C", "13", "6"),
                   Keyed("1003", "鈴木 一郎", "A", "16", "1"),
                   Keyed("1003", "鈴木 次郎", "A", "16", "1")});
    WriteDataFile(folder.Path("二人目.csv"),
                  {Keyed("1004", "高橋 四郎", "A", "16", "1"), BuildExamineeLine(yamadaSecond),
                   Keyed("", "番号なし", "A", "16", "1")});
    const Path first = folder.Path("一人目.csv");
    const Path second = folder.Path("二人目.csv");
    const CliRun text = Run({"compare", first, second});
    EXPECT_EQ(text.ExitCode, 1);
    // No pair agrees, as the only one differs. 1003 appears as held twice and not also among those
    // only in the first file, and the examinee without a number is likewise listed once, under its
    // own heading.
    EXPECT_EQ(text.Out, first + " と " + second + " を受験番号で比べました: 0 人が一致\n" + first +
                            " だけにある受検者: 2 番目  受験番号 1002  佐藤 花子\n" + second +
                            " だけにある受検者: 1 番目  受験番号 1004  高橋 四郎\n" + first +
                            ": 受験番号 1003 が 2 人にあります: 3 4 番目\n" + second +
                            " の受験番号が空の受検者: 3 番目  受験番号   番号なし\n"
                            "受験番号 1001  山田 太郎  (" +
                            first + " 1 番目, " + second +
                            " 2 番目)\n"
                            "    氏名: 山田 太郎 | 山田 太朗\n"
                            "    換算表: 高校以上用 | 中学生用\n"
                            "    粗点 4: 7 | 8\n"
                            "違いがあります\n");

    const CliRun json = Run({"compare", first, second, "--json"});
    EXPECT_EQ(json.ExitCode, 1);
    // The JSON repeats the findings of the text with positions as numbers, again from 1: the two
    // 1003 are records 3 and 4. Files are called "first" and "second" here instead of by path.
    EXPECT_NE(json.Out.find(R"("agree": false, "agreeing": 0, "only_in_first": [)"
                            "\n    "
                            R"({"record": 2, "number": "1002", "name": "佐藤 花子"})"),
              std::string::npos)
        << json.Out;
    EXPECT_NE(json.Out.find(R"({"file": "first", "number": "1003", "records": [3, 4]})"),
              std::string::npos);
    EXPECT_NE(json.Out.find(R"({"file": "second", "record": 3, "name": "番号なし"})"),
              std::string::npos);
    // Tables appear by their letters, A and C, where the text output spells out their names.
    EXPECT_NE(json.Out.find(R"({"number": "1001", "name": "山田 太郎", "first_record": 1, )"
                            R"("second_record": 2, "fields": [{"field": "氏名", )"
                            R"("first": "山田 太郎", "second": "山田 太朗"}, )"
                            R"({"field": "換算表", "first": "A", "second": "C"}, )"
                            R"({"field": "粗点 4", "first": "7", "second": "8"}]})"),
              std::string::npos);
}

} // namespace
