/*
 * Supplies the messages, column titles and header names of data files as text converted by Sjis.
 * Each function keeps its text in a local static, so the conversion runs once, on the first call,
 * and later calls return a reference to the same string.
 */
#include "datafile/format/DataFileTexts.h"

#include "text/CoreTexts.h"

namespace DataFileTexts {

using CoreTexts::Sjis;

const std::string& NotMirdaData() {
    static const std::string text = Sjis("はミルダ君くん！のデータではありません");
    return text;
}

const std::string& NotADate() {
    static const std::string text = Sjis("'%s' は日付ではありません");
    return text;
}

const std::string& NulByteAt() {
    static const std::string text = Sjis("%d 行目に NUL 文字 (0x00) があります");
    return text;
}

const std::string& UnclosedQuoteAt() {
    static const std::string text = Sjis("%d 行目の引用符 (\") が閉じていません");
    return text;
}

const std::string& UnclosedMemoQuoteAt() {
    static const std::string text = Sjis("%d 行目の備考の引用符 (\") が閉じていません");
    return text;
}

const std::string& ColumnTitleLine() {
    // There are 31 titles; 換算表 is the ninth, which is field 8 counted from zero. 検査1 has a
    // half-width digit, unlike 検査２ to 検査１１.
    static const std::string text =
        Sjis("受験番号,学校名,科,年,組,氏名,ふりがな,年齢,換算表,性別,きき腕,備考,検査1,検査２,"
             "検査３,検査４,検査５,検査６,検査７,検査８,検査９,検査１０,検査１１,器具1-1,器具1-2,"
             "器具1-3,器具2-1,器具2-2,器具2-3,器具3,器具4");
    return text;
}

const std::string& TestDateName() {
    static const std::string text = Sjis("実施日");
    return text;
}

const std::string& TargetGroupName() {
    static const std::string text = Sjis("対象者");
    return text;
}

const std::string& ScorerName() {
    static const std::string text = Sjis("採点者");
    return text;
}

} // namespace DataFileTexts
