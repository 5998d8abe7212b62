/*
 * Supplies the wording of save failures as CP932 bytes. Each fixed text is a function-local
 * static: the first call converts it, and later calls return a reference to that same string.
 * Texts with %s are templates for the caller to fill in. SystemErrorText instead picks its text by
 * error number and returns a new string at every call.
 */
#include "datafile/io/IoTexts.h"

#include "text/CoreTexts.h"
#include "text/Cp932.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace IoTexts {

using CoreTexts::Sjis;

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

const std::string& AclNotKept() {
    static const std::string text = Sjis("アクセス制御リスト (ACL) を保てません");
    return text;
}

const std::string& AclOwnerNotKept() {
    static const std::string text =
        Sjis("（所有者とグループを元のままにできず、読み書きできる人が変わってしまうため）");
    return text;
}

const std::string& AttributeNotKept() {
    static const std::string text = Sjis("拡張属性 %s を保てません");
    return text;
}

const std::string& FolderNotWritable() {
    static const std::string text = Sjis("フォルダ %s に書き込めません");
    return text;
}

const std::string& FolderNotWritableToReplace() {
    static const std::string text =
        Sjis("フォルダ %s に書き込めないため、ファイルを安全に置き換えられません");
    return text;
}

const std::string& SaveStillHeld() {
    static const std::string text = Sjis("ほかの保存が終わりません");
    return text;
}

std::string SystemErrorText(int error) {
    // The table holds plain literals, so a call converts only the entry that matches: ENOSPC stops
    // at the first pair.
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
    // A number outside the table, such as EBUSY, gets the C library's own words, whose language
    // follows the program's locale.
    return Cp932::FromUtf8(std::strerror(error));
}

} // namespace IoTexts
