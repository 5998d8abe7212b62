#pragma once

#include <string>
#include <vector>

// An examinee line with the given number, name, 換算表 code and the first raw entries (fields
// 12 on); every other field empty.
std::string ExamineeLineOf(const std::string& number, const std::string& name,
                           const char* tableCode, const std::vector<std::string>& raw);

// The header lines of a data file of 2003/02/14, 対象者 "二年三組", 採点者 "山田", then examinee
// lines ended every way a file may end them: CR LF, LF, a lone CR, an empty line among them and
// a last line without a line end. Its examinee lines are MixedLineEndsLines().
std::string MixedLineEndsFile();
std::vector<std::string> MixedLineEndsLines();
