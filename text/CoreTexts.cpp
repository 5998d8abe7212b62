/*
 * Builds the CP932 messages and fills in their placeholders. Each message is converted on its
 * first call and kept in a function-local static, so the returned reference stays valid for later
 * callers.
 */
#include "text/CoreTexts.h"

#include "text/Cp932.h"

namespace CoreTexts {

std::string Sjis(const char* utf8) {
    return Cp932::FromUtf8(utf8);
}

std::string FormatS(const std::string& pattern, const std::string& value) {
    std::string result = pattern;
    // A byte search is enough, as "%" can't be the second byte of a CP932 character. A pattern
    // without the placeholder comes back unchanged.
    const auto at = result.find("%s");
    if (at != std::string::npos) {
        result.replace(at, 2, value);
    }
    return result;
}

std::string FormatD(const std::string& pattern, long long value) {
    std::string result = pattern;
    const auto at = result.find("%d");
    if (at != std::string::npos) {
        result.replace(at, 2, std::to_string(value));
    }
    return result;
}

const std::string& NotAnInteger() {
    static const std::string text = Sjis("'%s' は整数ではありません");
    return text;
}

const std::string& CannotOpenFile() {
    static const std::string text = Sjis("ファイル %s は開けません");
    return text;
}

const std::string& ListIndexOutOfRange() {
    static const std::string text = Sjis("リストのインデックスが範囲を超えています (%d)");
    return text;
}

} // namespace CoreTexts
