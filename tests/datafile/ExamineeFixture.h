#pragma once

#include <string>
#include <vector>

// An examinee line with the given number, name, 換算表 code and the first raw entries (fields
// 12 on); every other field empty.
std::string ExamineeLineOf(const std::string& number, const std::string& name,
                           const char* tableCode, const std::vector<std::string>& raw);
