#include "datafile/verify/VerificationRecord.h"
#include "ExamineeFixture.h"
#include "TempFolder.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using CoreTexts::Sjis;

TEST(VerificationRecord, LivesBesideTheDataFileAndReadsBackAfterClosing) {
    TempFolder folder;
    const Path data = folder.Path("２年１組.csv");
    EXPECT_EQ(VerificationRecord::PathBeside(data), folder.Path("２年１組.csv.照合記録.txt"));
    EXPECT_FALSE(VerificationRecord::ReadBeside(data));

    const std::string yamada = ExamineeLineOf("1001", Sjis("山田 太郎"), "A", {"5"});
    const std::string sato = ExamineeLineOf("1002", Sjis("佐藤 花子"), "A", {"6"});
    const std::string suzuki = ExamineeLineOf("1003", Sjis("鈴木 一郎"), "A", {"7"});
    VerificationRecord record;
    record.Verify(sato, "2026/12/20 10:31:05");
    record.Verify(yamada, "2026/12/20 10:31:06");
    record.Verify(ExamineeLineOf("9", "", "A", {}), "2026/12/20 10:31:07"); // no longer there
    record.WriteBeside(data, std::vector<std::string>{yamada, sato, suzuki});

    const std::string text = ReadBytes(VerificationRecord::PathBeside(data));
    const std::string body =
        Sjis("# 受験番号,照合日時,行のハッシュ,氏名\r\n1001,\"2026/12/20 10:31:06\",");
    EXPECT_NE(text.find(body), std::string::npos) << text;
    EXPECT_NE(text.find(Sjis(",\"山田 太郎\"\r\n1002,\"2026/12/20 10:31:05\",")),
              std::string::npos);
    EXPECT_EQ(text.find("\r\n9,"), std::string::npos);

    const auto read = VerificationRecord::ReadBeside(data);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsVerified(yamada));
    EXPECT_TRUE(read->IsVerified(sato));
    EXPECT_FALSE(read->IsVerified(suzuki));
    EXPECT_EQ(read->CountVerified(std::vector<std::string>{yamada, sato, suzuki}), 2);
    // Changed after verification: unverified again, until the line is as it was.
    const std::string yamadaChanged = ExamineeLineOf("1001", Sjis("山田 太郎"), "A", {"50"});
    EXPECT_FALSE(read->IsVerified(yamadaChanged));
}

// A line edited by hand into something that is no record is passed over, not an error.
TEST(VerificationRecord, LinesThatAreNoRecordArePassedOver) {
    const std::string line = ExamineeLineOf("1", "", "A", {"5"});
    VerificationRecord written;
    written.Verify(line, "2026/12/20 10:00:00");
    std::vector<std::string> lines =
        written.RecordLines(Path("a.csv"), std::vector<std::string>{line});
    ASSERT_EQ(lines.size(), 4u);
    const std::string good = lines[3];
    lines.push_back("1,2026/12/20,notahash");
    lines.push_back("2");
    lines.push_back(good.substr(0, good.size() - 3));
    EXPECT_TRUE(VerificationRecord::FromLines(lines).IsVerified(line));
    lines.erase(lines.begin() + 3);
    EXPECT_FALSE(VerificationRecord::FromLines(lines).IsVerified(line));
}

TEST(VerificationRecord, AnUnreadableRecordIsAnError) {
    TempFolder folder;
    ASSERT_EQ(mkdir(VerificationRecord::PathBeside(folder.Path("a.csv")).CStr(), 0700), 0);
    EXPECT_THROW(VerificationRecord::ReadBeside(folder.Path("a.csv")), MirdaError);
}

TEST(VerificationRecord, TimeNowHasTheRecordsPattern) {
    const std::string now = VerificationTimeNow();
    ASSERT_EQ(now.size(), 19u);
    EXPECT_EQ(now[4], '/');
    EXPECT_EQ(now[10], ' ');
    EXPECT_EQ(now[13], ':');
}

} // namespace
