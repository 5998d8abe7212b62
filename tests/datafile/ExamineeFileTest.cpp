/*
 * Tests writing and reading the examinee data file: five header lines, then one line per examinee.
 * The writing tests save into a temporary folder and compare bytes, including after a save that
 * fails part way. The reading tests cover files on disk and, through ParseExamineeFile, plain
 * strings. A reading yields either its Content or a Rejection with a message and a way to display
 * it, so the tests assert which one is there before looking inside.
 */
#include "datafile/format/ExamineeFile.h"
#include "TempFolder.h"
#include "text/CoreTexts.h"
#include "text/FieldList.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using CoreTexts::Sjis;

// Five lines, the last being the column titles; its text is not checked on reading, so a single
// word will do. Examinee lines start at the sixth.
const std::string Header =
    "DataVar=1\r\n" + Sjis("実施日=2003/02/14\r\n対象者=3年\r\n採点者=山田\r\n") + "titles\r\n";

// The second "=" in the scorer must be written as it is, and the empty examinee line must come out
// as a line of its own.
ExamineeFileContent SampleContent() {
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.TargetGroup = Sjis("第一中学 3年");
    content.Scorer = Sjis("山田=花子");
    content.ExamineeLines = {"001,a", "", "002,b"};
    return content;
}

TEST(WriteExamineeFile, WritesFiveHeaderLinesAndTheExamineeLinesWithCrLf) {
    TempFolder folder;
    const Path path = folder.Path("data.csv");
    EXPECT_EQ(WriteExamineeFile(path, SampleContent()).FileName, path);
    const std::string title = ExamineeFileLines(SampleContent())[4];
    EXPECT_EQ(title.size(), 207u);
    const std::vector<std::string> titles = DecodeFieldList(title);
    ASSERT_EQ(titles.size(), 31u);
    // Title 12 has a half-width digit and title 13 a full-width one. The comparison is by bytes,
    // so making the two alike would break it.
    EXPECT_EQ(titles[12], Sjis("検査1"));
    EXPECT_EQ(titles[13], Sjis("検査２"));
    EXPECT_EQ(titles[23], Sjis("器具1-1"));
    EXPECT_EQ(titles[30], Sjis("器具4"));
    EXPECT_EQ(ReadBytes(path),
              "DataVar=1\r\n" + Sjis("実施日=2003/02/14\r\n対象者=第一中学 3年\r\n") +
                  Sjis("採点者=山田=花子\r\n") + title + "\r\n001,a\r\n\r\n002,b\r\n");
}

TEST(WriteExamineeFile, ANewFileHasFiveLinesWithTheZeroDateAndReadsBackEmpty) {
    TempFolder folder;
    const Path path = folder.Path("new.csv");
    WriteExamineeFile(path, ExamineeFileContent{});
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 30), "DataVar=1\r\n" + Sjis("実施日=1899/12/30\r\n"));
    // The terms are the header lines with their CR LF: the version, the date, two names without a
    // value (6 bytes of name, "=" and the line end make 9) and the 207 bytes of titles plus 2.
    EXPECT_EQ(bytes.size(), 11u + 19u + 9u + 9u + 209u);
    const ExamineeFileReading reading = ReadExamineeFile(path);
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(reading.Content->TestDate, CalendarDate{});
    EXPECT_TRUE(reading.Content->ExamineeLines.empty());
}

TEST(WriteExamineeFile, AnEmptyPathWritesMirdatmpInTheCurrentFolder) {
    TempFolder folder;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.Folder().CStr()), 0);
    const Path written = WriteExamineeFile(Path(), SampleContent()).FileName;
    // The current folder belongs to the whole process, so it is set back before the checks;
    // otherwise later tests would run in the temporary one. The name returned is relative, hence
    // the read through folder.Path below.
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(written.Bytes(), "Mirdatmp.csv");
    EXPECT_TRUE(ReadExamineeFile(folder.Path("Mirdatmp.csv")).Content);
}

TEST(WriteExamineeFile, ASaveThatFailsPartWayLeavesTheOldFileWhole) {
    TempFolder folder;
    const Path path = folder.Path("data.csv");
    WriteExamineeFile(path, SampleContent());
    const std::string old = ReadBytes(path);
    ExamineeFileContent bigger = SampleContent();
    // 2000 lines of 100 bytes come to over 200,000 bytes, far beyond the limit of 8192, so the
    // write breaks off in the middle.
    bigger.ExamineeLines.assign(2000, std::string(100, 'x'));
    std::string error;
    {
        ScopedFileSizeLimit limit(8192);
        try {
            WriteExamineeFile(path, bigger);
        } catch (const MirdaError& e) {
            error = e.what();
        }
    }
    // error is still empty if nothing was thrown, so this also proves that the save failed.
    EXPECT_EQ(error, Sjis("ストリームへの書き込みエラー"));
    EXPECT_EQ(ReadBytes(path), old);
    // One entry means that the failed save left no partial file beside the old one.
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(ReadExamineeFile, KeepsEveryLineByteForByteAndWritesItBackUnchanged) {
    TempFolder folder;
    const Path path = folder.Path("odd.csv");
    // Invalid CP932 (a lone lead byte, a lead byte before a comma), a line of 40 fields, blanks,
    // a quoted field with text after its closing quote, a 1 MB line, and every kind of line end.
    const std::string megabyte(1 << 20, 'q');
    const std::string odd = "001,\x81,\x82\xFF,\"closed, quote\"\"\"and more";
    std::string many;
    for (int k = 0; k < 40; ++k) {
        many += std::to_string(k) + ",";
    }
    // The line ends in turn are CR, LF, LF, CR, CR LF, CR LF and none. LF followed by CR counts as
    // two ends, which gives the two empty lines in expected.
    WriteBytes(path,
               Header + odd + "\r" + many + "\n\n\r" + "  \r\n" + megabyte + "\r\n" + "last\x81");
    const ExamineeFileReading reading = ReadExamineeFile(path);
    ASSERT_TRUE(reading.Content);
    const std::vector<std::string> expected{odd, many, "", "", "  ", megabyte, "last\x81"};
    EXPECT_EQ(reading.Content->ExamineeLines, expected);
    EXPECT_EQ(reading.Content->TargetGroup, Sjis("3年"));
    EXPECT_EQ(reading.Content->Scorer, Sjis("山田"));

    WriteExamineeFile(path, *reading.Content);
    const ExamineeFileReading again = ReadExamineeFile(path);
    ASSERT_TRUE(again.Content);
    EXPECT_EQ(again.Content->ExamineeLines, expected);
    // Starts at the line end of the titles, since the writer puts its own titles in place of the
    // word in Header. Whatever ended a line before, it now ends in CR LF, the last one included.
    const std::string tail =
        "\r\n" + odd + "\r\n" + many + "\r\n\r\n\r\n  \r\n" + megabyte + "\r\nlast\x81\r\n";
    const std::string bytes = ReadBytes(path);
    // Without this a shorter file would make the unsigned subtraction below wrap around.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0);
}

TEST(ParseExamineeFile, AcceptsHeadersInAnyOrderAndCase) {
    const ExamineeFileReading reading = ParseExamineeFile(
        Sjis("採点者=B\n対象者=\"A\n実施日=2003/2/4\n") + "DATAVAR=12\nx\n001\n002\n003\n");
    ASSERT_TRUE(reading.Content);
    EXPECT_EQ(reading.Content->TestDate, (CalendarDate{2003, 2, 4}));
    // A header value is taken as it stands: the opening quote is kept and does not count as
    // unclosed, unlike one in an examinee line.
    EXPECT_EQ(reading.Content->TargetGroup, "\"A");
    EXPECT_EQ(reading.Content->Scorer, "B");
    EXPECT_EQ(reading.Content->ExamineeLines, (std::vector<std::string>{"001", "002", "003"}));
}

// A file that would lose data once written back is refused as not being examinee data, and the
// detail names the first damaged line, numbered from the file's first line: a NUL byte
// anywhere (the text would end there), an examinee line or 備考 whose quote never closes (the
// fields after it would be swallowed).
TEST(ParseExamineeFile, RefusesADamagedFileNamingTheLine) {
    // Built by count, because a "\0" literal would convert to an empty string.
    const std::string nul(1, '\0');
    const std::string head = "DataVar=1\r\n" + Sjis("実施日=2003/02/14\r\n") + "a\r\nb\r\nc\r\n";
    const std::string good =
        Sjis("001,,,,,\"山田 太郎\",,15,A,M,R,\"遅刻,\"\"再検査 要\"\"\",5\r\n");
    const std::pair<std::string, const char*> cases[] = {
        {head + good + "002,a" + nul + "b,15\r\n003\r\n", "7 行目に NUL 文字 (0x00) があります"},
        {head + good + "002\r003\n\n" + nul, "10 行目に NUL 文字 (0x00) があります"},
        {"Data" + nul + "Var=1\r\n" + head, "1 行目に NUL 文字 (0x00) があります"},
        {head + good + "002,\"a,b,15\r\n", "7 行目の引用符 (\") が閉じていません"},
        {head + "001\r\n002,\"a\"\",b\r\n", "7 行目の引用符 (\") が閉じていません"},
        {head + good + "002,,,,,,,,,,,\"\"\"a,b\",5\r\n",
         "7 行目の備考の引用符 (\") が閉じていません"},
    };
    const Path path("/検査/受検者.csv");
    for (const auto& [bytes, detail] : cases) {
        const ExamineeFileReading reading = ParseExamineeFile(bytes, path);
        EXPECT_FALSE(reading.Content) << detail;
        ASSERT_TRUE(reading.Rejection) << detail;
        EXPECT_EQ(reading.Rejection->Message,
                  Sjis("/検査/受検者.csvはミルダ君くん！のデータではありません"));
        EXPECT_EQ(reading.Rejection->Display, RejectionDisplay::InvalidFileBox);
        EXPECT_EQ(reading.Rejection->Detail, Sjis(detail));
    }
    // Text after a closing quote and a doubled quote just before the closing one are both
    // accepted, as is a last line without a line end.
    const ExamineeFileReading accepted = ParseExamineeFile(head + good + "002,\"a\"b,\"c\"\"\"");
    ASSERT_TRUE(accepted.Content);
    EXPECT_EQ(accepted.Content->ExamineeLines.size(), 2u);
}

struct RejectionCase {
    const char* what;
    std::string bytes;
    std::string message; // "%s" stands for the file's path
    RejectionDisplay display;
};

TEST(ParseExamineeFile, RejectsWithTheMessageOfEachCase) {
    const std::string date = Sjis("実施日=2003/02/14\r\n");
    const std::string notData = Sjis("%sはミルダ君くん！のデータではありません");
    const auto Invalid = RejectionDisplay::InvalidFileBox;
    const auto Report = RejectionDisplay::ErrorReport;
    // The cases show the order of the checks: a bad version wins over a bad date. Version faults
    // open the invalid file box, while a bad date or too few lines go to the error report. With
    // four lines the missing fifth is index 4.
    const std::vector<RejectionCase> cases{
        {"empty file", "", notData, Invalid},
        {"no version", date + "a\r\nb\r\nc\r\n", notData, Invalid},
        {"version 0", "DataVar=0\r\n" + date + "a\r\nb\r\nc\r\n", notData, Invalid},
        {"negative", "DataVar=-1\r\n" + date + "a\r\nb\r\nc\r\n", notData, Invalid},
        {"empty version", "DataVar=\r\n" + date + "a\r\nb\r\nc\r\n", notData, Invalid},
        {"word", "DataVar=one\r\n" + date + "a\r\nb\r\nc\r\n", notData, Invalid},
        {"spaced name", "DataVar = 1\r\n" + date + "a\r\nb\r\nc\r\n", notData, Invalid},
        {"bad version before bad date", "DataVar=0\r\n" + Sjis("実施日=x\r\n"), notData, Invalid},
        {"no date", "DataVar=1\r\na\r\nb\r\nc\r\nd\r\n", Sjis("'' は日付ではありません"), Report},
        {"day 30 of February", "DataVar=1\r\n" + Sjis("実施日=2003/02/30\r\n") + "a\r\nb\r\nc\r\n",
         Sjis("'2003/02/30' は日付ではありません"), Report},
        {"four lines", "DataVar=1\r\n" + date + "a\r\nb\r\n",
         Sjis("リストのインデックスが範囲を超えています (4)"), Report},
    };
    // The path is file-system bytes (UTF-8); the message names it in CP932.
    const Path path("/検査/受検者.csv");
    for (const RejectionCase& c : cases) {
        const ExamineeFileReading reading = ParseExamineeFile(c.bytes, path);
        EXPECT_FALSE(reading.Content) << c.what;
        ASSERT_TRUE(reading.Rejection) << c.what;
        EXPECT_EQ(reading.Rejection->Message, CoreTexts::FormatS(c.message, Sjis(path.CStr())))
            << c.what;
        EXPECT_EQ(reading.Rejection->Display, c.display) << c.what;
    }
}

TEST(ReadExamineeFile, RejectsAFileThatCannotBeReadAndLeavesARejectedFileAlone) {
    TempFolder folder;
    const Path path = folder.Path("in.csv");
    const std::string bytes = "DataVar=0\r\n";
    WriteBytes(path, bytes);
    const ExamineeFileReading rejected = ReadExamineeFile(path);
    ASSERT_TRUE(rejected.Rejection);
    EXPECT_EQ(rejected.Rejection->Display, RejectionDisplay::InvalidFileBox);
    EXPECT_EQ(ReadBytes(path), bytes);
    // A missing file and a folder must be refused alike, with the message that the file cannot be
    // opened.
    for (const Path& unreadable : {folder.Path("missing.csv"), folder.Folder()}) {
        const ExamineeFileReading reading = ReadExamineeFile(unreadable);
        ASSERT_TRUE(reading.Rejection);
        EXPECT_EQ(reading.Rejection->Message,
                  Sjis(("ファイル " + unreadable.Bytes() + " は開けません").c_str()));
    }
}

TEST(ParseExamineeFile, AcceptsAnyPositiveVersionAndExactlyFiveLines) {
    // A blank after the "=" is accepted, whereas one before it, as in the "spaced name" case
    // above, hides the version. The text stops after the fifth line, so there are no examinees and
    // still no rejection.
    for (const char* version : {"DataVar=1", "datavar=7", "DataVar= 2", "DataVar=$10"}) {
        const ExamineeFileReading reading = ParseExamineeFile(
            std::string(version) + "\r\n" + Sjis("実施日=2003/02/14\r\n") + "a\r\nb\r\nc");
        ASSERT_TRUE(reading.Content) << version;
        EXPECT_TRUE(reading.Content->ExamineeLines.empty());
    }
}

} // namespace
