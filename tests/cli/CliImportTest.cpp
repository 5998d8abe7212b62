// mirda-cli import on the files a real spreadsheet program wrote (tests/datafile/取り込み/).
#include "CliRunner.h"
#include "datafile/format/ExamineeLine.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using CoreTexts::Sjis;

// File names are appended directly, so this has to end with a slash.
const std::string Fixtures = MIRDA_IMPORT_FIXTURES;

// GoogleTest builds a new fixture object for each test, so the folder starts empty and the entry
// counts below hold.
class CliImport : public ::testing::Test {
protected:
    Path Out() const { return folder.Path("取り込み後.csv"); }
    TempFolder folder;
};

TEST_F(CliImport, WritesTheSavedBackDataFileAsTheProgramWroteIt) {
    const std::string original = ReadBytes(Path(Fixtures + "元のデータ.csv"));
    // Both encodings must come back to the original's bytes. The second pass finds the first one's
    // output, hence --force.
    for (const char* input : {"表計算で保存_CP932.csv", "表計算で保存_UTF8.csv"}) {
        const CliRun result = RunCli({"import", Fixtures + input, Out(), "--force"});
        EXPECT_EQ(result.ExitCode, 0) << result.Err;
        const std::string imported = ReadBytes(Out());
        // Everything up to the examinee whose 007, 014, +3 and 05 the spreadsheet made numbers.
        const size_t changed = original.find("007,");
        ASSERT_NE(changed, std::string::npos);
        EXPECT_EQ(imported.substr(0, changed), original.substr(0, changed)) << input;
        // The spreadsheet turned 007 into the number 7, and the import keeps 7: the lost zeros
        // cannot be told from the saved file.
        EXPECT_EQ(imported.substr(changed, 2), "7,");
        EXPECT_NE(result.Err.find("種類: 表計算ソフトで保存し直したデータファイル"),
                  std::string::npos);
        EXPECT_NE(result.Err.find("取り込んだ受検者: 6 人"), std::string::npos) << result.Err;
    }
}

// The roster comes out as the lines the window builds for examinees typed in by hand.
TEST_F(CliImport, TheImportedRosterScoresAndPrintsLikeATypedOne) {
    const CliRun result = RunCli({"import", Fixtures + "名簿_表計算.csv", Out(), "--date",
                                  "2026/04/10", "--group", "北高校 1年2組", "--scorer", "佐藤"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    // A value that is not understood is reported with its line, yet the run still ends with 0.
    EXPECT_NE(result.Err.find("  8 行目: 男女 の「男子」がわかりません"), std::string::npos);

    // Table 1 stands for A: number 108 has it, and score prints "table": "A" for that record
    // further down.
    struct Typed {
        const char *Number, *Name, *Kana, *Age;
        int Table, Sex, Hand;
        std::vector<std::string> Memo;
    };
    const Typed typed[] = {
        {"101", "青木 翔", "アオキ ショウ", "15", 1, 0, 0, {}},
        {"102", "井上 美咲", "イノウエ ミサキ", "15", 1, 1, 1, {Sjis("眼鏡,前列")}},
        {"103", "上田 蓮", "ウエダ レン", "14", 0, 0, 0, {}},
        {"106", "遠藤 さくら", "エンドウ サクラ", "16", 1, 1, 1, {}},
        {"108", "木村 結衣", "キムラ ユイ", "", 1, 1, 0, {}},
    };
    ExamineeFileContent content;
    content.TestDate = {2026, 4, 10};
    content.TargetGroup = Sjis("北高校 1年2組");
    content.Scorer = Sjis("佐藤");
    // Name and Kana are converted to CP932 here, while Memo is converted in the table above
    // because its list is copied as it is. Grade and class are the same for all five.
    for (const Typed& t : typed) {
        ExamineeRecord record;
        record.Number = t.Number;
        record.Grade = "1";
        record.Class = "2";
        record.Name = Sjis(t.Name);
        record.Kana = Sjis(t.Kana);
        record.Age = t.Age;
        record.TableItem = t.Table;
        record.SexItem = t.Sex;
        record.HandItem = t.Hand;
        record.MemoLines = t.Memo;
        content.ExamineeLines.push_back(BuildExamineeLine(record));
    }
    WriteExamineeFile(folder.Path("typed.csv"), content);
    // Comparing whole files covers the header, the order of the examinees and the quoting at once,
    // so the content above must repeat the date, group and scorer given as options.
    EXPECT_EQ(ReadBytes(Out()), ReadBytes(folder.Path("typed.csv")));

    WriteBytes(folder.Path("t.dat"), TinyTableText());
    const CliRun score = RunCli({"score", Out(), "--table", folder.Path("t.dat")});
    EXPECT_EQ(score.ExitCode, 0) << score.Err;
    EXPECT_NE(score.Out.find(R"("record": 5, "number": "108", "name": "木村 結衣", "table": "A")"),
              std::string::npos)
        << score.Out;
    const CliRun report =
        RunCli({"report", Out(), folder.Path("r.pdf"), "--table", folder.Path("t.dat")});
    EXPECT_EQ(report.ExitCode, 0) << report.Err;
    const std::string pdf = ReadBytes(folder.Path("r.pdf"));
    // Takes the first /Count in the raw bytes, which has to be the page tree's; 7 is the length of
    // the key with its space. One page for each examinee makes 5.
    const auto pages = pdf.find("/Count ");
    ASSERT_NE(pages, std::string::npos);
    EXPECT_EQ(std::atoi(pdf.c_str() + pages + 7), 5);
}

TEST_F(CliImport, RefusesAnExistingOutWithoutForce) {
    WriteBytes(Out(), "keep me");
    const CliRun refused = RunCli({"import", Fixtures + "名簿_表計算.csv", Out()});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_NE(refused.Err.find(Out().Bytes()), std::string::npos);
    EXPECT_EQ(ReadBytes(Out()), "keep me");
    EXPECT_EQ(RunCli({"import", Fixtures + "名簿_表計算.csv", Out(), "--force"}).ExitCode, 0);
    EXPECT_EQ(ReadBytes(Out()).substr(0, 11), "DataVar=1\r\n");
}

TEST_F(CliImport, NothingToImportUnknownEncodingAndWrongUseWriteNothing) {
    WriteBytes(folder.Path("空の名簿.csv"), "番号,氏名\n,\n\n");
    // The length is given because the last byte is NUL; without it the string would stop at 5
    // bytes.
    WriteBytes(folder.Path("utf16.csv"), std::string("\xFF\xFE\x6A\x75\x2C\x00", 6));
    WriteBytes(folder.Path("引用符.csv"),
               "番号,氏名\n1,一郎\n2,二郎\n3,三郎\n4,\"四郎\n5,五郎\n6,六郎\n");
    const std::string roster = Fixtures + "名簿_表計算.csv";
    // Exit 2 is for an input that cannot be used, 64 for a wrong command line. A character outside
    // CP932 cannot be stored in the data file and a line break would split a header line, so both
    // count as wrong use.
    const struct {
        std::vector<CliArgument> Arguments;
        int ExitCode;
        const char* Message;
    } cases[] = {
        {{"import", folder.Path("空の名簿.csv"), Out()}, 2, "取り込める受検者がいませんでした"},
        {{"import", folder.Path("utf16.csv"), Out()}, 2, "文字コードがわかりません"},
        {{"import", folder.Path("引用符.csv"), Out()}, 2, "5 行目の引用符 (\") が閉じていません"},
        {{"import", folder.Path("無い.csv"), Out()}, 2, "は開けません"},
        {{"import", roster}, 64, "使い方"},
        {{"import", roster, Out(), "--date", "2026/13/01"}, 64, "--date"},
        {{"import", roster, Out(), "--date"}, 64, "使い方"},
        {{"import", roster, Out(), "--table", "x"}, 64, "使い方"},
        {{"import", roster, Out(), "--scorer", "𠮷野"}, 64, "CP932 にない文字"},
        {{"import", roster, Out(), "--group", "1組\n2組"}, 64, "改行"},
    };
    for (const auto& c : cases) {
        const CliRun result = RunCli(c.Arguments);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << result.Err;
        EXPECT_NE(result.Err.find(c.Message), std::string::npos) << result.Err;
        // Just the three files written above; an output, even a part-written one, would make it 4.
        EXPECT_EQ(folder.EntryCount(), 3);
    }
}

TEST_F(CliImport, HelpDescribesTheCommandAndImportsNothing) {
    const CliRun run = RunCli({"import", Fixtures + "名簿_表計算.csv", Out(), "--help"});
    EXPECT_EQ(run.ExitCode, 0);
    EXPECT_EQ(run.Out.rfind("使い方: mirda-cli import IN.csv OUT.csv", 0), 0u) << run.Out;
    EXPECT_NE(run.Out.find("--scorer TEXT"), std::string::npos);
    EXPECT_EQ(folder.EntryCount(), 0);
}

TEST_F(CliImport, AFailedWriteNamesTheFile) {
    // The input is good and only the output's folder is missing, so the failure belongs to the
    // write.
    const Path target = folder.Path("無いフォルダ/out.csv");
    const CliRun result = RunCli({"import", Fixtures + "名簿_表計算.csv", target});
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_NE(result.Err.find(target + " を作成できません"), std::string::npos) << result.Err;
}

} // namespace
