/*
 * Checks the entries of one examinee and returns findings, changing nothing. CheckExamineeEntries
 * gathers them all: the number, the age through CheckAge, each test through CheckTestEntries, then
 * the entries left empty. CheckTestEntries reads the texts of a test and hands their sum to
 * CheckTestRaw, which holds it against the table. Each finding carries the fields it concerns, and
 * the first of them decides its place in the final order.
 */
#include "datafile/verify/EntryChecks.h"

#include "datafile/format/ExamineeFieldNames.h"
#include "datafile/tables/TableChoice.h"
#include "datafile/verify/CheckTexts.h"
#include "scoring/RawScoreRange.h"
#include "scoring/Sections.h"
#include "text/IntegerText.h"

#include <algorithm>

namespace {

int FieldOfRawEntry(int rawEntry) {
    // Relies on the raw fields lying side by side in the line, in entry order.
    return FirstRawField + rawEntry;
}

CheckFinding Finding(CheckKind kind, std::vector<int> fields, std::string_view value,
                     std::string message) {
    // The value is copied into the finding, which can therefore outlive the text it was read from.
    return {kind, std::move(fields), std::string(value), std::move(message)};
}

// The finding of a raw score (or trials' sum) of `test` against the table, if any.
std::vector<CheckFinding> CheckTestRaw(const ConversionTable& table, int test, int64_t raw,
                                       std::vector<int> fields, std::string_view value) {
    // The index is not checked: test must be from 0 to TestCount - 1.
    const Test& entry = TestTable[static_cast<size_t>(test)];
    const RawScoreRange range = TestRawScoreRange(table, test);
    const std::string& name = RawTestName(test);
    switch (FitOfRawScore(table, test, raw)) {
    case RawScoreFit::Listed:
        return {};
    case RawScoreFit::OutOfRange:
        return {
            Finding(CheckKind::RawOutOfRange, std::move(fields), value,
                    entry.RawEntries == 1
                        ? CheckTexts::RawOutOfRange(name, range.Lowest, range.Highest, value)
                        : CheckTexts::TrialSumOutOfRange(name, range.Lowest, range.Highest, raw))};
    case RawScoreFit::Unlisted:
        break;
    }
    return {Finding(CheckKind::RawUnlisted, std::move(fields), value,
                    CheckTexts::RawUnlisted(name, value))};
}

// Where a finding stands among the fields: its first field, or after them all.
int FirstFieldOf(const CheckFinding& finding) {
    // The front field is the lowest one for a test, since its fields are collected in ascending
    // order. A table mismatch lists the age first and so sorts with the age.
    return finding.Fields.empty() ? ExamineeFieldCount : finding.Fields.front();
}

} // namespace

const char* CheckKindKey(CheckKind kind) {
    // Keys do not always mirror the enumerator: RawUnlisted is "raw_not_in_table" and EmptyNumber
    // is "number_missing". With no default case, a compiler can warn about a kind left out.
    switch (kind) {
    case CheckKind::RawNotNumber:
        return "raw_not_number";
    case CheckKind::RawOutOfRange:
        return "raw_out_of_range";
    case CheckKind::RawUnlisted:
        return "raw_not_in_table";
    case CheckKind::RawMissing:
        return "raw_missing";
    case CheckKind::NotScored:
        return "not_scored";
    case CheckKind::AgeMissing:
        return "age_missing";
    case CheckKind::AgeNotNumber:
        return "age_not_number";
    case CheckKind::AgeImplausible:
        return "age_implausible";
    case CheckKind::TableMismatch:
        return "table_mismatch";
    case CheckKind::EmptyNumber:
        return "number_missing";
    case CheckKind::DuplicateNumber:
        return "number_duplicate";
    case CheckKind::EmptyLine:
        return "empty_line";
    case CheckKind::Unverified:
        return "unverified";
    case CheckKind::UnreadableDate:
        return "date_unreadable";
    }
    return "";
}

std::vector<CheckFinding> CheckTestEntries(const ConversionTable& table, int test,
                                           const RawEntryTexts& entries) {
    const Test& entry = TestTable[static_cast<size_t>(test)];
    std::vector<CheckFinding> findings;
    std::vector<int> fields;
    int64_t sum = 0;
    bool anyEntry = false;
    for (int k = entry.FirstRawEntry; k < entry.FirstRawEntry + entry.RawEntries; ++k) {
        const std::string_view text = entries[static_cast<size_t>(k)];
        // Empty trials are listed as well, because a finding about the sum concerns every trial of
        // the test.
        fields.push_back(FieldOfRawEntry(k));
        if (text.empty()) {
            continue;
        }
        anyEntry = true;
        if (const std::optional<int64_t> raw = ReadPlainDecimal(text)) {
            sum += *raw;
        } else {
            findings.push_back(
                Finding(CheckKind::RawNotNumber, {FieldOfRawEntry(k)}, text,
                        CheckTexts::RawNotNumber(ExamineeFieldName(FieldOfRawEntry(k)), text)));
        }
    }
    // One unreadable trial stops the check of the sum: with "60" and "x" the sum would be 60, a
    // partial figure that could be reported wrongly. With no entry at all, a sum of 0 must not be
    // judged as a score.
    if (!anyEntry || !findings.empty()) {
        return findings;
    }
    // Held in a local string because CheckTestRaw takes only a view of it.
    const std::string value = entry.RawEntries == 1
                                  ? std::string(entries[static_cast<size_t>(entry.FirstRawEntry)])
                                  : std::to_string(sum);
    return CheckTestRaw(table, test, sum, std::move(fields), value);
}

std::vector<CheckFinding> CheckAge(std::string_view age, int tableItem) {
    const std::vector<int> fields{AgeField};
    if (age.empty()) {
        return {Finding(CheckKind::AgeMissing, fields, age, CheckTexts::AgeMissing())};
    }
    const std::optional<int64_t> years = ReadPlainDecimal(age);
    if (!years) {
        return {Finding(CheckKind::AgeNotNumber, fields, age, CheckTexts::AgeNotNumber(age))};
    }
    // Compared in 64 bits, before any narrowing, so a very large age is still reported as
    // implausible.
    if (*years < PlausibleAges.Lowest || *years > PlausibleAges.Highest) {
        return {
            Finding(CheckKind::AgeImplausible, fields, age,
                    CheckTexts::AgeImplausible(age, PlausibleAges.Lowest, PlausibleAges.Highest))};
    }
    // Only ages 12 to 99 get here. "14" wants the junior high table, so with the high school item
    // chosen it is a mismatch; "15" with that same item gives no finding.
    const int wanted = TableItemForAge(age);
    if (wanted != tableItem) {
        return {Finding(CheckKind::TableMismatch, {AgeField, TableField}, age,
                        CheckTexts::TableMismatch(age, ChoiceCaption(TableField, wanted),
                                                  ChoiceCaption(TableField, tableItem)))};
    }
    return {};
}

std::vector<CheckFinding> CheckExamineeEntries(const ExamineeRecord& examinee,
                                               const ConversionTable& table) {
    std::vector<CheckFinding> findings;
    if (examinee.Number.empty()) {
        findings.push_back(
            Finding(CheckKind::EmptyNumber, {NumberField}, {}, CheckTexts::EmptyNumber()));
    }
    for (CheckFinding& finding : CheckAge(examinee.Age, examinee.TableItem)) {
        findings.push_back(std::move(finding));
    }
    const auto isEmpty = [](const std::string& entry) { return entry.empty(); };
    // Leaving here gives one NotScored in place of a RawMissing for every entry. The sort is
    // skipped, so the findings stay as added: number, age, then this one.
    if (std::all_of(examinee.RawEntry.begin(), examinee.RawEntry.end(), isEmpty)) {
        findings.push_back(Finding(CheckKind::NotScored, {}, {}, CheckTexts::NotScored()));
        return findings;
    }
    RawEntryTexts entries;
    for (size_t k = 0; k < entries.size(); ++k) {
        // These are views into the examinee's own strings, which must stay unchanged while the
        // tests are checked.
        entries[k] = examinee.RawEntry[k];
    }
    for (int test = 0; test < TestCount; ++test) {
        for (CheckFinding& finding : CheckTestEntries(table, test, entries)) {
            findings.push_back(std::move(finding));
        }
    }
    // CheckTestEntries passes over empty entries, so they are reported here, once it is known that
    // at least one other entry is filled.
    for (int k = 0; k < RawEntryCount; ++k) {
        if (examinee.RawEntry[static_cast<size_t>(k)].empty()) {
            const int field = FieldOfRawEntry(k);
            findings.push_back(Finding(CheckKind::RawMissing, {field}, {},
                                       CheckTexts::RawMissing(ExamineeFieldName(field))));
        }
    }
    // Missing entries were added after all the tests, so sorting moves them in among the test
    // findings. Stability settles ties: if the first trial is empty and the sum is out of range,
    // both findings start at the same field and the one about the sum stays first.
    std::stable_sort(findings.begin(), findings.end(), [](const auto& one, const auto& other) {
        return FirstFieldOf(one) < FirstFieldOf(other);
    });
    return findings;
}
