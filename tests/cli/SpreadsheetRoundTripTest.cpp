// The exports as a spreadsheet reads them: LibreOffice (headless) converts the workbooks and
// the formula-safe CSV, all in one run (it is slow to start), into flat OpenDocument files,
// whose cells are then read back. Skipped where LibreOffice is not installed, unless the
// environment says MIRDA_REQUIRE_SOFFICE=1 (as CI does): then a missing soffice fails.
#include "CliRunner.h"
#include "SummaryClassFixture.h"
#include "text/CoreTexts.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string_view>

namespace {

using CoreTexts::Sjis;

// One cell as the spreadsheet holds it.
struct ReadCell {
    QString Type; // "string", "float", "date" or empty
    // The ISO date of a date cell, otherwise the office:value attribute, which is empty where the
    // cell has none.
    QString Value;
    // The text as shown, with a line break between paragraphs.
    QString Text;
    // The name under which IsBold looks the style up.
    QString Style;
    bool Formula = false;
};

// The cells of every sheet of a flat OpenDocument spreadsheet, and the styles that are bold.
struct ReadBook {
    // Sheet name, then row, then column, both counted from 0. Rows may differ in length.
    std::map<QString, std::vector<std::vector<ReadCell>>> Sheets;
    std::map<QString, bool> BoldStyles;
    std::map<QString, double> ColumnWidths;               // column style -> width in inches
    std::map<QString, std::vector<QString>> ColumnStyles; // sheet -> style of each column

    // A place outside the rows read gives a shared empty cell, so a check on it fails by its
    // values instead of reading out of bounds. An unknown sheet name throws std::out_of_range.
    const ReadCell& At(const QString& sheet, size_t row, size_t column) const {
        static const ReadCell none;
        const auto& rows = Sheets.at(sheet);
        return row < rows.size() && column < rows[row].size() ? rows[row][column] : none;
    }
    // A style that was read without text properties has no entry and counts as not bold.
    bool IsBold(const QString& style) const {
        const auto found = BoldStyles.find(style);
        return found != BoldStyles.end() && found->second;
    }
    // Goes from the column to its style and from the style to the width. Unlike At, it throws when
    // the sheet, the column or the style is unknown.
    double Width(const QString& sheet, size_t column) const {
        return ColumnWidths.at(ColumnStyles.at(sheet).at(column));
    }
};

// Reads what the checks need; a repeated empty cell or row past the data is not expanded.
class FlatSheetReader {
public:
    explicit FlatSheetReader(QXmlStreamReader& xml) : xml_(xml) {}

    // One forward pass over the XML. style_ and sheet_ hold the name of the element opened last,
    // so the properties, columns, rows and cells that follow are filed under it. Styles are
    // resolved later by the ReadBook, not here.
    ReadBook Read() {
        while (!xml_.atEnd()) {
            if (xml_.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const QStringView name = xml_.qualifiedName();
            if (name == u"style:style") {
                style_ = Attribute("style:name");
            } else if (name == u"style:text-properties") {
                book_.BoldStyles[style_] = Attribute("fo:font-weight") == u"bold";
            } else if (name == u"style:table-column-properties") {
                // Drops the two letters of the unit before converting: "1.25in" gives 1.25.
                book_.ColumnWidths[style_] = Attribute("style:column-width").chopped(2).toDouble();
            } else if (name == u"table:table") {
                sheet_ = Attribute("table:name");
                // Creates the entry at once, so that a sheet without rows is still counted among
                // the sheets.
                book_.Sheets[sheet_];
            } else if (name == u"table:table-column") {
                // A missing attribute converts to 0, which the loop below raises to 1. The limit
                // of 64 keeps a run that reaches to the sheet's edge from filling the list with
                // thousands of columns.
                const int repeated =
                    std::min(Attribute("table:number-columns-repeated").toInt(), 64);
                for (int k = 0; k < std::max(repeated, 1); ++k) {
                    book_.ColumnStyles[sheet_].push_back(Attribute("table:style-name"));
                }
            } else if (name == u"table:table-row") {
                // A run of equal rows is entered once, so an index is the row's place in the sheet
                // only while no such run stands before it.
                book_.Sheets[sheet_].emplace_back();
            } else if (name == u"table:table-cell") {
                ReadOneCell();
            }
        }
        return book_;
    }

private:
    QString Attribute(const char* name) const {
        return xml_.attributes().value(QString::fromLatin1(name)).toString();
    }

    void ReadOneCell() {
        ReadCell cell;
        cell.Type = Attribute("office:value-type");
        cell.Value =
            cell.Type == u"date" ? Attribute("office:date-value") : Attribute("office:value");
        cell.Style = Attribute("table:style-name");
        cell.Formula = !Attribute("table:formula").isEmpty();
        // The same bounds as for columns: no attribute means one cell, and a long run is cut at
        // 64.
        const int repeated =
            std::min(std::max(Attribute("table:number-columns-repeated").toInt(), 1), 64);
        // The attributes must have been taken by now: this call moves the reader on to the cell's
        // end, and Attribute looks at the element the reader stands on.
        cell.Text = ParagraphsOfCell();
        // Equal neighbours are stored as one cell with a count. Writing them out keeps the index
        // equal to the column for the cells after them.
        for (int k = 0; k < repeated; ++k) {
            book_.Sheets[sheet_].back().push_back(cell);
        }
    }

    // The texts of the cell's paragraphs, one line each, up to the cell's end.
    QString ParagraphsOfCell() {
        QStringList paragraphs;
        // Counts the open elements, the cell itself being the first, so 0 means that the cell has
        // ended. A broken document ends the loop through atEnd.
        int depth = 1;
        while (depth > 0 && !xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::StartElement && xml_.qualifiedName() == u"text:p") {
                // Consumes the paragraph's end tag as well, which is why depth is left alone here.
                paragraphs.push_back(xml_.readElementText(QXmlStreamReader::IncludeChildElements));
            } else if (token == QXmlStreamReader::StartElement) {
                ++depth;
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        return paragraphs.join(QLatin1Char('\n'));
    }

    // Belongs to the caller, who can ask it for errors after Read.
    QXmlStreamReader& xml_;
    ReadBook book_;
    QString style_;
    QString sheet_;
};

ReadBook ReadFlatSheet(const Path& path) {
    QFile file(QString::fromStdString(path.Bytes()));
    // An ASSERT would not compile here, as it returns without a value from a function that must
    // return one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.Bytes();
    QXmlStreamReader xml(&file);
    ReadBook book = FlatSheetReader(xml).Read();
    // A parse error makes atEnd true, so Read stops early and returns what it has so far. Without
    // this check a truncated file would pass for a short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return book;
}

// Names a spreadsheet would take for formulas, and a plain Japanese one.
const std::vector<const char*> Names{"=1+1",    "=HYPERLINK(\"http://example.invalid\",\"x\")",
                                     "+1",      "-1",
                                     "@SUM(1)", "＝１＋１",
                                     "＋１",    "－１",
                                     "＠１",    "山田　花子"};

TEST(SpreadsheetRoundTrip, LibreOfficeReadsTheExportsAsTheyAreMeant) {
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        const char* required = std::getenv("MIRDA_REQUIRE_SOFFICE");
        // The null test comes first because a string_view must not be built from a null pointer.
        if (required != nullptr && std::string_view(required) == "1") {
            FAIL() << "LibreOffice (soffice) is not installed, and MIRDA_REQUIRE_SOFFICE=1 "
                      "asks for this test to run";
        }
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }
    TempFolder folder;
    const Path cli = CopyCliInto(folder);
    WriteSummaryTables(folder.FolderWithSlash());
    std::vector<std::string> lines;
    for (size_t k = 0; k < Names.size(); ++k) {
        // Numbers run from 0010 to 0019, and their leading zeros survive only if the cells stay
        // text. The first three raw scores are empty and the fourth goes through 1 to 6 and starts
        // again: k = 6 gets 1.
        lines.push_back(ExamineeLineOf("00" + std::to_string(10 + k), Sjis(Names[k]), "A",
                                       {"", "", "", std::to_string(k % 6 + 1)}));
    }
    WriteDataFile(folder.Path("d.csv"), lines);
    // These are ASSERTs because the conversion below needs the files that the commands write.
    ASSERT_EQ(RunCli({"export", folder.Path("d.csv"), folder.Path("guarded.csv")}, cli).ExitCode,
              0);
    ASSERT_EQ(RunCli({"export", folder.Path("d.csv"), folder.Path("scores.xlsx")}, cli).ExitCode,
              0);
    ASSERT_EQ(RunCli({"summary", folder.Path("d.csv"), "--xlsx", folder.Path("summary.xlsx")}, cli)
                  .ExitCode,
              0);
    // Classes side by side, from files whose names a workbook would not take as they stand; the
    // last one has no date (the data file's zero date).
    WriteDataFile(folder.Path("'一組.csv"), lines);
    // A.csv and a.csv differ only in case, which sheet names in a workbook may not, so one of them
    // has to be renamed.
    WriteDataFile(folder.Path("A.csv"), lines);
    ExamineeFileContent undated;
    undated.ExamineeLines = lines;
    WriteExamineeFile(folder.Path("a.csv"), undated);
    ASSERT_EQ(RunCli({"summary", folder.Path("'一組.csv"), folder.Path("A.csv"),
                      folder.Path("a.csv"), "--xlsx", folder.Path("comparison.xlsx")},
                     cli)
                  .ExitCode,
              0);
    // One run for every file. The CSV is read as CP932 (60), its first column as text (as the
    // help tells the clerk to), formulas evaluated: the guard alone keeps them off.
    const std::string folderText = folder.Folder().Bytes();
    // HOME and the profile lie in the temporary folder, so the run neither uses nor changes the
    // settings of whoever runs the test. The time limit ends a soffice that hangs. The folder's
    // path stands in single quotes and so must not contain one.
    const std::string command =
        "cd '" + folderText + "' && HOME='" + folderText +
        "' timeout 600 soffice --headless --norestore -env:UserInstallation=file://" + folderText +
        "/profile --convert-to fods --outdir out scores.xlsx summary.xlsx comparison.xlsx "
        "--infilter=CSV:44,34,60,1,1/2,1041,false,false,false,false,false,-1,true guarded.csv "
        ">/dev/null 2>&1";
    // A run ended by the time limit also exits with a non-zero status, and is caught here before
    // any output is read.
    ASSERT_EQ(std::system(command.c_str()), 0);

    const ReadBook scores = ReadFlatSheet(folder.Path("out/scores.fods"));
    const ReadBook csv = ReadFlatSheet(folder.Path("out/guarded.fods"));
    const QString scoresSheet = QStringLiteral("適性能得点");
    ASSERT_EQ(csv.Sheets.size(), 1u);
    // LibreOffice names the sheet of a CSV itself, so the name is taken from the book instead of
    // being assumed.
    const QString csvSheet = csv.Sheets.begin()->first;
    for (size_t k = 0; k < Names.size(); ++k) {
        SCOPED_TRACE(Names[k]);
        const QString number = QStringLiteral("00%1").arg(10 + k);
        const QString name = QString::fromUtf8(Names[k]);
        // True for the first nine names; the last, the plain Japanese one, must come through
        // without a guard.
        const bool guarded = k + 1 < Names.size();
        // The workbook keeps the name as it is, since its cell is typed as text. The CSV has no
        // types, so there an apostrophe stands before the name and is part of the text read back.
        for (const auto& [book, sheet, nameText] :
             {std::tuple{&scores, scoresSheet, name},
              std::tuple{&csv, csvSheet, guarded ? QLatin1Char('\'') + name : name}}) {
            // Row 0 holds the titles, so examinee k is in row k + 1.
            const ReadCell& numberCell = book->At(sheet, k + 1, 0);
            SCOPED_TRACE(sheet.toStdString());
            EXPECT_EQ(numberCell.Type.toStdString(), "string");
            EXPECT_EQ(numberCell.Text, number) << numberCell.Text.toStdString();
            EXPECT_EQ(book->At(sheet, k + 1, 1).Type.toStdString(), "string");
            EXPECT_EQ(book->At(sheet, k + 1, 1).Text.toStdString(), nameText.toStdString());
            // Column 5 is Q, after the number, the name, G, V and N.
            const ReadCell& q = book->At(sheet, k + 1, 5);
            EXPECT_EQ(q.Type.toStdString(), "float");
            // Raw scores 1 to 6 convert to these values in turn, so k = 7, with raw score 2,
            // expects 115.
            EXPECT_EQ(q.Value.toInt(), (std::vector<int>{130, 115, 105, 95, 80, 60}[k % 6]));
        }
    }
    EXPECT_EQ(scores.At(scoresSheet, 0, 1).Text, QStringLiteral("氏名"));
    EXPECT_TRUE(scores.IsBold(scores.At(scoresSheet, 0, 1).Style));
    EXPECT_FALSE(scores.IsBold(scores.At(scoresSheet, 1, 1).Style));
    EXPECT_GT(scores.Width(scoresSheet, 1), 1.5 * scores.Width(scoresSheet, 2)); // the names

    const ReadBook summary = ReadFlatSheet(folder.Path("out/summary.fods"));
    const QString summarySheet = QStringLiteral("集計");
    EXPECT_EQ(summary.At(summarySheet, 0, 0).Text, QStringLiteral("実施日"));
    EXPECT_EQ(summary.At(summarySheet, 0, 1).Type, QStringLiteral("date"));
    // The first ten characters are the date; a time may follow them.
    EXPECT_EQ(summary.At(summarySheet, 0, 1).Value.left(10), QStringLiteral("2003-02-14"));
    EXPECT_EQ(summary.At(summarySheet, 1, 1).Text, QStringLiteral("第一中学 3年"));
    EXPECT_EQ(summary.At(summarySheet, 4, 0).Text, QStringLiteral("適性能"));
    EXPECT_EQ(summary.At(summarySheet, 8, 2).Type, QStringLiteral("float")); // Q's mean

    const ReadBook comparison = ReadFlatSheet(folder.Path("out/comparison.fods"));
    std::vector<std::string> sheetNames;
    for (const auto& [name, rows] : comparison.Sheets) {
        sheetNames.push_back(name.toStdString());
    }
    // The map sorts by character code, so this is not the order of the sheets in the workbook: "A"
    // comes before "_", then "a", then the Japanese names.
    EXPECT_EQ(sheetNames,
              (std::vector<std::string>{"A.csv", "_一組.csv", "a.csv (2)", "全体", "比較"}));
    // The comparison shows the file name with its apostrophe, although the sheet's name has "_" in
    // that place.
    EXPECT_EQ(comparison.At(QStringLiteral("比較"), 1, 0).Text, QStringLiteral("'一組.csv"));
    EXPECT_EQ(comparison.At(QStringLiteral("比較"), 1, 4).Type, QStringLiteral("float"));
    EXPECT_EQ(comparison.At(QStringLiteral("_一組.csv"), 0, 1).Type, QStringLiteral("date"));
    // The same cell that holds a real date on the sheets of dated classes. Here it must be text.
    const ReadCell& noDate = comparison.At(QStringLiteral("a.csv (2)"), 0, 1);
    EXPECT_EQ(noDate.Type, QStringLiteral("string"));
    EXPECT_EQ(noDate.Text, QStringLiteral("1899/12/30"));

    // The last sweep covers the cells of all four books, not just the names checked above.
    for (const ReadBook* book : {&scores, &csv, &summary, &comparison}) {
        for (const auto& [sheet, rows] : book->Sheets) {
            for (const auto& row : rows) {
                for (const ReadCell& cell : row) {
                    EXPECT_FALSE(cell.Formula)
                        << sheet.toStdString() << ": " << cell.Text.toStdString();
                }
            }
        }
    }
}

} // namespace
