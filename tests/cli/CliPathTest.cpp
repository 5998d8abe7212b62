#include "CliRunner.h"
#include "text/Cp932.h"

#include <gtest/gtest.h>

namespace {

// Messages name a file as the Japanese it is: a UTF-8 name, and a CP932 name (as an old share
// keeps it, passed on the command line byte for byte), both on standard error in UTF-8.
TEST(CliPaths, MessagesNameUtf8AndCp932FilesAsTheirJapanese) {
    TempFolder folder;
    WriteBytes(folder.Path("t.dat"), TinyTableText());
    WriteDataFile(folder.Path("d.csv"), {});
    for (const std::string& encoded : {std::string("三組"), Cp932::FromUtf8("三組")}) {
        const Path data = folder.Path(encoded + ".csv");
        WriteBytes(data, "DataVar=0\r\n");
        const CliRun rejected = RunCli({"score", data});
        EXPECT_EQ(rejected.ExitCode, 2);
        EXPECT_EQ(rejected.Err,
                  folder.Path("三組.csv") + "はミルダ君くん！のデータではありません\n");

        const Path out = folder.Path(encoded + "/出力.csv"); // a folder that is not there
        const CliRun failed =
            RunCli({"export", folder.Path("d.csv"), out, "--table", folder.Path("t.dat")});
        EXPECT_EQ(failed.ExitCode, 2);
        EXPECT_EQ(failed.Err,
                  "ファイル " + folder.Path("三組/出力.csv") +
                      " を作成できません: そのようなファイルやディレクトリはありません\n");
    }
}

} // namespace
