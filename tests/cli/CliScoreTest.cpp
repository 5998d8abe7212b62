#include "CliRunner.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utility>

namespace {

using CoreTexts::Sjis;

// "[a, b, ...]" followed by zeros up to `count` entries.
std::string Numbers(const std::string& first, int firstCount, int count) {
    std::string text = "[" + first;
    for (int k = firstCount; k < count; ++k) {
        text += k > 0 ? ", 0" : "0";
    }
    return text + "]";
}

const std::vector<std::string> FirstRaw{"5", "4", "", "", "",  "",  "",
                                        "",  "3", "", "", "1", "2", "3"};

TEST(CliScore, PrintsTheResultsOfEveryExamineeWithOneTable) {
    TempFolder folder;
    WriteBytes(folder.Path("t.dat"), TinyTableText());
    WriteDataFile(folder.Path("d.csv"), {ExamineeLineOf("001", Sjis("山田 太郎"), "A", FirstRaw),
                                         ExamineeLineOf("002", "\"Q\"", "C", {})});
    const CliRun result = RunCli({"score", folder.Path("d.csv"), "--table", folder.Path("t.dat")});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    const std::string emptyRaw =
        R"(["", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""])";
    const std::string expected =
        R"({"test_date": "2003/02/14", "target_group": "第一中学 3年", "scorer": "山田", "examinees": [)"
        "\n"
        R"(    {"record": 1, "number": "001", "name": "山田 太郎", "table": "A", )"
        R"("raw": ["5", "4", "", "", "", "", "", "", "3", "", "", "1", "2", "3", "", "", "", "", ""], )"
        R"("converted": [60, 25, 0, 0, 0, 0, 0, 0, 30, 40, 0, 0, 0, 0, 50, 0, 0, 0], )"
        R"("aptitude": [30, 0, 0, 0, 40, 0, 85, 0, 50], "adjusted": [38, 8, 8, 8, 50, 10, 95, 12, 62], )"
        R"("aptitude_level": [5, 5, 5, 5, 5, 5, 4, 5, 5], "adjusted_level": [5, 5, 5, 5, 5, 5, 3, 5, 5], )"
        R"("total": 291, "groups": )" +
        Numbers("0, 2, 1", 3, 40) + "},\n" +
        R"(    {"record": 2, "number": "002", "name": "\"Q\"", "table": "C", "raw": )" + emptyRaw +
        R"(, "converted": )" + Numbers("10, 20", 2, 18) +
        R"(, "aptitude": [0, 0, 0, 0, 0, 0, 30, 0, 0], "adjusted": [8, 8, 8, 8, 10, 10, 40, 12, 12], )"
        R"("aptitude_level": )" +
        Numbers("5, 5, 5, 5, 5, 5, 5, 5, 5", 9, 9) + R"(, "adjusted_level": )" +
        Numbers("5, 5, 5, 5, 5, 5, 5, 5, 5", 9, 9) + R"(, "total": 116, "groups": )" +
        Numbers("2, 2, 2", 3, 40) + "}\n]}\n";
    EXPECT_EQ(result.Out, expected);
}

TEST(CliScore, ChoosesEachExamineesTableFromTheProgramFolderAsTheWindowWould) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteBytes(folder.Path("MirdaA.dat"), "T01K\r\n0,1\r\n");
    WriteBytes(folder.Path("MirdaC.dat"), "T01K\r\n0,3\r\nT02K\r\n0,2\r\n");
    WriteDataFile(folder.Path("d.csv"),
                  {ExamineeLineOf("1", "a", "A", {}), ExamineeLineOf("2", "c", "C", {}),
                   ExamineeLineOf("3", "a", "x", {}), ExamineeLineOf("4", "c", "C", {}),
                   ExamineeLineOf("5", "a", "A", {}), ExamineeLineOf("6", "c", "C", {})});
    const CliRun result = RunCli({"score", folder.Path("d.csv")}, cli);
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    // Like the window, a table is loaded over the cells the other left behind: after the first
    // C examinee, section 2 keeps MirdaC's 2 because MirdaA does not list it, however often
    // the choice goes back and forth.
    EXPECT_NE(result.Out.find(R"("table": "A", "raw": )"), std::string::npos);
    const std::vector<std::string> converted{Numbers("1", 1, 18),    Numbers("3, 2", 2, 18),
                                             Numbers("1, 2", 2, 18), Numbers("3, 2", 2, 18),
                                             Numbers("1, 2", 2, 18), Numbers("3, 2", 2, 18)};
    size_t at = 0;
    for (const std::string& expected : converted) {
        at = result.Out.find(R"("converted": )" + expected, at);
        ASSERT_NE(at, std::string::npos) << expected << "\n" << result.Out;
        ++at;
    }
    EXPECT_NE(result.Out.find(R"("record": 3, "number": "3", "name": "a", "table": "A")"),
              std::string::npos);
}

// The groups are judged by the criteria of the table each examinee uses, however often the
// choice goes back and forth: group 1 asks for Ａ on G in MirdaA.dat and for nothing in
// MirdaC.dat, so an examinee with no scores misses it with A only.
TEST(CliScore, JudgesTheGroupsByTheTableEachExamineeUses) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteBytes(folder.Path("MirdaA.dat"), "T01K\r\n0,1\r\nJOB\r\n1,a,5,0,0,0,0,0,0,0,0\r\n");
    WriteBytes(folder.Path("MirdaC.dat"), "T01K\r\n0,3\r\nJOB\r\n1,c,0,0,0,0,0,0,0,0,0\r\n");
    const std::vector<std::string> tables{"A", "C", "A", "A", "C", "C", "A", "C"};
    std::vector<std::string> lines;
    for (size_t k = 0; k < tables.size(); ++k) {
        lines.push_back(ExamineeLineOf(std::to_string(k + 1), "x", tables[k].c_str(), {}));
    }
    WriteDataFile(folder.Path("d.csv"), lines);
    const CliRun result = RunCli({"score", folder.Path("d.csv")}, cli);
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    size_t at = 0;
    for (const std::string& table : tables) {
        at = result.Out.find(R"("groups": )" + Numbers(table == "A" ? "2" : "0", 1, 40), at);
        ASSERT_NE(at, std::string::npos) << table << "\n" << result.Out;
        ++at;
    }
}

// MirdaA.dat is loaded first, as when the window is created: a junior examinee keeps the cells
// that MirdaC.dat does not name (raw 6 of test 1), and takes MirdaC's for the ones it does.
TEST(CliScore, StartsWithMirdaABeforeTheFirstExamineesTable) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteBytes(folder.Path("MirdaA.dat"), "T01K\r\n5,70\r\n6,71\r\n");
    WriteBytes(folder.Path("MirdaC.dat"), "T01K\r\n5,60\r\n");
    WriteDataFile(folder.Path("d.csv"),
                  {ExamineeLineOf("1", "c", "C", {"6"}), ExamineeLineOf("2", "c", "C", {"5"})});
    const CliRun result = RunCli({"score", folder.Path("d.csv")}, cli);
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    const size_t first = result.Out.find(R"("converted": )" + Numbers("71", 1, 18));
    ASSERT_NE(first, std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find(R"("converted": )" + Numbers("60", 1, 18), first), std::string::npos)
        << result.Out;
}

TEST(CliScore, FailsWithTheMessageWhenATableOrTheDataCannotBeRead) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteDataFile(folder.Path("d.csv"), {ExamineeLineOf("1", "c", "C", {})});
    const CliRun noTable = RunCli({"score", folder.Path("d.csv")}, cli);
    EXPECT_EQ(noTable.ExitCode, 2);
    EXPECT_EQ(noTable.Out, "");
    EXPECT_EQ(noTable.Err, "ファイル " + folder.Path("MirdaC.dat") + " は開けません\n");

    WriteBytes(folder.Path("bad.csv"), "DataVar=0\r\n");
    const CliRun rejected = RunCli({"score", folder.Path("bad.csv"), "--table", "x"});
    EXPECT_EQ(rejected.ExitCode, 2);
    EXPECT_EQ(rejected.Out, "");
    EXPECT_EQ(rejected.Err, folder.Path("bad.csv") + "はミルダ君くん！のデータではありません\n");

    EXPECT_EQ(RunCli({"score"}).ExitCode, 64);
    EXPECT_EQ(RunCli({"score", "a", "b"}).ExitCode, 64);
    EXPECT_EQ(RunCli({"score", "a", "--force"}).ExitCode, 64);
}

// The tables are read before the first examinee is written: a table that a later examinee needs
// and that is missing or cannot be read leaves standard output empty, not a half-written list.
TEST(CliScore, WritesNothingWhenALaterExamineesTableCannotBeRead) {
    const struct {
        const char* What;
        const char* JuniorTable; // nullptr: no MirdaC.dat
    } cases[] = {{"missing", nullptr}, {"broken", "T01K\r\n5,60\r\nJOB\r\n3,運搬\r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempFolder folder;
        const Path cli = CopyCliInto(folder);
        WriteBytes(folder.Path("MirdaA.dat"), "T01K\r\n5,70\r\n");
        if (c.JuniorTable != nullptr) {
            WriteBytes(folder.Path("MirdaC.dat"), Sjis(c.JuniorTable));
        }
        WriteDataFile(folder.Path("d.csv"), {ExamineeLineOf("1", Sjis("山田 太郎"), "A", {"5"}),
                                             ExamineeLineOf("2", Sjis("佐藤 花子"), "C", {"5"})});
        const CliRun result = RunCli({"score", folder.Path("d.csv")}, cli);
        EXPECT_EQ(result.ExitCode, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, c.JuniorTable == nullptr
                                  ? "ファイル " + folder.Path("MirdaC.dat") + " は開けません\n"
                                  : std::string("リストのインデックスが範囲を超えています (2)\n"));
    }
}

TEST(CliScore, RefusesAFifoADeviceOrATableThatIsNotAFileAtOnce) {
    // Opening a FIFO would wait for a writer and a device would be read without end; the
    // timeout only turns such a hang into a failure.
    TempFolder folder;
    const Path fifo = folder.Path("パイプ.csv");
    ASSERT_EQ(mkfifo(fifo.CStr(), 0600), 0);
    WriteDataFile(folder.Path("d.csv"), {ExamineeLineOf("1", "c", "C", {})});
    for (const auto& [data, table] :
         {std::pair{fifo, folder.Path("d.csv")}, std::pair{Path("/dev/zero"), folder.Path("d.csv")},
          std::pair{folder.Path("d.csv"), Path("/dev/zero")},
          std::pair{folder.Path("d.csv"), fifo}}) {
        const CliRun run = RunCli({"score", data, "--table", table}, Path(), "timeout 20");
        EXPECT_EQ(run.ExitCode, 2) << data.Bytes() << " " << table.Bytes();
        const Path refused = data == folder.Path("d.csv") ? table : data;
        EXPECT_EQ(run.Err, "ファイル " + refused + " は開けません\n");
    }
}

} // namespace
