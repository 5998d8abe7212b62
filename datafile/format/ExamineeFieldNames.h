#pragma once

#include "datafile/format/ExamineeLine.h"

#include <string>
#include <string_view>

// The one table of what the 31 fields of an examinee line are called and what kind of value each
// holds. The window's warnings, the file check, the comparison of two keyings and the resolving
// dialog all name a field from here, so that the window and mirda-cli say the same ("氏名",
// "年齢", "粗点 4", "粗点 器1-2" ...). The data file's own column titles stay as they are
// (DataFileTexts::ColumnTitleLine).

// What a field holds, and so how two keyings of it compare.
enum class ExamineeFieldKind {
    Text,     // a text as typed: compared exactly
    Choice,   // 換算表, 性別, きき腕: compared by the item their letter selects
    Memo,     // 備考: compared by its lines
    RawScore, // compared as numbers when both are plain digits ("07" = "7"), else as texts
};

ExamineeFieldKind ExamineeFieldKindOf(int field);

// The field's name (CP932): "受験番号" ... "備考", "粗点 1" to "粗点 11", "粗点 器1-1" to
// "粗点 器2-3", "粗点 器3", "粗点 器4".
const std::string& ExamineeFieldName(int field);

// The name of a test's raw score (0 to 14; CP932): "粗点 1" to "粗点 11", "粗点 器1" (the sum of
// its three trials) to "粗点 器4".
const std::string& RawTestName(int test);

// The caption of item 0 or 1 of a choice field (CP932), as the window's radio groups show it:
// "中学生用"/"高校以上用", "男"/"女", "右きき"/"左きき".
const std::string& ChoiceCaption(int field, int item);

// A field's value as a person reads it (CP932): a choice as its caption, the memo's lines
// joined by " / ", anything else as it stands.
std::string FieldValueForDisplay(int field, std::string_view value);

// True when two keyings of a field hold the same value, by the field's kind.
bool FieldValuesAgree(int field, std::string_view first, std::string_view second);
