/*
 * Holds the import's messages and the small formatter that completes them. Each message function
 * converts its literal on the first call and returns a reference to the same static string from
 * then on. Callers pass a pattern with marks to Fill, with the values in the order of the marks,
 * and a filled text may itself become a value of RowLine.
 */
#include "datafile/import/ImportTexts.h"

#include "text/CoreTexts.h"

namespace ImportTexts {

using CoreTexts::Sjis;

// Values go in as they are and are not scanned again, so a "%s" inside a cell's text stays. Both
// marks take text; numbers arrive already converted.
std::string Fill(const std::string& pattern, const std::vector<std::string>& values) {
    std::string result;
    size_t next = 0;
    for (size_t at = 0; at < pattern.size(); ++at) {
        // Bytes can be compared singly: '%' is 0x25, and the second byte of a CP932 character is
        // 0x40 or above.
        const bool mark = pattern[at] == '%' && at + 1 < pattern.size() &&
                          (pattern[at + 1] == 's' || pattern[at + 1] == 'd');
        // Once the values are used up, a further mark is copied as plain text; surplus values are
        // ignored.
        if (mark && next < values.size()) {
            result += values[next++];
            ++at;
        } else {
            result += pattern[at];
        }
    }
    return result;
}

const std::string& UnknownEncoding() {
    static const std::string text =
        Sjis("文字コードがわかりません（UTF-8 でも CP932 でもありません）");
    return text;
}

const std::string& EmptyInput() {
    static const std::string text = Sjis("取り込むものがありません（空のファイルです）");
    return text;
}

const std::string& ShortHeader() {
    static const std::string text =
        Sjis("データファイルの先頭の 5 行（見出しと列見出し）がそろっていません");
    return text;
}

const std::string& BadDataVar() {
    static const std::string text = Sjis("データファイルの 1 行目 '%s' の版が正しくありません");
    return text;
}

// The number given is one above the rows completed so far, since the open row has not been counted
// yet.
const std::string& UnclosedQuote() {
    static const std::string text = Sjis("%d 行目の引用符 (\") が閉じていません");
    return text;
}

const std::string& HeaderCharacter() {
    static const std::string text = Sjis("%d 行目に CP932 にない文字 %s があります");
    return text;
}

const std::string& NoRosterKeyColumn() {
    static const std::string text =
        Sjis("名簿の 1 行目に「受験番号」（番号）の列も「氏名」（名前）の列もありません");
    return text;
}

const std::string& NothingImported() {
    static const std::string text = Sjis("取り込める受検者がいませんでした");
    return text;
}

const std::string& BlankRow() {
    static const std::string text = Sjis("空の行");
    return text;
}

const std::string& NoNumberOrName() {
    static const std::string text = Sjis("受験番号も氏名もありません");
    return text;
}

const std::string& UnknownValue() {
    static const std::string text = Sjis("%s の「%s」がわかりません");
    return text;
}

const std::string& MissingCharacter() {
    static const std::string text = Sjis("%s に CP932 にない文字 %s があります");
    return text;
}

// The count covers only fields with text: empty padding after the 31st does not leave a row out.
const std::string& ExtraFields() {
    static const std::string text = Sjis("31 列より後に値があります（%d 欄）");
    return text;
}

// A roster's memo may hold line breaks, which divide it into its field list; a saved data file's
// fields may hold none.
const std::string& LineBreak() {
    static const std::string text = Sjis("%s に改行があります");
    return text;
}

const std::string& UnclosedMemoQuote() {
    static const std::string text = Sjis("備考の引用符 (\") が閉じていません");
    return text;
}

// Ends the whole import as an error, whereas a line break in an examinee row costs only that row.
const std::string& HeaderLineBreak() {
    static const std::string text = Sjis("%d 行目の見出しに改行があります");
    return text;
}

const std::string& OtherColumnTitles() {
    static const std::string text =
        Sjis("5 行目の列見出しが決まりのものと違います（31 列として取り込みました）");
    return text;
}

const std::string& FilledIn() {
    static const std::string text = Sjis("%s が空なので「%s」にしました");
    return text;
}

const std::string& KindSavedDataFile() {
    static const std::string text = Sjis("種類: 表計算ソフトで保存し直したデータファイル");
    return text;
}

const std::string& KindRoster() {
    static const std::string text = Sjis("種類: 名簿");
    return text;
}

const std::string& EncodingLine() {
    static const std::string text = Sjis("文字コード: %s");
    return text;
}

const std::string& ImportedLine() {
    static const std::string text = Sjis("取り込んだ受検者: %d 人");
    return text;
}

const std::string& UsedColumnsLine() {
    static const std::string text = Sjis("使った列: ");
    return text;
}

const std::string& IgnoredColumnsLine() {
    static const std::string text = Sjis("使わなかった列: ");
    return text;
}

const std::string& LeftOutLine() {
    static const std::string text = Sjis("取り込まなかった行: %d 行");
    return text;
}

const std::string& RowLine() {
    static const std::string text = Sjis("  %d 行目: %s");
    return text;
}

const std::string& ListSeparator() {
    static const std::string text = Sjis("、");
    return text;
}

} // namespace ImportTexts
