#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The texts of the entry checks and the file check, as CP932 bytes: one sentence each, naming
// the field as ExamineeFieldNames names it. Values found in a file are CP932 as well.
namespace CheckTexts {

std::string RawOutOfRange(const std::string& name, int32_t lowest, int32_t highest,
                          std::string_view value); // "粗点 4 は 0～70 の範囲です（75）"
std::string TrialSumOutOfRange(const std::string& name, int32_t lowest, int32_t highest,
                               int64_t sum); // "粗点 器1 の合計は 0～144 の範囲です（150）"
std::string RawUnlisted(const std::string& name,
                        std::string_view value); // "粗点 8 の 17 は換算表にありません"
std::string RawNotNumber(const std::string& name,
                         std::string_view value); // "粗点 4 は数字ではありません（3.5）"
std::string RawMissing(const std::string& name); // "粗点 4 が空です"
std::string NotScored();  // "未採点です（粗点がひとつもありません）"
std::string AgeMissing(); // "年齢が空です"
std::string AgeNotNumber(std::string_view value); // "年齢は数字ではありません（十五）"
std::string AgeImplausible(std::string_view value, int32_t lowest,
                           int32_t highest); // "年齢は 12～99 の範囲です（7）"
// "年齢 15 歳の換算表は高校以上用です（中学生用になっています）"
std::string TableMismatch(std::string_view age, const std::string& wanted,
                          const std::string& chosen);
// "受験番号 12 は 5, 9 番目にもあります" (positions counted from 1)
std::string DuplicateNumber(std::string_view number, const std::vector<int32_t>& others);
std::string EmptyNumber();                          // "受験番号が空です"
std::string EmptyLine();                            // "空の行です"
std::string Unverified();                           // "照合されていません"
std::string UnreadableDate(std::string_view value); // "実施日 'x' は日付ではありません"

} // namespace CheckTexts
