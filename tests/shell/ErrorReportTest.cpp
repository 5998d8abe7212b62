/*
 * Checks how an exception becomes the text and details of an error box. ErrorReportText turns a
 * CP932 message into the QString shown and settles its closing full stop. RunGuarded runs a
 * callable, catches what it throws and hands that text to the prompts, here a recorder whose lists
 * the tests read back. An optional last callable receives the details of a failed write.
 */
#include "shell/services/ErrorReport.h"
#include "ScriptedPrompts.h"
#include "datafile/io/FileWriteError.h"
#include "text/Cp932.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

namespace {

struct ReportCase {
    const char* Message; // UTF-8; the core hands it over as CP932
    const char* Shown;
};

class ErrorReportTextRule : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ErrorReportTextRule, AppendsAFullStopAfterCharactersAboveIt) {
    const QString shown = ErrorReportText(Cp932::FromUtf8(GetParam().Message));
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().Shown));
}

// The last character decides, by its code against that of '.' (0x2E): '/' is 0x2F and gets a stop,
// while ')' at 0x29, '-' at 0x2D and '.' itself do not. An empty message has no last character and
// stays empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorReportTextRule,
    ::testing::Values(ReportCase{"ファイル /a/MirdaC.dat は開けません",
                                 "ファイル /a/MirdaC.dat は開けません."},
                      ReportCase{"リストのインデックスが範囲を超えています (2)",
                                 "リストのインデックスが範囲を超えています (2)"},
                      ReportCase{"'x' は整数ではありません", "'x' は整数ではありません."},
                      ReportCase{"done.", "done."}, ReportCase{"a-", "a-"}, ReportCase{"a/", "a/."},
                      ReportCase{"", ""}));

TEST(RunGuarded, ShowsTheErrorAndGoesOn) {
    ScriptedPrompts prompts;
    bool after = false;
    RunGuarded(prompts, nullptr, [] { throw MirdaError(Cp932::FromUtf8("開けません")); });
    RunGuarded(prompts, nullptr, [&after] { after = true; });
    EXPECT_EQ(prompts.Errors, QStringList{QStringLiteral("開けません.")});
    // An error without details still records an empty entry, so both lists keep the same length.
    EXPECT_EQ(prompts.ErrorDetails, QStringList{QString()});
    EXPECT_TRUE(after);
}

// A failed write keeps the box's text and tells the file and the system's reason as the box's
// details and to whoever asked for them (the status bar).
TEST(RunGuarded, GivesTheFileAndTheReasonOfAFailedWriteAsDetails) {
    ScriptedPrompts prompts;
    QStringList told;
    RunGuarded(
        prompts, nullptr,
        [] {
            throw FileWriteError(Cp932::FromUtf8("ストリームへの書き込みエラー"),
                                 Path("/組/受検者.csv"),
                                 Cp932::FromUtf8("デバイスに空き領域がありません"));
        },
        [&told](const QString& details) { told << details; });
    RunGuarded(
        prompts, nullptr, [] { throw MirdaError("plain"); },
        [&told](const QString& details) { told << details; });
    const QString why =
        QStringLiteral("ファイル /組/受検者.csv を作成できません: デバイスに空き領域がありません");
    EXPECT_EQ(prompts.Errors, (QStringList{QStringLiteral("ストリームへの書き込みエラー."),
                                           QStringLiteral("plain.")}));
    EXPECT_EQ(prompts.ErrorDetails, (QStringList{why, QString()}));
    // One entry after two errors: the plain error must not call the callback, not even with an
    // empty text.
    EXPECT_EQ(told, QStringList{why});
}

} // namespace
