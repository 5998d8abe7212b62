// mirda-cli merge: per-clerk data files of one testing occasion into one.
#include "CliRunner.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using CoreTexts::Sjis;

// For one number only the version can vary: L("002", "a") and L("002", "b") clash, while equal
// arguments give equal lines.
std::string L(const std::string& number, const std::string& version) {
    return ExamineeLineOf(number, "n" + number, "A", {version});
}

class CliMerge : public ::testing::Test {
protected:
    Path Sato() const { return folder.Path("一組_佐藤.csv"); }
    Path Yamada() const { return folder.Path("一組_山田.csv"); }
    Path Out() const { return folder.Path("一組.csv"); }
    bool OutExists() const { return access(Out().CStr(), F_OK) == 0; }
    // The bytes the codecs write for the runner's header and these lines.
    std::string Expected(const std::vector<std::string>& lines) const {
        // The reference file stays in the folder, and each call replaces it.
        const Path reference = folder.Path("期待.csv");
        WriteDataFile(reference, lines);
        return ReadBytes(reference);
    }
    TempFolder folder;
};

TEST_F(CliMerge, LinesFollowInFileOrderAndAnIdenticalLineIsKeptOnce) {
    WriteDataFile(Sato(), {L("001", "a"), L("002", "a"), L("", "x")});
    WriteDataFile(Yamada(), {L("003", "a"), L("001", "a"), L("", "x")});
    const CliRun run = RunCli({"merge", Out(), Sato(), Yamada()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Six lines go in and five come out: the second 001 equals the first and is dropped, but both
    // lines with an empty number are kept although they are identical, as nothing shows that they
    // are one examinee.
    EXPECT_EQ(ReadBytes(Out()),
              Expected({L("001", "a"), L("002", "a"), L("", "x"), L("003", "a"), L("", "x")}));
    EXPECT_NE(run.Err.find("5 人の受検者を"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("同じ行が 1 行あり"), std::string::npos) << run.Err;
}

// Two lines of one 受験番号 are refused with both files and lines named, even with --force; a
// number twice in one file is that file's own affair.
TEST_F(CliMerge, ANumberWithTwoDifferentLinesIsRefusedNamingBothPlaces) {
    WriteDataFile(Sato(), {L("001", "a"), L("002", "a"), L("002", "b")});
    WriteDataFile(Yamada(), {L("009", "a"), L("002", "c")});
    for (const char* force : {"", "--force"}) {
        std::vector<CliArgument> arguments{"merge", Out(), Sato(), Yamada()};
        // An empty string would reach the program as an argument of its own, so the pass without
        // the option adds nothing.
        if (*force != '\0') {
            arguments.emplace_back(force);
        }
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.ExitCode, 1) << force;
        EXPECT_NE(run.Err.find("受験番号 002 が " + Sato() + " の 7 行目と " + Yamada() +
                               " の 7 行目で違います"),
                  std::string::npos)
            << run.Err;
        EXPECT_FALSE(OutExists()) << force;
    }
    WriteDataFile(Yamada(), {L("009", "a")});
    // The clash is gone, and both 002 lines of the first file are kept in their order. No --force
    // is needed, as the refused runs left no output.
    EXPECT_EQ(RunCli({"merge", Out(), Sato(), Yamada()}).ExitCode, 0);
    EXPECT_EQ(ReadBytes(Out()),
              Expected({L("001", "a"), L("002", "a"), L("002", "b"), L("009", "a")}));
}

TEST_F(CliMerge, HeadersMustAgreeUnlessForcedThenTheFirstWins) {
    WriteDataFile(Sato(), {L("001", "a")});
    // The date and the scorer differ from the header WriteDataFile gives, and the group is the
    // same, so the messages must leave the group out.
    ExamineeFileContent other;
    other.TestDate = {2003, 2, 15};
    other.TargetGroup = Sjis("第一中学 3年");
    other.Scorer = Sjis("佐藤");
    other.ExamineeLines = {L("002", "a")};
    WriteExamineeFile(Yamada(), other);

    const CliRun refused = RunCli({"merge", Out(), Sato(), Yamada()});
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_NE(refused.Err.find(Yamada() + " の実施日は「2003/02/15」で、" + Sato() +
                               " の「2003/02/14」と違います\n"),
              std::string::npos)
        << refused.Err;
    EXPECT_NE(refused.Err.find("採点者は「佐藤」"), std::string::npos) << refused.Err;
    EXPECT_EQ(refused.Err.find("対象者"), std::string::npos) << refused.Err;
    EXPECT_FALSE(OutExists());

    const CliRun forced = RunCli({"merge", Out(), Sato(), Yamada(), "--force"});
    EXPECT_EQ(forced.ExitCode, 0) << forced.Err;
    EXPECT_NE(forced.Err.find("違います（最初のファイルの値で書きます）"), std::string::npos)
        << forced.Err;
    // Expected uses the same header as the first file, so equal bytes show that nothing of the
    // second header got in.
    EXPECT_EQ(ReadBytes(Out()), Expected({L("001", "a"), L("002", "a")}));
}

// Each header value is held to the first file's alone: a difference in any one of them refuses
// the merge and is named, and no value that agrees is named.
TEST_F(CliMerge, EachHeaderValueThatDiffersIsNamedAlone) {
    WriteDataFile(Sato(), {L("001", "a")});
    // Change alters one value, and Named is the label the message must then use. The lambdas
    // capture nothing, so they convert to plain function pointers.
    const struct {
        const char* Named;
        void (*Change)(ExamineeFileContent&);
    } cases[] = {
        {"実施日",
         [](ExamineeFileContent& c) {
             c.TestDate = {2003, 2, 15};
         }},
        {"対象者", [](ExamineeFileContent& c) { c.TargetGroup = Sjis("第二中学 3年"); }},
        {"採点者", [](ExamineeFileContent& c) { c.Scorer = Sjis("佐藤"); }},
    };
    for (const auto& c : cases) {
        // Rebuilt in each pass with the values of the first file's header, so that one change does
        // not carry over into the next case.
        ExamineeFileContent other;
        other.TestDate = {2003, 2, 14};
        other.TargetGroup = Sjis("第一中学 3年");
        other.Scorer = Sjis("山田");
        other.ExamineeLines = {L("002", "a")};
        c.Change(other);
        WriteExamineeFile(Yamada(), other);
        const CliRun refused = RunCli({"merge", Out(), Sato(), Yamada()});
        EXPECT_EQ(refused.ExitCode, 1) << c.Named;
        for (const auto& named : cases) {
            // The label counts only with は「 after it, so a mention elsewhere in the message is not
            // taken for a difference.
            const bool shown =
                refused.Err.find(std::string(named.Named) + "は「") != std::string::npos;
            // Comparing the two flags catches a difference left unnamed as well as an agreeing
            // value that is named.
            EXPECT_EQ(shown, std::string(named.Named) == c.Named) << c.Named << ": " << refused.Err;
        }
        EXPECT_FALSE(OutExists()) << c.Named;
    }
}

// An existing output needs --force; an output that is one of the inputs (also through a link)
// is refused even then, and the input stays as it was.
TEST_F(CliMerge, TheOutputIsNeverAnInputAndReplacedOnlyWithForce) {
    WriteDataFile(Sato(), {L("001", "a")});
    WriteDataFile(Yamada(), {L("002", "a")});
    WriteBytes(Out(), "earlier");
    EXPECT_EQ(RunCli({"merge", Out(), Sato(), Yamada()}).ExitCode, 1);
    EXPECT_EQ(ReadBytes(Out()), "earlier");
    EXPECT_EQ(RunCli({"merge", Out(), Sato(), Yamada(), "--force"}).ExitCode, 0);
    EXPECT_EQ(ReadBytes(Out()), Expected({L("001", "a"), L("002", "a")}));

    const Path link = folder.Path("リンク.csv");
    ASSERT_EQ(symlink(Yamada().CStr(), link.CStr()), 0);
    const std::string yamada = ReadBytes(Yamada());
    // The link has a name of its own but leads to the second input, so comparing names alone would
    // miss it and the merge would write over that input.
    for (const Path& output : {Yamada(), link}) {
        const CliRun run = RunCli({"merge", output, Sato(), Yamada(), "--force"});
        EXPECT_EQ(run.ExitCode, 1) << output.Bytes();
        EXPECT_NE(run.Err.find("読み込むファイルです"), std::string::npos) << run.Err;
        EXPECT_EQ(ReadBytes(Yamada()), yamada);
    }
}

TEST_F(CliMerge, WrongUseAndUnreadableInputsWriteNothing) {
    WriteDataFile(Sato(), {L("001", "a")});
    EXPECT_EQ(RunCli({"merge", Out()}).ExitCode, 64);
    EXPECT_EQ(RunCli({"merge", Out(), Sato(), "--unknown"}).ExitCode, 64);
    // The first input is good, so the failure comes only with the second; still no output may
    // appear.
    WriteBytes(Yamada(), "not examinee data\r\n");
    const CliRun run = RunCli({"merge", Out(), Sato(), Yamada()});
    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_NE(run.Err.find(Yamada().Bytes()), std::string::npos) << run.Err;
    EXPECT_FALSE(OutExists());
}

} // namespace
