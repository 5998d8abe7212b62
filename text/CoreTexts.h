#pragma once

#include <string>

// Japanese texts of the scoring core, as CP932 bytes. Source files are UTF-8, so each text is
// converted once, on first use.
namespace CoreTexts {

// Converts a UTF-8 literal of the core to CP932 (a thin wrapper kept for the call sites' sake).
std::string Sjis(const char* utf8);

// Replaces the first "%s" of a CP932 pattern by the given CP932 text.
std::string FormatS(const std::string& pattern, const std::string& value);

// Replaces the first "%d" of a CP932 pattern by the given number.
std::string FormatD(const std::string& pattern, long long value);

const std::string& NotAnInteger();   // "'%s' は整数ではありません"
const std::string& CannotOpenFile(); // "ファイル %s は開けません"
const std::string& ListIndexOutOfRange(); // "リストのインデックスが範囲を超えています (%d)"

} // namespace CoreTexts
