/*
 * Builds the sentence of each check finding in CP932. A fixed pattern passes through Sjis, Fill
 * puts the values into it, and NameThen sets the field's name in front. The sentences on age and
 * examinee number mostly borrow the raw-score functions with another field name, so a change of
 * wording there shows in them too. Nothing is judged here: limits and values come from the caller.
 */
#include "datafile/verify/CheckTexts.h"

#include "datafile/format/DataFileTexts.h"
#include "datafile/format/ExamineeFieldNames.h"
#include "text/CoreTexts.h"

#include <initializer_list>

namespace CheckTexts {

namespace {

using CoreTexts::Sjis;

// The pattern with each "{}" replaced by the next of `values`, in order (all CP932).
std::string Fill(const std::string& pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    size_t from = 0;
    // The pattern must hold a "{}" for every value, as the result of find is used unchecked. The
    // search runs over the pattern and not over the text built so far, so a value that itself
    // contains "{}" is copied unchanged.
    for (const std::string_view value : values) {
        const size_t at = pattern.find("{}", from);
        text.append(pattern, from, at - from);
        text += value;
        from = at + 2;
    }
    text.append(pattern, from, std::string::npos);
    return text;
}

// A field's name before the words about it: "粗点 4 は", but "年齢は" (a blank only after a
// digit, where it keeps the number apart).
std::string NameThen(const std::string& name, const std::string& words) {
    // Looking at one byte is enough in CP932: the second byte of a two-byte character starts at
    // 0x40, above the digits 0x30 to 0x39.
    const bool digit = !name.empty() && name.back() >= '0' && name.back() <= '9';
    return name + (digit ? " " : "") + words;
}

std::string Number(int64_t value) {
    return std::to_string(value);
}

const std::string& AgeName() {
    return ExamineeFieldName(AgeField);
}

} // namespace

std::string RawOutOfRange(const std::string& name, int32_t lowest, int32_t highest,
                          std::string_view value) {
    static const std::string pattern = Sjis("は {}～{} の範囲です（{}）");
    // The strings made by Number last until the whole expression ends, so the views that Fill
    // receives stay valid.
    return NameThen(name, Fill(pattern, {Number(lowest), Number(highest), value}));
}

std::string TrialSumOutOfRange(const std::string& name, int32_t lowest, int32_t highest,
                               int64_t sum) {
    // The sum arrives as a number because it stands in no single entry; RawOutOfRange quotes the
    // entry's own text instead.
    static const std::string pattern = Sjis("の合計は {}～{} の範囲です（{}）");
    return NameThen(name, Fill(pattern, {Number(lowest), Number(highest), Number(sum)}));
}

std::string RawUnlisted(const std::string& name, std::string_view value) {
    static const std::string pattern = Sjis("の {} は換算表にありません");
    return NameThen(name, Fill(pattern, {value}));
}

std::string RawNotNumber(const std::string& name, std::string_view value) {
    static const std::string pattern = Sjis("は数字ではありません（{}）");
    return NameThen(name, Fill(pattern, {value}));
}

std::string RawMissing(const std::string& name) {
    static const std::string words = Sjis("が空です");
    return NameThen(name, words);
}

std::string NotScored() {
    return Sjis("未採点です（粗点がひとつもありません）");
}

std::string AgeMissing() {
    return RawMissing(AgeName());
}

std::string AgeNotNumber(std::string_view value) {
    return RawNotNumber(AgeName(), value);
}

std::string AgeImplausible(std::string_view value, int32_t lowest, int32_t highest) {
    return RawOutOfRange(AgeName(), lowest, highest, value);
}

std::string TableMismatch(std::string_view age, const std::string& wanted,
                          const std::string& chosen) {
    // The pattern brings its own leading blank because the name is joined without NameThen, which
    // would add none after a name not ending in a digit.
    static const std::string pattern = Sjis(" {} 歳の{}は{}です（{}になっています）");
    return AgeName() + Fill(pattern, {age, ExamineeFieldName(TableField), wanted, chosen});
}

std::string DuplicateNumber(std::string_view number, const std::vector<int32_t>& others) {
    static const std::string pattern = Sjis("{} {} は {} 番目にもあります");
    std::string positions;
    for (size_t k = 0; k < others.size(); ++k) {
        // Positions come in counted from 0 and are shown from 1: {4, 8} becomes "5, 9".
        positions += (k == 0 ? "" : ", ") + Number(others[k] + 1);
    }
    return Fill(pattern, {ExamineeFieldName(NumberField), number, positions});
}

std::string EmptyNumber() {
    return RawMissing(ExamineeFieldName(NumberField));
}

std::string EmptyLine() {
    return Sjis("空の行です");
}

std::string Unverified() {
    return Sjis("照合されていません");
}

std::string UnreadableDate(std::string_view value) {
    return DataFileTexts::TestDateName() + " " +
           CoreTexts::FormatS(DataFileTexts::NotADate(), std::string(value));
}

} // namespace CheckTexts
