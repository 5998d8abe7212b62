// mirda-cli score DATA.csv [--table FILE]: every examinee of a data file with its converted,
// aptitude and adjusted scores, levels, total and group judgements, as JSON.
#include "CliCommand.h"
#include "CliDataFile.h"
#include "Computation.h"
#include "Cp932.h"
#include "DateText.h"
#include "ExamineeLine.h"
#include "ExamineeScorer.h"
#include "GroupMatching.h"
#include "JsonWriter.h"
#include "MirdaError.h"

#include <cstdio>

namespace {

std::vector<std::string> QuotedTexts(const std::string* first, size_t count) {
    std::vector<std::string> texts;
    for (size_t k = 0; k < count; ++k) {
        texts.push_back(JsonQuoted(Cp932::ToUtf8(first[k])));
    }
    return texts;
}

std::string GroupsJson(const ScoreSheet& sheet) {
    const auto results = MatchOccupationalGroups(sheet.Table.Jobs, sheet.AptLevel, sheet.AdjLevel);
    std::vector<int> matches;
    for (const GroupResult& result : results) {
        matches.push_back(static_cast<int>(result.Match));
    }
    return JsonNumberArray(matches);
}

std::string ExamineeJson(size_t record, const ExamineeRecord& examinee, const ScoreSheet& sheet) {
    return std::string("    {\"record\": ") + std::to_string(record) +
           ", \"number\": " + JsonQuoted(Cp932::ToUtf8(examinee.Number)) +
           ", \"name\": " + JsonQuoted(Cp932::ToUtf8(examinee.Name)) +
           ", \"table\": " + (examinee.TableItem == 0 ? "\"C\"" : "\"A\"") +
           ", \"raw\": " + JsonArray(QuotedTexts(sheet.RawEntry.data(), RawEntryCount)) +
           ", \"converted\": " + JsonNumberArray(sheet.ConvScore) +
           ", \"aptitude\": " + JsonNumberArray(sheet.AptScore) +
           ", \"adjusted\": " + JsonNumberArray(sheet.AdjScore) +
           ", \"aptitude_level\": " + JsonNumberArray(sheet.AptLevel) +
           ", \"adjusted_level\": " + JsonNumberArray(sheet.AdjLevel) +
           ", \"total\": " + std::to_string(TotalAdjustedScore(sheet)) +
           ", \"groups\": " + GroupsJson(sheet) + "}";
}

// Writes the JSON to stdout examinee by examinee as each is scored, so that neither the
// examinees' texts nor the whole output are ever held at once. The opening goes out with the
// first examinee, so a table that the first one needs and cannot be loaded leaves stdout empty.
// Throws the table loader's errors.
void WriteScoreJson(const ExamineeFileContent& content, const std::optional<std::string>& table) {
    ExamineeScorer scorer(table);
    std::string pending = "{\"test_date\": " + JsonQuoted(FormatFileDate(content.TestDate)) +
                          ", \"target_group\": " + JsonQuoted(Cp932::ToUtf8(content.TargetGroup)) +
                          ", \"scorer\": " + JsonQuoted(Cp932::ToUtf8(content.Scorer)) +
                          ", \"examinees\": [";
    for (size_t k = 0; k < content.ExamineeLines.size(); ++k) {
        const ExamineeRecord examinee = ReadExamineeLine(content.ExamineeLines[k]);
        const ScoreSheet& sheet = scorer.Score(examinee);
        pending += k > 0 ? ",\n" : "\n";
        pending += ExamineeJson(k + 1, examinee, sheet);
        std::fputs(pending.c_str(), stdout);
        pending.clear();
    }
    pending += content.ExamineeLines.empty() ? "]}\n" : "\n]}\n";
    std::fputs(pending.c_str(), stdout);
}

int RunScore(const std::vector<std::string>& arguments);

const CliCommand ScoreCommand{"score", "score DATA.csv [--table FILE]", RunScore};

int RunScore(const std::vector<std::string>& arguments) {
    const auto options = ParseDataFileOptions(arguments, false);
    if (!options || options->Paths.size() != 1) {
        return PrintUsage(ScoreCommand);
    }
    const auto content = ReadDataFileOrReport(options->Paths[0]);
    if (!content) {
        return CliExit::Failed;
    }
    try {
        WriteScoreJson(*content, options->TablePath);
    } catch (const MirdaError& error) {
        PrintCp932Error(error.what());
        return CliExit::Failed;
    }
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliScoreCommand() {
    return ScoreCommand;
}
