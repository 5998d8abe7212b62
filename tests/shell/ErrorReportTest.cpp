#include "shell/services/ErrorReport.h"
#include "ScriptedPrompts.h"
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
    EXPECT_TRUE(after);
}

} // namespace
