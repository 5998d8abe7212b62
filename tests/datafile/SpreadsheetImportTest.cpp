// Importing a spreadsheet's CSV: the data file saved back by a real spreadsheet program (the
// fixtures under 取り込み/, made once with it), and the rules of a class roster.
#include "datafile/import/SpreadsheetImport.h"
#include "TempFolder.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeLine.h"
#include "text/CoreTexts.h"
#include "text/Cp932.h"
#include "text/FieldList.h"
#include "text/MirdaError.h"

#include <gtest/gtest.h>

namespace {

using CoreTexts::Sjis;

// Must end with a slash, because Fixture appends the file name directly.
const std::string FixtureFolder = MIRDA_IMPORT_FIXTURES;

// Gives the bytes as they are on disk, without conversion, so the import has to find out the
// encoding itself.
std::string Fixture(const char* name) {
    return ReadBytes(Path(FixtureFolder + name));
}

// The content as a complete data file, header lines included, with the CR LF line ends that the
// fixture is compared with.
std::string FileBytes(const ExamineeFileContent& content) {
    std::string bytes;
    for (const std::string& line : ExamineeFileLines(content)) {
        bytes += line + "\r\n";
    }
    return bytes;
}

// A fixed day in place of the clock, so that a roster without a date of its own gives the same
// result whenever the tests run.
ImportOptions Options() {
    ImportOptions options;
    options.Today = {2026, 4, 10};
    return options;
}

// Returns the message of a refused import in UTF-8, to compare with literals. If nothing is
// thrown, "no error" fails the comparison and says why. Other kinds of exception pass through and
// fail the test.
std::string ErrorOf(const std::string& bytes) {
    try {
        ImportSpreadsheet(bytes, Options());
    } catch (const MirdaError& error) {
        return Cp932::ToUtf8(error.what());
    }
    return "no error";
}

// The original's last examinee holds what the spreadsheet changed on its own: the number 007,
// the age 014 and the raw entries +3 and 05 came back as numbers.
std::string OriginalAsTheSpreadsheetKeptIt() {
    std::string bytes = Fixture("元のデータ.csv");
    // The number, the age and the two entries are replaced together with the text between them, so
    // the match can only be this one examinee and not a stray "05" elsewhere.
    const std::string changed = "007," + Sjis("南中学校,,3,1,伊藤,,014,") + "C,F,R,,+3,05,";
    const std::string kept = "7," + Sjis("南中学校,,3,1,伊藤,,14,") + "C,F,R,,3,5,";
    const size_t at = bytes.find(changed);
    // If the fixture no longer holds this examinee, the reason is reported here; the replace below
    // would then throw for a position past the end.
    EXPECT_NE(at, std::string::npos);
    return bytes.replace(at, changed.size(), kept);
}

TEST(ImportSavedDataFile, GivesTheOriginalBackByteForByteWhereTheSpreadsheetKeptIt) {
    const std::string expected = OriginalAsTheSpreadsheetKeptIt();
    std::string crLf = Fixture("表計算で保存_UTF8.csv");
    // After the insert the line feed stands at at + 1, so the search goes on at at + 2. A smaller
    // step would find the same line feed again and never end. "a\nb" becomes "a\r\nb" with at = 1,
    // and the next search starts at 3.
    for (size_t at = 0; (at = crLf.find('\n', at)) != std::string::npos; at += 2) {
        crLf.insert(at, "\r");
    }
    // One content in five forms: both encodings, a byte-order mark, the other line end, and the
    // first title in small letters. substr(7) drops the seven letters of "DataVar" so that they
    // can be replaced.
    const std::pair<std::string, SourceEncoding> inputs[] = {
        {Fixture("表計算で保存_CP932.csv"), SourceEncoding::Cp932},
        {Fixture("表計算で保存_UTF8.csv"), SourceEncoding::Utf8},
        {"\xEF\xBB\xBF" + Fixture("表計算で保存_UTF8.csv"), SourceEncoding::Utf8WithBom},
        {crLf, SourceEncoding::Utf8},
        {"datavar" + Fixture("表計算で保存_UTF8.csv").substr(7), SourceEncoding::Utf8},
    };
    for (const auto& [bytes, encoding] : inputs) {
        const ImportResult result = ImportSpreadsheet(bytes, Options());
        EXPECT_EQ(result.Kind, ImportKind::SavedDataFile);
        EXPECT_EQ(result.Encoding, encoding);
        // The same expected bytes for all inputs: the encoding and line ends of the source must
        // leave no trace in the data file.
        EXPECT_EQ(FileBytes(result.Content), expected);
        EXPECT_TRUE(result.LeftOut.empty());
        EXPECT_TRUE(result.Notes.empty());
    }
}

// Date and scorer come from the options and win over the file's header. No group is given, so the
// file's own stays, including the comma within it.
TEST(ImportSavedDataFile, TakesHeaderValuesGivenInsteadOfTheFilesOwn) {
    ImportOptions options = Options();
    options.Date = CalendarDate{2027, 1, 2};
    options.Scorer = Sjis("鈴木");
    const ImportResult result = ImportSpreadsheet(Fixture("表計算で保存_CP932.csv"), options);
    EXPECT_EQ(result.Content.TestDate, (CalendarDate{2027, 1, 2}));
    EXPECT_EQ(result.Content.Scorer, Sjis("鈴木"));
    EXPECT_EQ(result.Content.TargetGroup, Sjis("北高校 2年3組, 南中学校"));
}

// The five rows before the examinees, in UTF-8, with the quotes and trailing commas a spreadsheet
// adds. The first examinee appended to it is therefore row 6. The last row has only two titles,
// which are not the program's full set.
const std::string SavedHeader = "\"DataVar=1\",,,\n\"" + std::string("実施日=2003/02/14") +
                                "\",,\n対象者=,,\n採点者=,\n受験番号,氏名\n";

TEST(ImportSavedDataFile, LeavesOutBlankRowsAndRowsWithValuesBeyondTheLastColumn) {
    const std::string empties(40, ',');
    // Rows 6 to 9. Row 6 has 42 cells, but those after the second are empty, so it is kept. Row 7
    // is empty throughout. In row 8, 31 commas stand before x, which makes it cell 32, and y is
    // cell 34: two values beyond the 31 columns. Row 9 is short.
    const std::string bytes = SavedHeader + "1,a" + empties + "\n" + empties + "\n" + "2,b" +
                              std::string(30, ',') + "x,,y\n" + "3,\"山田 花子\"\n";
    const ImportResult result = ImportSpreadsheet(bytes, Options());
    ASSERT_EQ(result.Content.ExamineeLines.size(), 2u);
    // Kept rows come out with exactly 31 fields: the long one is cut, the short one filled up. 1,
    // a and 29 commas are 31 fields. A text with a blank in it is stored in quotes, as the next
    // line shows.
    EXPECT_EQ(result.Content.ExamineeLines[0], "1,a" + std::string(29, ','));
    EXPECT_EQ(result.Content.ExamineeLines[1],
              "3,\"" + Sjis("山田 花子") + "\"" + std::string(29, ','));
    ASSERT_EQ(result.LeftOut.size(), 2u);
    EXPECT_EQ(result.LeftOut[0].Row, 7);
    EXPECT_EQ(Cp932::ToUtf8(result.LeftOut[0].Reason), "空の行");
    EXPECT_EQ(result.LeftOut[1].Row, 8);
    EXPECT_EQ(Cp932::ToUtf8(result.LeftOut[1].Reason), "31 列より後に値があります（2 欄）");
    ASSERT_EQ(result.Notes.size(), 1u); // the titles are not the program's
    EXPECT_NE(Cp932::ToUtf8(result.Notes[0]).find("5 行目"), std::string::npos);
}

// An examinee line cannot hold a line break: the reader would cut it in two.
// Read a few bytes at a time, with a byte-order mark, a left-out row and a cell that spans lines
// across the pieces, the fixtures import to the same lines, rows left out and notes.
TEST(ImportSpreadsheet, ImportsTheSameWhereverThePiecesOfTheInputEnd) {
    // The first input ends with a quoted cell that holds a line break, the last with a blank row,
    // so there is a row to leave out as well as rows to take.
    const std::string inputs[] = {
        "\xEF\xBB\xBF" + Fixture("表計算で保存_UTF8.csv") + "1,\"a\r\nb\"\r\n",
        Fixture("表計算で保存_CP932.csv"),
        Fixture("名簿_表計算.csv") + ",,\r\n",
    };
    for (const std::string& input : inputs) {
        const ImportResult whole = ImportSpreadsheet(input, Options());
        // The byte-order mark has three bytes: sizes 1 and 2 cut it, 3 ends right after it. Sizes
        // 1 and 2 also fall within characters of several bytes and between CR and LF.
        for (const size_t pieceSize : {1, 2, 3, 61}) {
            BytesInPieces source(input, pieceSize);
            std::vector<std::string> lines;
            // This form hands over each finished line through the callback, and Imported must
            // agree with the number of calls.
            const ImportResult pieces = ImportSpreadsheet(
                source, Options(), [&lines](std::string&& line) { lines.push_back(line); });
            EXPECT_EQ(lines, whole.Content.ExamineeLines) << pieceSize;
            EXPECT_EQ(pieces.Imported, lines.size());
            // The summary lists the rows left out and the notes with their row numbers, so
            // comparing it shows whether the rows are still counted alike.
            EXPECT_EQ(ImportSummaryLines(pieces), ImportSummaryLines(whole)) << pieceSize;
        }
    }
}

TEST(ImportSpreadsheet, LeavesOutACellWithALineBreakOutsideTheMemo) {
    const ImportResult saved = ImportSpreadsheet(SavedHeader + "1,\"a\nb\"\n2,c\n", Options());
    EXPECT_EQ(saved.Content.ExamineeLines.size(), 1u);
    ASSERT_EQ(saved.LeftOut.size(), 1u);
    // The reason names the second column of a data file, 学校名, although the title row of
    // SavedHeader says 氏名 there: in a saved data file the place of a cell decides, not its title.
    EXPECT_EQ(Cp932::ToUtf8(saved.LeftOut[0].Reason), "学校名 に改行があります");
    // In the header a line break refuses the whole import, since no single row could be left out.
    // The third row spans two lines of text, but it still counts as one row.
    EXPECT_EQ(ErrorOf("DataVar=1\n実施日=2003/02/14\n\"対象者=a\nb\"\nc\nd\n"),
              "3 行目の見出しに改行があります");

    // The same line break is judged by its column: in the name it costs the row, in the memo it
    // separates two memo lines. The second examinee shows the memo, the first the refusal.
    const ImportResult roster =
        ImportSpreadsheet("番号,氏名,備考\n1,\"山田\r\n太郎\",\n2,佐藤,\"a\nb\"\n", Options());
    ASSERT_EQ(roster.Content.ExamineeLines.size(), 1u);
    EXPECT_EQ(ReadExamineeLine(roster.Content.ExamineeLines[0]).MemoLines,
              (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(roster.LeftOut.size(), 1u);
    EXPECT_EQ(roster.LeftOut[0].Row, 2);
    EXPECT_EQ(Cp932::ToUtf8(roster.LeftOut[0].Reason), "氏名 に改行があります");
}

// The 備考 cell holds the memo lines as a field list: one whose quote never closes would make the
// new file unreadable.
TEST(ImportSavedDataFile, LeavesOutAMemoWhoseLinesCannotBeSplit) {
    // With the comma that follows it where it is used, this puts the next cell at index 11, the
    // memo.
    const std::string memo = std::string(10, ',');
    // The memo is quoted twice, once as a field list and once as a CSV cell. Undoing the CSV
    // quotes leaves ",25 in row 6, which opens a quote and does not close it, and "a,b" in row 7,
    // which is one memo line with a comma.
    const ImportResult result = ImportSpreadsheet(
        SavedHeader + "1" + memo + ",\"\"\",25\"\n2" + memo + ",\"\"\"a,b\"\"\"\n", Options());
    ASSERT_EQ(result.Content.ExamineeLines.size(), 1u);
    EXPECT_EQ(ReadExamineeLine(result.Content.ExamineeLines[0]).MemoLines,
              (std::vector<std::string>{"a,b"}));
    ASSERT_EQ(result.LeftOut.size(), 1u);
    EXPECT_EQ(result.LeftOut[0].Row, 6);
    EXPECT_EQ(Cp932::ToUtf8(result.LeftOut[0].Reason), "備考の引用符 (\") が閉じていません");
}

// A fault in the header gives no usable file, so these cases throw instead of leaving out a row.
// The cases are too few rows, a wrong version, a date in another form, and a character that cannot
// be stored.
TEST(ImportSavedDataFile, RefusesABrokenHeader) {
    EXPECT_EQ(ErrorOf("DataVar=1\n実施日=2003/02/14\n"),
              "データファイルの先頭の 5 行（見出しと列見出し）がそろっていません");
    EXPECT_EQ(ErrorOf("\"DataVar=0\",,\n実施日=2003/02/14\na\nb\nc\n"),
              "データファイルの 1 行目 'DataVar=0' の版が正しくありません");
    EXPECT_EQ(ErrorOf("DataVar=1\n実施日=14.2.2003\na\nb\nc\n"),
              "'14.2.2003' は日付ではありません");
    EXPECT_EQ(ErrorOf("DataVar=1\n実施日=2003/02/14\n対象者=𠮷野\nb\nc\n"),
              "3 行目に CP932 にない文字 U+20BB7 があります");
}

// The same character that refuses the import in the header costs only its own row here. 吉田,
// written with the common form of the character, is taken.
TEST(ImportSavedDataFile, LeavesOutAnExamineeWithACharacterCp932Lacks) {
    const ImportResult result = ImportSpreadsheet(SavedHeader + "1,𠮷田\n2,吉田\n", Options());
    ASSERT_EQ(result.Content.ExamineeLines.size(), 1u);
    ASSERT_EQ(result.LeftOut.size(), 1u);
    EXPECT_EQ(result.LeftOut[0].Row, 6);
    EXPECT_EQ(Cp932::ToUtf8(result.LeftOut[0].Reason),
              "学校名 に CP932 にない文字 U+20BB7 があります");
}

// --- rosters ---

ExamineeFields OnlyLine(const std::string& roster) {
    const ImportResult result = ImportSpreadsheet(roster, Options());
    EXPECT_EQ(result.Kind, ImportKind::Roster);
    EXPECT_EQ(result.Content.ExamineeLines.size(), 1u);
    // EXPECT_EQ does not stop the function, so without this check front() would be called on an
    // empty vector.
    return result.Content.ExamineeLines.empty()
               ? ExamineeFields{}
               : SplitExamineeLine(result.Content.ExamineeLines.front());
}

TEST(ImportRoster, TakesTheTitlesOfTheDataFileAndTheirUsualAlternatives) {
    struct Case {
        const char* Title;
        // Index of the field in the data file's line, counted from 0: 0 is the number, 5 the name
        // and 11 the memo.
        int Field;
        const char* Value;
        const char* Stored; // UTF-8
    };
    // 換算表 and the two choices are stored as letters, so Stored differs from Value there. The last
    // two titles have blanks, a tab or full-width blanks around them, which must not keep them
    // from being recognized.
    const Case cases[] = {
        {"受験番号", 0, "12", "12"}, {"番号", 0, "12", "12"},   {"学校名", 1, "北高", "北高"},
        {"科", 2, "普通", "普通"},   {"年", 3, "2", "2"},       {"学年", 3, "2", "2"},
        {"組", 4, "3", "3"},         {"クラス", 4, "3", "3"},   {"ふりがな", 6, "あ", "あ"},
        {"フリガナ", 6, "ア", "ア"}, {"よみ", 6, "あ", "あ"},   {"年齢", 7, "15", "15"},
        {"換算表", 8, "中学", "C"},  {"性別", 9, "女", "F"},    {"男女", 9, "女", "F"},
        {"きき腕", 10, "左", "L"},   {"利き手", 10, "左", "L"}, {"備考", 11, "欠席", "欠席"},
        {" 年齢\t", 7, "15", "15"},  {"　組　", 4, "3", "3"},
    };
    for (const Case& c : cases) {
        const ExamineeFields fields =
            OnlyLine(std::string("氏名,") + c.Title + "\n山田," + c.Value + "\n");
        // The error text of a column title goes in UTF-8, like the literals of the table.
        EXPECT_EQ(Cp932::ToUtf8(fields[c.Field]), c.Stored) << c.Title;
        EXPECT_EQ(Cp932::ToUtf8(fields[5]), "山田") << c.Title;
    }
    EXPECT_EQ(OnlyLine("名前,番号\n山田,7\n")[5], Sjis("山田"));
}

TEST(ImportRoster, ReadsTheChoicesInTheirWordsAndLetters) {
    struct Case {
        const char* Title;
        const char* Value;
        const char* Code;
    };
    const Case cases[] = {
        {"性別", "男", "M"},     {"性別", "M", "M"},      {"性別", "m", "M"},
        {"性別", "女", "F"},     {"性別", " F ", "F"},    {"きき腕", "右", "R"},
        {"きき腕", "R", "R"},    {"きき腕", "左", "L"},   {"きき腕", "l", "L"},
        {"換算表", "中学", "C"}, {"換算表", "C", "C"},    {"換算表", "高校", "A"},
        {"換算表", "a", "A"},    {"性別", "　男　", "M"},
    };
    const int fieldOf[] = {8, 9, 10};
    for (const Case& c : cases) {
        const std::string title = c.Title;
        const int field = title == "換算表" ? fieldOf[0]
                          : title == "性別" ? fieldOf[1]
                                            : fieldOf[2];
        // With age 30 the table chosen by age would be A, so a stored C can only come from the
        // value in the cell.
        const ExamineeFields fields = OnlyLine("番号,年齢," + title + "\n1,30," + c.Value + "\n");
        EXPECT_EQ(fields[field], c.Code) << c.Title << " " << c.Value;
    }
}

TEST(ImportRoster, ChoosesTheTableByAgeWithoutAValue) {
    // Ages 1 to 14 give C. From 15 on it is A, and so it is for 0, an empty cell and whatever is
    // no plain number, such as 十四 or -3: an unusable age must not fail the row.
    const std::pair<const char*, const char*> ages[] = {
        {"14", "C"}, {"1", "C"}, {"15", "A"}, {"0", "A"}, {"", "A"}, {"十四", "A"}, {"-3", "A"}};
    for (const auto& [age, code] : ages) {
        // No 換算表 column at all; the next line has the column with an empty cell. Both must fall
        // back to the age.
        EXPECT_EQ(OnlyLine(std::string("番号,年齢\n1,") + age + "\n")[8], code) << age;
        EXPECT_EQ(OnlyLine(std::string("番号,年齢,換算表\n1,") + age + ",\n")[8], code) << age;
    }
    // A value in the cell wins over the age, even where the age alone would give C.
    EXPECT_EQ(OnlyLine("番号,年齢,換算表\n1,14,高校\n")[8], "A");
}

TEST(ImportRoster, FillsEmptyChoicesAsTheWindowStartsAndSaysSo) {
    // The second row ends after its number, so its choices are absent instead of empty; both rows
    // must be filled alike.
    const ImportResult result = ImportSpreadsheet("番号,性別,きき腕\n1,,\n2\n", Options());
    ASSERT_EQ(result.Content.ExamineeLines.size(), 2u);
    for (const std::string& line : result.Content.ExamineeLines) {
        const ExamineeFields fields = SplitExamineeLine(line);
        EXPECT_EQ(fields[9], "M");
        EXPECT_EQ(fields[10], "R");
    }
    // Two rows with two filled choices each. The table chosen by age adds no note.
    ASSERT_EQ(result.Notes.size(), 4u);
    EXPECT_EQ(Cp932::ToUtf8(result.Notes[0]), "  2 行目: 性別 が空なので「男」にしました");
}

TEST(ImportRoster, KeepsTheNamesBlanksAndTheMemoLinesOfACell) {
    const ImportResult result =
        ImportSpreadsheet("氏名,備考\n\"山田 太郎\",\"遅刻\n再検査 要\"\n", Options());
    ASSERT_EQ(result.Content.ExamineeLines.size(), 1u);
    const ExamineeRecord record = ReadExamineeLine(result.Content.ExamineeLines.front());
    EXPECT_EQ(record.Name, Sjis("山田 太郎"));
    // The line break within the cell becomes the border between two memo lines, while the blank
    // inside a line stays.
    EXPECT_EQ(record.MemoLines, (std::vector<std::string>{Sjis("遅刻"), Sjis("再検査 要")}));
    // The window would write the line back unchanged: it is a typed examinee's line.
    EXPECT_EQ(BuildExamineeLine(record), result.Content.ExamineeLines.front());
}

TEST(ImportRoster, LeavesOutRowsItCannotTakeAndSaysWhy) {
    // Rows 2 to 8 below the titles: row 2 and row 8 are good, and each row between them has
    // another reason to be left out or is blank. The titles hold one unknown column and 氏名 twice.
    const std::string roster = "番号,氏名,男女,住所,氏名\n"
                               "1,青木,男,東京,x\n"
                               ",,,,\n"
                               ",,女,大阪,\n"
                               "4,井上,男子,,\n"
                               "5,𠮷田,女,,\n"
                               "\n"
                               "7,上田,F,,\n";
    const ImportResult result = ImportSpreadsheet(roster, Options());
    ASSERT_EQ(result.Content.ExamineeLines.size(), 2u);
    EXPECT_EQ(SplitExamineeLine(result.Content.ExamineeLines[1])[0], "7");
    std::vector<std::string> leftOut;
    for (const LeftOutRow& row : result.LeftOut) {
        leftOut.push_back(std::to_string(row.Row) + " " + Cp932::ToUtf8(row.Reason));
    }
    // Row numbers count the title row and the blank rows, so that they match what the user sees in
    // the spreadsheet. A row of commas and an entirely empty line are both blank rows.
    EXPECT_EQ(leftOut, (std::vector<std::string>{
                           "3 空の行",
                           "4 受験番号も氏名もありません",
                           "5 男女 の「男子」がわかりません",
                           "6 氏名 に CP932 にない文字 U+20BB7 があります",
                           "7 空の行",
                       }));
    std::vector<std::string> ignored;
    for (const std::string& title : result.ColumnsIgnored) {
        ignored.push_back(Cp932::ToUtf8(title));
    }
    // The second 氏名 column is ignored like an unknown one: the first one with a title is used, so
    // "x" in row 2 replaces no name.
    EXPECT_EQ(ignored, (std::vector<std::string>{"住所", "氏名"}));
    std::vector<std::string> used;
    for (const std::string& title : result.ColumnsUsed) {
        used.push_back(Cp932::ToUtf8(title));
    }
    // An alternative title is shown with the data file's own title in brackets; 氏名 is that title
    // already and stands alone.
    EXPECT_EQ(used, (std::vector<std::string>{"番号(受験番号)", "氏名", "男女(性別)"}));
}

TEST(ImportRoster, NeedsANumberOrANameColumnAndAKnownEncoding) {
    EXPECT_EQ(ErrorOf("住所,電話\n東京,03\n"),
              "名簿の 1 行目に「受験番号」（番号）の列も「氏名」（名前）の列もありません");
    // The byte 0xFF does not occur in UTF-8, and the bytes are no CP932 text either, so the import
    // must refuse them instead of guessing.
    EXPECT_EQ(ErrorOf(std::string("\xFF\xFE\x30\x75", 4)),
              "文字コードがわかりません（UTF-8 でも CP932 でもありません）");
    EXPECT_EQ(ErrorOf(""), "取り込むものがありません（空のファイルです）");
    // A file that holds a line end and nothing more counts as empty too and gets the same message.
    EXPECT_EQ(ErrorOf("\r\n"), "取り込むものがありません（空のファイルです）");
}

TEST(ImportRoster, TakesTheHeaderFromTheOptionsOrToday) {
    ImportOptions options = Options();
    // Today is used only while Date is not set; the second import below sets it and Today no
    // longer matters.
    EXPECT_EQ(ImportSpreadsheet("番号\n1\n", options).Content.TestDate,
              (CalendarDate{2026, 4, 10}));
    options.Date = CalendarDate{2025, 12, 1};
    options.Group = Sjis("1年2組");
    options.Scorer = Sjis("佐藤");
    const ImportResult result = ImportSpreadsheet("番号\n1\n", options);
    EXPECT_EQ(result.Content.TestDate, (CalendarDate{2025, 12, 1}));
    EXPECT_EQ(result.Content.TargetGroup, Sjis("1年2組"));
    EXPECT_EQ(result.Content.Scorer, Sjis("佐藤"));
}

TEST(ImportRoster, ImportsTheRosterASpreadsheetWrote) {
    const ImportResult result = ImportSpreadsheet(Fixture("名簿_表計算.csv"), Options());
    EXPECT_EQ(result.Encoding, SourceEncoding::Cp932);
    std::vector<std::string> lines;
    for (const std::string& line : result.Content.ExamineeLines) {
        lines.push_back(Cp932::ToUtf8(line));
    }
    // The 19 separators after the memo at index 11 lead to index 30, so a line has 31 fields.
    const std::string none(19, ',');
    // The table follows the age: 14 gives C, 15 and 16 give A, and so does the empty age of 108.
    // The memo of 102 holds a comma, so it is quoted as a memo line and again as a field.
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "101,,,1,2,\"青木 翔\",\"アオキ ショウ\",15,A,M,R," + none,
            "102,,,1,2,\"井上 美咲\",\"イノウエ ミサキ\",15,A,F,L,\"\"\"眼鏡,前列\"\"\"" + none,
            "103,,,1,2,\"上田 蓮\",\"ウエダ レン\",14,C,M,R," + none,
            "106,,,1,2,\"遠藤 さくら\",\"エンドウ サクラ\",16,A,F,L," + none,
            "108,,,1,2,\"木村 結衣\",\"キムラ ユイ\",,A,F,R," + none,
        }));
    const std::vector<std::string> summary = ImportSummaryLines(result);
    std::string text;
    for (const std::string& line : summary) {
        text += Cp932::ToUtf8(line) + "\n";
    }
    // The five examinees come from rows 2, 3, 4, 7 and 9. The count of rows left out covers the
    // three lines after it; the last line is a note on row 9, which was taken with a filled-in
    // hand.
    EXPECT_EQ(text, "種類: 名簿\n"
                    "文字コード: CP932 (Shift-JIS)\n"
                    "取り込んだ受検者: 5 人\n"
                    "使った列: 番号(受験番号)、学年(年)、クラス(組)、氏名、フリガナ(ふりがな)、"
                    "年齢、男女(性別)、利き手(きき腕)、備考\n"
                    "使わなかった列: 住所\n"
                    "取り込まなかった行: 3 行\n"
                    "  5 行目: 空の行\n"
                    "  6 行目: 受験番号も氏名もありません\n"
                    "  8 行目: 男女 の「男子」がわかりません\n"
                    "  9 行目: 利き手 が空なので「右」にしました\n");
}

// Users copy this example, so it must show the import at its plainest: any change to it has to
// keep every column known and every choice filled in.
TEST(ImportRoster, TheShippedExampleImportsWithoutARemark) {
    const ImportResult result = ImportSpreadsheet(ReadBytes(Path(MIRDA_ROSTER_SAMPLE)), Options());
    EXPECT_EQ(result.Content.ExamineeLines.size(), 4u);
    EXPECT_TRUE(result.LeftOut.empty());
    EXPECT_TRUE(result.ColumnsIgnored.empty());
    EXPECT_TRUE(result.Notes.empty());
}

} // namespace
