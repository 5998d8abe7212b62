/*
 * Compares two sets of examinee lines by number and reports where they part. TakeApart splits one
 * file's lines, lists the examinees that cannot be paired and maps the remaining numbers to their
 * positions. CompareExamineeLines does this for both files before any pairing, since each of its
 * two passes needs the repeated numbers of the opposite file. The first pass settles the pairs and
 * the numbers missing from the second file, the second pass finds the numbers missing from the
 * first.
 */
#include "datafile/verify/FileComparison.h"

#include "datafile/format/ExamineeFieldNames.h"

#include <algorithm>
#include <unordered_map>

namespace {

// A line with some field filled is not empty even when its number is; TakeApart lists it under
// withoutNumber.
bool IsEmptyLine(const ExamineeFields& fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return field.empty(); });
}

// One file taken apart: its fields, and where each 受験番号 that can be paired stands.
struct SideOfComparison {
    // Holds an entry for empty lines too, so that an index into it is the position in the file.
    std::vector<ExamineeFields> Fields;
    std::unordered_map<std::string, int32_t> Pairable;
};

ComparedExaminee ExamineeAt(const SideOfComparison& side, int32_t position) {
    const ExamineeFields& fields = side.Fields[static_cast<size_t>(position)];
    return {position, fields[NumberField], fields[NameField]};
}

// Whether a number can be paired is known only after the last line, so positions are collected
// first and sorted into pairable and repeated afterwards.
SideOfComparison TakeApart(LineSpan lines, std::vector<RepeatedNumber>& repeated,
                           std::vector<ComparedExaminee>& withoutNumber) {
    SideOfComparison side;
    std::unordered_map<std::string, std::vector<int32_t>> positions;
    std::vector<std::string> order; // numbers in the order they first appear
    for (std::string_view line : lines) {
        side.Fields.push_back(SplitExamineeLine(line));
        const auto position = static_cast<int32_t>(side.Fields.size() - 1);
        const ExamineeFields& fields = side.Fields.back();
        if (IsEmptyLine(fields)) {
            continue;
        }
        if (fields[NumberField].empty()) {
            withoutNumber.push_back(ExamineeAt(side, position));
            continue;
        }
        auto& held = positions[fields[NumberField]];
        if (held.empty()) {
            order.push_back(fields[NumberField]);
        }
        held.push_back(position);
    }
    // Goes by `order` because the map's iteration order is unspecified. Numbers 7, 8, 7 make 8
    // pairable at position 1 and list 7 as repeated at 0 and 2.
    for (const std::string& number : order) {
        const std::vector<int32_t>& held = positions[number];
        if (held.size() == 1) {
            side.Pairable.emplace(number, held.front());
        } else {
            repeated.push_back({number, held});
        }
    }
    return side;
}

bool HeldTwice(const std::vector<RepeatedNumber>& repeated, const std::string& number) {
    return std::any_of(repeated.begin(), repeated.end(),
                       [&](const RepeatedNumber& entry) { return entry.Number == number; });
}

} // namespace

// Examinees that could not be paired count against agreement, even when both files hold the same
// ones. Agreeing is not consulted, so two files without examinees agree.
bool FileComparison::Agree() const {
    return OnlyInFirst.empty() && OnlyInSecond.empty() && Repeated[0].empty() &&
           Repeated[1].empty() && WithoutNumber[0].empty() && WithoutNumber[1].empty() &&
           Differences.empty();
}

// FieldValuesAgree decides by the field's index, and the values are reported as the unchanged
// texts of both lines.
std::vector<FieldDifference> DifferingFields(const ExamineeFields& first,
                                             const ExamineeFields& second) {
    std::vector<FieldDifference> differences;
    for (int field = 0; field < ExamineeFieldCount; ++field) {
        const auto k = static_cast<size_t>(field);
        if (!FieldValuesAgree(field, first[k], second[k])) {
            differences.push_back({field, first[k], second[k]});
        }
    }
    return differences;
}

FileComparison CompareExamineeLines(LineSpan first, LineSpan second) {
    FileComparison comparison;
    const SideOfComparison one =
        TakeApart(first, comparison.Repeated[0], comparison.WithoutNumber[0]);
    const SideOfComparison other =
        TakeApart(second, comparison.Repeated[1], comparison.WithoutNumber[1]);
    for (int32_t position = 0; position < static_cast<int32_t>(one.Fields.size()); ++position) {
        const std::string& number = one.Fields[static_cast<size_t>(position)][NumberField];
        // Pairable lacks the empty numbers and those repeated in the first file, so both drop out
        // here. A number repeated in the second file must be skipped as well: it is missing from
        // that side's Pairable and would otherwise be reported as found in the first file alone.
        if (one.Pairable.count(number) == 0 || one.Pairable.at(number) != position ||
            HeldTwice(comparison.Repeated[1], number)) {
            continue;
        }
        const auto paired = other.Pairable.find(number);
        if (paired == other.Pairable.end()) {
            comparison.OnlyInFirst.push_back(ExamineeAt(one, position));
            continue;
        }
        std::vector<FieldDifference> fields =
            DifferingFields(one.Fields[static_cast<size_t>(position)],
                            other.Fields[static_cast<size_t>(paired->second)]);
        if (fields.empty()) {
            comparison.Agreeing.push_back({position, paired->second});
        } else {
            comparison.Differences.push_back(
                {ExamineeAt(one, position), ExamineeAt(other, paired->second), std::move(fields)});
        }
    }
    // Pairs are already settled, so this pass looks for numbers the first file lacks. Absence from
    // its Pairable is not enough, since a number repeated there is absent too; HeldTwice tells the
    // two apart.
    for (int32_t position = 0; position < static_cast<int32_t>(other.Fields.size()); ++position) {
        const std::string& number = other.Fields[static_cast<size_t>(position)][NumberField];
        const auto pairable = other.Pairable.find(number);
        if (pairable != other.Pairable.end() && pairable->second == position &&
            one.Pairable.count(number) == 0 && !HeldTwice(comparison.Repeated[0], number)) {
            comparison.OnlyInSecond.push_back(ExamineeAt(other, position));
        }
    }
    return comparison;
}
