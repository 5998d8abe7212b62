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

// Scores every examinee line; throws the table loader's errors.
std::string ScoreJson(const ExamineeFileContent& content, const std::optional<std::string>& table) {
    ExamineeScorer scorer(table);
    std::vector<std::string> examinees;
    for (size_t k = 0; k < content.ExamineeLines.size(); ++k) {
        const ExamineeRecord examinee = ReadExamineeLine(content.ExamineeLines[k]);
        examinees.push_back(ExamineeJson(k + 1, examinee, scorer.Score(examinee)));
    }
    std::string json = "{\"test_date\": " + JsonQuoted(FormatFileDate(content.TestDate)) +
                       ", \"target_group\": " + JsonQuoted(Cp932::ToUtf8(content.TargetGroup)) +
                       ", \"scorer\": " + JsonQuoted(Cp932::ToUtf8(content.Scorer)) +
                       ", \"examinees\": [";
    for (size_t k = 0; k < examinees.size(); ++k) {
        json += (k > 0 ? ",\n" : "\n") + examinees[k];
    }
    return json + (examinees.empty() ? "]}\n" : "\n]}\n");
}

int RunScore(const std::vector<std::string>& arguments);

const CliCommand ScoreCommand{
    "score", "score DATA.csv [--table FILE]", RunScore,
    "受検者ごとの換算点・適性能得点・評価段階・職業群の判定を JSON で出力します。\n"
    "--table FILE  全員にこの換算表を使います（省くと受検者ごとに換算表の欄で選びます）"};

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
