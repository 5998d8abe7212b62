/*
 * Runs the report command as a process of its own, and summary for the mark of the sample tables,
 * and judges them by exit code, standard error and the PDF they leave. The fixture puts a small
 * table and a data file of three examinees into a folder; its Report helper names those two and
 * r.pdf, so that a test adds just the options it is about. A PDF is examined in two ways: its
 * bytes give the page count, page size and font name, and pdftotext gives the words on its pages.
 */
#include "CliRunner.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

using CoreTexts::Sjis;

// Number of pages of a PDF as its page tree states it.
int PageCount(const std::string& pdf) {
    // Takes the first match for the total, so the root of the page tree must be uncompressed and
    // come before any other /Count. The 7 skips the key and its space, and atoi stops at the first
    // character that is no digit. -1 means no count was found.
    const auto at = pdf.find("/Count ");
    return at == std::string::npos ? -1 : std::atoi(pdf.c_str() + at + 7);
}

// The text of a PDF as pdftotext reads it (UTF-8), pages separated by form feeds.
std::string PdfText(const Path& pdf) {
    // With its errors discarded, a pdftotext that is not installed or cannot read the file gives
    // an empty text, not a failure. A test that expects words to be absent must therefore first
    // find some that are present.
    const std::string command = "pdftotext -enc UTF-8 '" + pdf.Bytes() + "' - 2>/dev/null";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t read = 0;
        while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            text.append(buffer, read);
        }
        pclose(pipe);
    }
    return text;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    // Searches on from one byte after each match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class CliReport : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(folder.Path("t.dat"), TinyTableText());
        // The third examinee has no name, a score that is no number, an empty one and one of nine
        // digits; a page is expected for this line as well.
        WriteDataFile(folder.Path("d.csv"),
                      {ExamineeLineOf("001", Sjis("山田 太郎"), "A", {"5", "4"}),
                       ExamineeLineOf("002", Sjis("川本 花子"), "C", {}),
                       ExamineeLineOf("003", "", "A", {"x", "", "999999999"})});
    }
    CliRun Report(std::vector<std::string> options) {
        // The options follow a complete command line, so a lone "--table" among them is a second
        // one, without its value.
        std::vector<CliArgument> arguments{"report", folder.Path("d.csv"), folder.Path("r.pdf"),
                                           "--table", folder.Path("t.dat")};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunCli(arguments);
    }
    TempFolder folder;
};

TEST_F(CliReport, OneLandscapeA4PagePerExamineeWithProgress) {
    const CliRun result = Report({});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    const std::string pdf = ReadBytes(folder.Path("r.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_EQ(PageCount(pdf), 3);
    EXPECT_NE(pdf.find("/MediaBox[0 0 842 595]"), std::string::npos); // A4 landscape, points
    EXPECT_NE(pdf.find("IPAGothic"), std::string::npos);
    EXPECT_EQ(result.Err, "1 / 3\n2 / 3\n3 / 3\n");
    EXPECT_EQ(folder.EntryCount(), 3); // t.dat, d.csv, r.pdf: no temporary file left
}

// Scored with the shipped sample tables, every page says so; scored with another table, none.
TEST_F(CliReport, EveryPageScoredWithASampleTableCarriesTheMark) {
    const std::string mark = "見本の換算表で採点";
    // Without --table the tables beside the built program are used, which are the samples.
    const CliRun sample = RunCli({"report", folder.Path("d.csv"), folder.Path("s.pdf")});
    ASSERT_EQ(sample.ExitCode, 0) << sample.Err;
    EXPECT_EQ(Occurrences(PdfText(folder.Path("s.pdf")), mark), 3u);
    const CliRun summary =
        RunCli({"summary", folder.Path("d.csv"), "--pdf", folder.Path("summary.pdf")});
    ASSERT_EQ(summary.ExitCode, 0) << summary.Err;
    EXPECT_EQ(Occurrences(PdfText(folder.Path("summary.pdf")), mark), 1u);
    // Two classes: the comparison page, each class's page and the page of all, every one marked.
    WriteBytes(folder.Path("d2.csv"), ReadBytes(folder.Path("d.csv")));
    const CliRun two = RunCli(
        {"summary", folder.Path("d.csv"), folder.Path("d2.csv"), "--pdf", folder.Path("two.pdf")});
    ASSERT_EQ(two.ExitCode, 0) << two.Err;
    const std::string pages = PdfText(folder.Path("two.pdf"));
    EXPECT_EQ(PageCount(ReadBytes(folder.Path("two.pdf"))), 4);
    size_t start = 0;
    for (int page = 0; page < 4; ++page) {
        // pdftotext ends each page with a form feed, the last one included, so the fourth search
        // succeeds too.
        const size_t end = pages.find('\f', start);
        ASSERT_NE(end, std::string::npos) << page;
        EXPECT_EQ(Occurrences(pages.substr(start, end - start), mark), 1u) << "page " << page + 1;
        start = end + 1;
    }

    ASSERT_EQ(Report({}).ExitCode, 0);
    const std::string text = PdfText(folder.Path("r.pdf"));
    EXPECT_NE(text.find("結"), std::string::npos) << "the text is read at all";
    EXPECT_EQ(Occurrences(text, mark), 0u);
}

TEST_F(CliReport, RecordChoosesOneExaminee) {
    const CliRun result = Report({"--record", "2"});
    ASSERT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(PageCount(ReadBytes(folder.Path("r.pdf"))), 1);
    // One chosen record gives no progress lines, unlike the run over all three.
    EXPECT_EQ(result.Err, "");
}

TEST_F(CliReport, WrongArgumentsAndMissingRecordsWriteNothing) {
    const struct {
        std::vector<std::string> Options;
        int ExitCode;
    } cases[] = {
        {{"--record", "0"}, 64}, {{"--record", "x"}, 64},
        {{"--record"}, 64},      {{"--record", "1", "--record", "2"}, 64},
        {{"--table"}, 64},       {{"--record", "4"}, 1},
    };
    // Command lines that make no sense give 64; record 4 is well formed but lies past the three
    // examinees, and gives 1. The two entries left in the folder are t.dat and d.csv.
    for (const auto& c : cases) {
        const CliRun result = Report(c.Options);
        EXPECT_EQ(result.ExitCode, c.ExitCode) << c.Options[0] << " " << result.Err;
        EXPECT_FALSE(result.Err.empty());
        EXPECT_EQ(folder.EntryCount(), 2);
    }
    EXPECT_EQ(RunCli({"report", folder.Path("d.csv")}).ExitCode, 64);
}

TEST_F(CliReport, UnreadableInputsAndUnwritableTargetsFailWithTheMessage) {
    // An r.pdf is already there and the first run has no --force, yet 2 is expected, not the 1 of
    // a refused overwrite: the unreadable data file decides.
    WriteBytes(folder.Path("r.pdf"), "old");
    WriteBytes(folder.Path("bad.csv"), "not a data file\r\n");
    const CliRun badData = RunCli(
        {"report", folder.Path("bad.csv"), folder.Path("r.pdf"), "--table", folder.Path("t.dat")});
    EXPECT_EQ(badData.ExitCode, 2);
    const CliRun badTable = RunCli({"report", folder.Path("d.csv"), folder.Path("r.pdf"), "--table",
                                    folder.Path("none.dat"), "--force"});
    EXPECT_EQ(badTable.ExitCode, 2);
    EXPECT_EQ(ReadBytes(folder.Path("r.pdf")), "old");
    const CliRun noFolder = RunCli(
        {"report", folder.Path("d.csv"), folder.Path("no/r.pdf"), "--table", folder.Path("t.dat")});
    EXPECT_EQ(noFolder.ExitCode, 2);
    EXPECT_NE(noFolder.Err.find("を作成できません"), std::string::npos) << noFolder.Err;
}

} // namespace
