/*
 * Turns a data file's examinee lines into findings, and lets a file with an unreadable date
 * through to that check. ReadFileForCheck yields either the examinee lines or a rejection.
 * CheckExamineeLines parses its lines up front, gathers the repeated numbers of the whole class,
 * then goes through the examinees in file order with one scorer that carries its state from one to
 * the next. The parsed records, the reported positions and the lookup in the verification record
 * share one index, so record k belongs to line k throughout.
 */
#include "datafile/verify/FileCheck.h"

#include "datafile/class/ClassSummaryFile.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/format/DataFileTexts.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/format/HeaderLookup.h"
#include "datafile/verify/CheckTexts.h"
#include "text/CoreTexts.h"
#include "text/FileRead.h"
#include "text/TextLines.h"

#include <unordered_map>

namespace {

// The positions of each 受験番号 held by more than one examinee (empty numbers aside).
std::unordered_map<std::string, std::vector<int32_t>>
RepeatedNumbers(const std::vector<ExamineeRecord>& examinees) {
    // Gathers the positions of the non-empty numbers first and then drops those with a single
    // holder. Numbers 1001, 1002, 1001 leave one entry, 1001 with positions 0 and 2.
    std::unordered_map<std::string, std::vector<int32_t>> positions;
    for (size_t k = 0; k < examinees.size(); ++k) {
        if (!examinees[k].Number.empty()) {
            positions[examinees[k].Number].push_back(static_cast<int32_t>(k));
        }
    }
    // erase returns the entry after the removed one, so the loop header must not advance as well.
    for (auto at = positions.begin(); at != positions.end();) {
        at = at->second.size() > 1 ? std::next(at) : positions.erase(at);
    }
    return positions;
}

// The text is built from the other holders, so the examinee's own position is left out: with
// positions 0 and 2, the finding for examinee 2 names 0.
CheckFinding DuplicateFinding(const std::string& number, const std::vector<int32_t>& positions,
                              int32_t position) {
    std::vector<int32_t> others;
    for (const int32_t other : positions) {
        if (other != position) {
            others.push_back(other);
        }
    }
    return {CheckKind::DuplicateNumber,
            {NumberField},
            number,
            CheckTexts::DuplicateNumber(number, others)};
}

} // namespace

FileCheck CheckExamineeLines(LineSpan lines, const std::optional<Path>& tablePath,
                             const DataSearch& tableFolders, const VerificationRecord* record) {
    std::vector<ExamineeRecord> examinees;
    examinees.reserve(lines.size());
    for (std::string_view line : lines) {
        examinees.push_back(ReadExamineeLine(line));
    }
    const auto repeated = RepeatedNumbers(examinees);
    ExamineeScorer scorer(tablePath, TableItemsUsed(lines), tableFolders);
    FileCheck check;
    check.Examinees = static_cast<int32_t>(lines.size());
    check.HasRecord = record != nullptr;
    for (size_t k = 0; k < examinees.size(); ++k) {
        const ExamineeRecord& examinee = examinees[k];
        const auto position = static_cast<int32_t>(k);
        // Every examinee is scored, so that its 換算表 chooses the table for those after it.
        const ScoreSheet& sheet = scorer.Score(examinee);
        ExamineeCheck found{position, examinee.Number, examinee.Name, {}};
        if (IsEmptyExaminee(examinee)) {
            // An empty examinee gets this finding in place of the entry checks, but still goes
            // through the record check below.
            found.Findings.push_back({CheckKind::EmptyLine, {}, {}, CheckTexts::EmptyLine()});
        } else {
            found.Findings = CheckExamineeEntries(examinee, sheet.Table);
            const auto twice = repeated.find(examinee.Number);
            if (twice != repeated.end()) {
                // Put in front, so that the duplicate stands before the findings on the entries.
                found.Findings.insert(found.Findings.begin(),
                                      DuplicateFinding(examinee.Number, twice->second, position));
            }
        }
        // Without a record nobody is reported as unverified. The lookup needs the raw line,
        // because the record hashes its bytes and not the parsed fields.
        if (record != nullptr && !record->IsVerified(lines[k])) {
            ++check.Unverified;
            found.Findings.push_back({CheckKind::Unverified, {}, {}, CheckTexts::Unverified()});
        }
        if (!found.Findings.empty()) {
            check.Found.push_back(std::move(found));
        }
    }
    return check;
}

namespace {

constexpr size_t HeaderLines = 5;

// The examinee lines of a file rejected for its date alone, with the date as a finding.
std::optional<FileForCheck> CheckedDespiteDate(const std::string& text,
                                               const FileRejection& rejection) {
    // The date case is recognised by rebuilding the rejection's message from the header's date and
    // comparing the two. If the message were worded or formatted differently in one place, the
    // file would stay rejected.
    const std::string date = HeaderValueInText(text, DataFileTexts::TestDateName());
    if (rejection.Message != CoreTexts::FormatS(DataFileTexts::NotADate(), date)) {
        return std::nullopt;
    }
    std::vector<std::string> lines = SplitTextLines(text);
    // Exactly five lines pass and give an empty list of examinees.
    if (lines.size() < HeaderLines) {
        return std::nullopt;
    }
    FileForCheck file;
    file.ExamineeLines.assign(lines.begin() + HeaderLines, lines.end());
    file.FileFindings.push_back(
        {CheckKind::UnreadableDate, {}, date, CheckTexts::UnreadableDate(date)});
    return file;
}

} // namespace

FileForCheck ReadFileForCheck(const Path& path) {
    ExamineeFileReading reading = ReadExamineeFile(path);
    FileForCheck file;
    if (!reading.Rejection) {
        file.ExamineeLines = std::move(reading.Content->ExamineeLines);
        return file;
    }
    // A rejected file is read again as plain text. If that fails, or something other than the date
    // was at fault, the first rejection is handed on.
    if (const std::optional<std::string> text = ReadWholeFile(path)) {
        if (std::optional<FileForCheck> checked = CheckedDespiteDate(*text, *reading.Rejection)) {
            return std::move(*checked);
        }
    }
    file.Rejection = reading.Rejection;
    return file;
}
