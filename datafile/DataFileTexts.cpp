#include "DataFileTexts.h"

#include "CoreTexts.h"
#include "Cp932.h"

#include <cerrno>
#include <cstring>
#include <utility>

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

const std::string& CannotCreateFile() {
    static const std::string text = Sjis("ファイル %s を作成できません");
    return text;
}

const std::string& StreamWriteError() {
    static const std::string text = Sjis("ストリームへの書き込みエラー");
    return text;
}

const std::string& CannotWriteTo() {
    static const std::string text = Sjis("%s に書き込めません");
    return text;
}

const std::string& NotARegularFile() {
    static const std::string text = Sjis("通常のファイルではありません");
    return text;
}

std::string SystemErrorText(int error) {
    static const std::pair<int, const char*> texts[] = {
        {ENOSPC, "デバイスに空き領域がありません"},
        {EDQUOT, "ディスク使用量制限を超過しました"},
        {EFBIG, "ファイルが大きすぎます"},
        {EACCES, "許可がありません"},
        {EPERM, "許可されていない操作です"},
        {EROFS, "読み込み専用ファイルシステムです"},
        {ENOENT, "そのようなファイルやディレクトリはありません"},
        {ENOTDIR, "ディレクトリではありません"},
        {EISDIR, "ディレクトリです"},
        {ELOOP, "シンボリックリンクの階層が多すぎます"},
        {ENAMETOOLONG, "ファイル名が長すぎます"},
        {EIO, "入力/出力エラーです"},
    };
    for (const auto& [number, text] : texts) {
        if (number == error) {
            return Sjis(text);
        }
    }
    return Cp932::FromUtf8(std::strerror(error));
}

const std::string& ColumnTitleLine() {
    static const std::string text =
        Sjis("受験番号,学校名,科,年,組,氏名,ふりがな,年齢,換算表,性別,きき腕,備考,検査1,検査２,"
             "検査３,検査４,検査５,検査６,検査７,検査８,検査９,検査１０,検査１１,器具1-1,器具1-2,"
             "器具1-3,器具2-1,器具2-2,器具2-3,器具3,器具4");
    return text;
}

const std::string& ExportHeaderLine() {
    static const std::string text = Sjis("番号,氏名,Ｇ,Ｖ,Ｎ,Ｑ,Ｓ,Ｐ,Ｋ,Ｆ,Ｍ");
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
