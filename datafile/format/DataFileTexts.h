#pragma once

#include <string>

// Japanese texts of the examinee file, as CP932 bytes (converted once, on first use).
namespace DataFileTexts {

const std::string& NotMirdaData(); // "はミルダ君くん！のデータではありません" (after the path)
const std::string& NotADate();            // "'%s' は日付ではありません"
const std::string& NulByteAt();           // "%d 行目に NUL 文字 (0x00) があります"
const std::string& UnclosedQuoteAt();     // "%d 行目の引用符 (\") が閉じていません"
const std::string& UnclosedMemoQuoteAt(); // the same in the 備考 field of line %d
const std::string& ColumnTitleLine();     // the fixed fifth line of an examinee file
const std::string& TestDateName();        // "実施日"
const std::string& TargetGroupName();     // "対象者"
const std::string& ScorerName();          // "採点者"

} // namespace DataFileTexts
