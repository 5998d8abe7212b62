#pragma once

#include <string>

// Japanese texts of saving files, as CP932 bytes (converted once, on first use).
namespace IoTexts {

const std::string& CannotCreateFile(); // "ファイル %s を作成できません"
const std::string& StreamWriteError(); // "ストリームへの書き込みエラー"
const std::string& CannotWriteTo();    // "%s に書き込めません"
const std::string& NotARegularFile();  // "通常のファイルではありません"
const std::string& AclNotKept();       // "アクセス制御リスト (ACL) を保てません"
const std::string& AclOwnerNotKept(); // why: the owner or the group would change (after AclNotKept)
const std::string& AttributeNotKept();           // "拡張属性 %s を保てません"
const std::string& FolderNotWritable();          // "フォルダ %s に書き込めません"
const std::string& FolderNotWritableToReplace(); // ... so the file cannot be replaced safely
const std::string& SaveStillHeld();              // "ほかの保存が終わりません"

// What a system error number means, in a few words ("デバイスに空き領域がありません").
std::string SystemErrorText(int error);

} // namespace IoTexts
