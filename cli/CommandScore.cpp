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
#include "JsonText.h"
#include "MirdaError.h"

#include <cstdio>

namespace {

std::vector<std::string> QuotedTexts(const std::string* first, size_t count) {
    std::vector<std::string> texts;
    for (size_t k = 0; k < count; ++k) {
        texts.push_back(JsonText::Quote(Cp932::ToUtf8(first[k])));
    }
    return texts;
}

std::string GroupsJson(const ScoreSheet& sheet) {
    const auto results = MatchOccupationalGroups(sheet.Table.Jobs, sheet.AptLevel, sheet.AdjLevel);
    std::vector<int> matches;
    for (const GroupResult& result : results) {
        matches.push_back(static_cast<int>(result.Match));
    }
    return JsonText::NumberArray(matches);
}

std::string ExamineeJson(size_t record, const ExamineeRecord& examinee, const ScoreSheet& sheet) {
    using JsonText::NumberArray;
    return std::string("    {\"record\": ") + std::to_string(record) +
           ", \"number\": " + JsonText::Quote(Cp932::ToUtf8(examinee.Number)) +
           ", \"name\": " + JsonText::Quote(Cp932::ToUtf8(examinee.Name)) +
           ", \"table\": " + (examinee.TableItem == 0 ? "\"C\"" : "\"A\"") +
           ", \"raw\": " + JsonText::Array(QuotedTexts(sheet.RawEntry.data(), RawEntryCount)) +
           ", \"converted\": " + NumberArray(sheet.ConvScore) +
           ", \"aptitude\": " + NumberArray(sheet.AptScore) +
           ", \"adjusted\": " + NumberArray(sheet.AdjScore) +
           ", \"aptitude_level\": " + NumberArray(sheet.AptLevel) +
           ", \"adjusted_level\": " + NumberArray(sheet.AdjLevel) +
           ", \"total\": " + std::to_string(TotalAdjustedScore(sheet)) +
           ", \"groups\": " + GroupsJson(sheet) + "}";
}

// Scores every examinee line; throws the table loader's errors.
std::string ScoreJson(const ExamineeFileContent& content, const std::optional<std::string>& table) {
    ExamineeScorer scorer(table);
    std::vector<std::string> examinees;
    for (size_t k = 0; k < content.ExamineeLines.size(); ++k) {
        const ExamineeRecord examinee = ReadExamineeLine(content.ExamineeLines[k]);
        examinees.push_back(ExamineeJson(k + 1, examinee, scorer.Score(examinee)));
    }
    std::string json =
        "{\"test_date\": " + JsonText::Quote(FormatFileDate(content.TestDate)) +
        ", \"target_group\": " + JsonText::Quote(Cp932::ToUtf8(content.TargetGroup)) +
        ", \"scorer\": " + JsonText::Quote(Cp932::ToUtf8(content.Scorer)) + ", \"examinees\": [";
    for (size_t k = 0; k < examinees.size(); ++k) {
        json += (k > 0 ? ",\n" : "\n") + examinees[k];
    }
    return json + (examinees.empty() ? "]}\n" : "\n]}\n");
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
        std::fputs(ScoreJson(*content, options->TablePath).c_str(), stdout);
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
