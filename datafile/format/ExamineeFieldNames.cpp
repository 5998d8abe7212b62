/*
 * Answers questions about an examinee line's fields by index: what a field is called, how its
 * value reads to a person and whether two values of it agree. ExamineeFieldKindOf sorts a field
 * into a kind, and display and comparison both branch on that kind, so a new kind needs a case in
 * each. The names are tables converted to CP932 on first use and kept for the life of the program,
 * so the references handed out stay valid.
 */
#include "datafile/format/ExamineeFieldNames.h"

#include "text/CoreTexts.h"
#include "text/FieldList.h"
#include "text/IntegerText.h"

#include <array>
#include <vector>

namespace {

using CoreTexts::Sjis;

constexpr int PaperTests = 11;     // 検査1 to 検査11; 器1 to 器4 follow
constexpr int ApparatusTrials = 3; // of 器1 and 器2

const std::array<std::string, ExamineeFieldCount>& FieldNames() {
    static const std::array<std::string, ExamineeFieldCount> names = [] {
        std::array<std::string, ExamineeFieldCount> texts;
        const char* const personal[FirstRawField] = {"受験番号", "学校名", "科",       "年",
                                                     "組",       "氏名",   "ふりがな", "年齢",
                                                     "換算表",   "性別",   "きき腕",   "備考"};
        for (int field = 0; field < FirstRawField; ++field) {
            texts[static_cast<size_t>(field)] = Sjis(personal[field]);
        }
        for (int k = 0; k < RawEntryCount; ++k) {
            const int test = TestOfRawEntry(k);
            const Test& entry = TestTable[static_cast<size_t>(test)];
            std::string name = RawTestName(test);
            // Tests with three trials get a trial number counted from 1: if a test's first raw
            // entry is 11, then k = 12 is its second trial, stored at field 24 with the suffix
            // "-2".
            if (entry.RawEntries == ApparatusTrials) {
                name += "-" + std::to_string(k - entry.FirstRawEntry + 1);
            }
            texts[static_cast<size_t>(FirstRawField + k)] = name;
        }
        return texts;
    }();
    return names;
}

std::vector<std::string> MemoLines(std::string_view value) {
    return DecodeFieldList(value);
}

// Numbers are compared only when both texts read as plain decimals, so "07" agrees with "7"; if
// either does not, as with "7a" against "7", the texts must match byte for byte.
bool RawScoresAgree(std::string_view first, std::string_view second) {
    const auto a = ReadPlainDecimal(first);
    const auto b = ReadPlainDecimal(second);
    return a && b ? *a == *b : first == second;
}

} // namespace

ExamineeFieldKind ExamineeFieldKindOf(int field) {
    if (field >= FirstRawField) {
        return ExamineeFieldKind::RawScore;
    }
    if (field == MemoField) {
        return ExamineeFieldKind::Memo;
    }
    if (field == TableField || field == SexField || field == HandField) {
        return ExamineeFieldKind::Choice;
    }
    return ExamineeFieldKind::Text;
}

const std::string& ExamineeFieldName(int field) {
    return FieldNames()[static_cast<size_t>(field)];
}

const std::string& RawTestName(int test) {
    static const std::array<std::string, TestCount> names = [] {
        std::array<std::string, TestCount> texts;
        // t = 10 gives "粗点 11" and t = 11 gives "粗点 器1", since the 器 numbers start again from 1.
        for (int t = 0; t < TestCount; ++t) {
            texts[static_cast<size_t>(t)] =
                Sjis("粗点 ") + (t < PaperTests ? std::to_string(t + 1)
                                                : Sjis("器") + std::to_string(t - PaperTests + 1));
        }
        return texts;
    }();
    return names[static_cast<size_t>(test)];
}

// `field` must be 8, 9 or 10, as its distance from TableField picks the row: 10 gives row 2, the
// きき腕 captions. Any nonzero item counts as 1.
const std::string& ChoiceCaption(int field, int item) {
    static const std::array<std::array<std::string, 2>, 3> captions{{
        {Sjis("中学生用"), Sjis("高校以上用")},
        {Sjis("男"), Sjis("女")},
        {Sjis("右きき"), Sjis("左きき")},
    }};
    return captions[static_cast<size_t>(field - TableField)][item == 0 ? 0 : 1];
}

std::string FieldValueForDisplay(int field, std::string_view value) {
    switch (ExamineeFieldKindOf(field)) {
    case ExamineeFieldKind::Choice:
        return ChoiceCaption(field, ChoiceItemOfField(field, value));
    case ExamineeFieldKind::Memo: {
        const std::vector<std::string> lines = MemoLines(value);
        std::string joined;
        for (size_t k = 0; k < lines.size(); ++k) {
            joined += (k == 0 ? "" : " / ") + lines[k];
        }
        return joined;
    }
    case ExamineeFieldKind::Text:
    case ExamineeFieldKind::RawScore:
        break;
    }
    return std::string(value);
}

// A choice agrees by the item selected, not by its letter: an empty 性別 agrees with "F", both being
// item 1.
bool FieldValuesAgree(int field, std::string_view first, std::string_view second) {
    switch (ExamineeFieldKindOf(field)) {
    case ExamineeFieldKind::Choice:
        return ChoiceItemOfField(field, first) == ChoiceItemOfField(field, second);
    case ExamineeFieldKind::Memo:
        return MemoLines(first) == MemoLines(second);
    case ExamineeFieldKind::RawScore:
        return RawScoresAgree(first, second);
    case ExamineeFieldKind::Text:
        break;
    }
    return first == second;
}
