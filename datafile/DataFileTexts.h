#pragma once

#include <string>

// Japanese texts of the data-file layer, as CP932 bytes (converted once, on first use).
namespace DataFileTexts {

const std::string& NotMirdaData(); // "はミルダ君くん！のデータではありません" (after the path)
const std::string& NotADate();         // "'%s' は日付ではありません"
const std::string& CannotCreateFile(); // "ファイル %s を作成できません"
const std::string& StreamWriteError(); // "ストリームへの書き込みエラー"
const std::string& CannotWriteTo();    // "%s に書き込めません"
const std::string& NotARegularFile();  // "通常のファイルではありません"

// What a system error number means, in a few words ("デバイスに空き領域がありません").
std::string SystemErrorText(int error);
const std::string& ColumnTitleLine();  // the fixed fifth line of an examinee file
const std::string& ExportHeaderLine(); // "番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ"
const std::string& TestDateName();     // "実施日"
const std::string& TargetGroupName();  // "対象者"
const std::string& ScorerName();       // "採点者"

} // namespace DataFileTexts
