/*
 * Runs mirda-cli export as a separate program and checks the CSV it writes, its exit code and its
 * messages. The tests fill a temporary folder with a data file and score tables, start the program
 * through RunCli, and read the output back from disk. Exit 1 means a refused overwrite, 2 a
 * failure with a file, and 64 wrong use. The last tests share ExportFixture and look at what
 * becomes of an existing target: its bytes, mode and owner, and extra files beside it.
 */
#include "CliRunner.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using CoreTexts::Sjis;

const std::string Header = Sjis("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ") + "\r\n";

bool Exists(const Path& path) {
    struct stat info {};
    return stat(path.CStr(), &info) == 0;
}

TEST(CliExport, WritesTheExportWithTheGivenTableAndNeverOverwritesWithoutForce) {
    TempFolder folder;
    WriteBytes(folder.Path("t.dat"), TinyTableText());
    WriteDataFile(folder.Path("d.csv"),
                  {ExamineeLineOf("001", Sjis("山田 太郎"), "A",
                                  {"5", "4", "", "", "", "", "", "", "3", "", "", "1", "2", "3"}),
                   ExamineeLineOf("0,2", "\"Q\"", "C", {"200"})});
    const Path out = folder.Path("out.csv");
    const std::vector<CliArgument> arguments{"export", folder.Path("d.csv"), out, "--table",
                                             folder.Path("t.dat")};
    const CliRun first = RunCli(arguments);
    EXPECT_EQ(first.ExitCode, 0) << first.Err;
    // The first row leaves plain fields bare. In the second, the number 0,2 holds a comma and so
    // goes in quotes, and the name "Q" has each quote doubled inside an outer pair, which gives
    // """Q""".
    const std::string expected =
        Header + "001," + Sjis("山田 太郎") +
        ",30,0,0,0,40,0,85,0,50\r\n\"0,2\",\"\"\"Q\"\"\",0,0,0,0,0,0,20,0,0\r\n";
    EXPECT_EQ(ReadBytes(out), expected);

    // Known bytes in place of the export would show a run that emptied or rewrote the file before
    // refusing.
    WriteBytes(out, "keep me");
    const CliRun refused = RunCli(arguments);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_NE(refused.Err.find(out.Bytes()), std::string::npos);
    EXPECT_EQ(ReadBytes(out), "keep me");

    std::vector<CliArgument> forced = arguments;
    forced.push_back("--force");
    EXPECT_EQ(RunCli(forced).ExitCode, 0);
    EXPECT_EQ(ReadBytes(out), expected);
}

// A mixed class: each examinee gets the scores the screen shows for it, through the table of
// its own 換算表 (the tables of the program's folder); --table gives everyone that one table.
TEST(CliExport, ScoresEachExamineeWithTheTableOfItsOwnChoiceUnlessATableIsGiven) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    // With no answers the raw score is 0, so the Ｑ column shows which table was used: -3 from A, 7
    // from C. Examinee 3 returns to A after C, so a table carried over from the line before would
    // show.
    WriteBytes(folder.Path("MirdaA.dat"), "T04Q\r\n0,-3\r\n");
    WriteBytes(folder.Path("MirdaC.dat"), "T04Q\r\n0,7\r\n");
    WriteDataFile(folder.Path("d.csv"),
                  {ExamineeLineOf("1", "a", "A", {}), ExamineeLineOf("2", "c", "C", {}),
                   ExamineeLineOf("3", "a", "A", {})});
    const CliRun own = RunCli({"export", folder.Path("d.csv"), folder.Path("o.csv")}, cli);
    EXPECT_EQ(own.ExitCode, 0) << own.Err;
    EXPECT_EQ(ReadBytes(folder.Path("o.csv")),
              Header + "1,a,0,0,0,-3,0,0,0,0,0\r\n2,c,0,0,0,7,0,0,0,0,0\r\n"
                       "3,a,0,0,0,-3,0,0,0,0,0\r\n");
    const CliRun given = RunCli({"export", folder.Path("d.csv"), folder.Path("g.csv"), "--table",
                                 folder.Path("MirdaC.dat")},
                                cli);
    EXPECT_EQ(given.ExitCode, 0) << given.Err;
    EXPECT_EQ(ReadBytes(folder.Path("g.csv")),
              Header + "1,a,0,0,0,7,0,0,0,0,0\r\n2,c,0,0,0,7,0,0,0,0,0\r\n"
                       "3,a,0,0,0,7,0,0,0,0,0\r\n");
}

TEST(CliExport, WritesNothingForARejectedFileOrAMissingTable) {
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    const Path out = folder.Path("o.csv");
    // Four lines have the indexes 0 to 3; the fifth line is asked for at index 4, the number in
    // the message.
    WriteBytes(folder.Path("four.csv"),
               "DataVar=1\r\n" + Sjis("実施日=2003/02/14\r\n") + "a\r\nb\r\n");
    const CliRun rejected = RunCli({"export", folder.Path("four.csv"), out, "--force"}, cli);
    EXPECT_EQ(rejected.ExitCode, 2);
    EXPECT_EQ(rejected.Err, "リストのインデックスが範囲を超えています (4)\n");
    EXPECT_FALSE(Exists(out));

    WriteDataFile(folder.Path("d.csv"), {ExamineeLineOf("1", "a", "A", {})});
    const CliRun noTable = RunCli({"export", folder.Path("d.csv"), out}, cli);
    EXPECT_EQ(noTable.ExitCode, 2);
    EXPECT_EQ(noTable.Err, "ファイル " + folder.Path("MirdaA.dat") + " は開けません\n");
    EXPECT_FALSE(Exists(out));

    WriteBytes(folder.Path("MirdaA.dat"), "T01K\r\n");
    WriteBytes(folder.Path("MirdaA.dat"), "T01K\r\n");
    const CliRun noFolder = RunCli({"export", folder.Path("d.csv"), folder.Path("no/o.csv")}, cli);
    EXPECT_EQ(noFolder.ExitCode, 2);
    EXPECT_EQ(noFolder.Err,
              "ファイル " + folder.Path("no/o.csv") +
                  " を作成できません: そのようなファイルやディレクトリはありません\n");
    EXPECT_EQ(RunCli({"export", "only-one.csv"}).ExitCode, 64);
}

// A folder with a Japanese name, with a data file and a table, that the user 65534 may use.
struct ExportFixture {
    // The order of these members matters: shared is built from folder, and the other paths from
    // shared.
    TempFolder folder;
    Path shared = folder.Path("共有");
    Path data = shared.Child("受検者.csv");
    Path table = shared.Child("換算表.dat");
    Path out = shared.Child("出力.csv");

    ExportFixture() {
        chmod(folder.Folder().CStr(), 0755);
        mkdir(shared.CStr(), 0777);
        // The umask cuts the mode given to mkdir, so the write bits for others need this call.
        chmod(shared.CStr(), 0777);
        WriteBytes(table, TinyTableText());
        WriteDataFile(data, {ExamineeLineOf("001", "a", "A", {"5"})});
    }
    std::vector<CliArgument> Arguments() const {
        return {"export", data, out, "--table", table, "--force"};
    }
};

TEST(CliExport, LeavesAReadOnlyTargetWholeAndSaysWhy) {
    ExportFixture fixture;
    WriteBytes(fixture.out, "keep me");
    // Write bits do not stop root, so the run goes through a launcher as another user. That user
    // owns the file and is held back by mode 0444 alone.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(fixture.out.CStr(), 65534, 65534), 0);
    }
    chmod(fixture.out.CStr(), 0444);
    const CliRun run = RunCli(fixture.Arguments(), Path(), UnprivilegedLauncher());
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, "ファイル " + fixture.out + " を作成できません: 許可がありません\n");
    EXPECT_EQ(ReadBytes(fixture.out), "keep me");
    struct stat info {};
    ASSERT_EQ(stat(fixture.out.CStr(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

TEST(CliExport, KeepsTheModeOwnerAndGroupOfAnotherUsersFile) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root may save a file that belongs to another user (CI runs as root)";
    }
    ExportFixture fixture;
    WriteBytes(fixture.out, "old");
    ASSERT_EQ(chown(fixture.out.CStr(), 65534, 65534), 0);
    ASSERT_EQ(chmod(fixture.out.CStr(), 0600), 0);
    const CliRun run = RunCli(fixture.Arguments());
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Shows that the file really was saved; the owner and mode of an untouched file would prove
    // nothing.
    EXPECT_EQ(ReadBytes(fixture.out).rfind(Header, 0), 0u);
    struct stat info {};
    ASSERT_EQ(stat(fixture.out.CStr(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
}

TEST(CliExport, AWriteThatFailsNamesTheFileAndTheCause) {
    // A file size limit fails the write part way, as a full disk does.
    // The limit holds for the captured messages too, so the export must be the larger.
    ExportFixture fixture;
    // A row takes at least 25 bytes: 6 for the number and name with their commas, 17 for nine
    // one-digit scores and the commas between them, 2 for the line end. 300 rows make 7500 or
    // more, past the limit of 4096.
    WriteDataFile(fixture.data, std::vector<std::string>(300, ExamineeLineOf("001", "a", "A", {})));
    WriteBytes(fixture.out, "old");
    // An ignored signal stays ignored across exec, so the write returns an error that the program
    // can report. Otherwise SIGXFSZ would kill it.
    const CliRun run = RunCli(fixture.Arguments(), Path(), "trap '' XFSZ; prlimit --fsize=4096 --");
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_EQ(run.Err, "ファイル " + fixture.out + " を作成できません: ファイルが大きすぎます\n");
    EXPECT_EQ(ReadBytes(fixture.out), "old");
    // The data file, the table and the old output: no part-written file stays behind.
    EXPECT_EQ(TempFolder::CountEntries(fixture.shared), 3);
}

} // namespace
