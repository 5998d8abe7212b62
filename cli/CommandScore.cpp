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

#include <cstdio>

namespace {

void WriteGroups(JsonWriter& json, const ScoreSheet& sheet) {
    const auto results = MatchOccupationalGroups(sheet.Table.Jobs, sheet.AptLevel, sheet.AdjLevel);
    json.BeginArray();
    for (const GroupResult& result : results) {
        json.Integer(static_cast<int>(result.Match));
    }
    json.EndArray();
}

void WriteExaminee(JsonWriter& json, size_t record, const ExamineeRecord& examinee,
                   const ScoreSheet& sheet) {
    json.BeginObject().Key("record").Integer(static_cast<int64_t>(record));
    json.Key("number").String(Cp932::ToUtf8(examinee.Number));
    json.Key("name").String(Cp932::ToUtf8(examinee.Name));
    json.Key("table").String(examinee.TableItem == 0 ? "C" : "A");
    json.Key("raw").BeginArray();
    for (const std::string& entry : sheet.RawEntry) {
        json.String(Cp932::ToUtf8(entry));
    }
    json.EndArray();
    json.Key("converted").Integers(sheet.ConvScore);
    json.Key("aptitude").Integers(sheet.AptScore);
    json.Key("adjusted").Integers(sheet.AdjScore);
    json.Key("aptitude_level").Integers(sheet.AptLevel);
    json.Key("adjusted_level").Integers(sheet.AdjLevel);
    json.Key("total").Integer(TotalAdjustedScore(sheet));
    WriteGroups(json.Key("groups"), sheet);
    json.EndObject();
}

// Writes the JSON to stdout examinee by examinee as each is scored, so that neither the
// examinees' texts nor the whole output are ever held at once. The opening goes out with the
// first examinee, so a table that the first one needs and cannot be loaded leaves stdout empty.
// Throws the table loader's errors.
void WriteScoreJson(const ExamineeFileText& file, const std::optional<std::string>& table) {
    ExamineeScorer scorer(table);
    JsonWriter json;
    const ExamineeFileHeader& header = file.Header();
    json.BeginObject().Key("test_date").String(FormatFileDate(header.TestDate));
    json.Key("target_group").String(Cp932::ToUtf8(header.TargetGroup));
    json.Key("scorer").String(Cp932::ToUtf8(header.Scorer));
    json.Key("examinees").BeginLinedArray();
    size_t record = 0;
    file.ForEachExamineeLine([&](std::string_view line) {
        const ExamineeRecord examinee = ReadExamineeLine(line);
        WriteExaminee(json, ++record, examinee, scorer.Score(examinee));
        json.FlushTo(stdout);
    });
    json.EndArray().EndObject();
    json.FlushTo(stdout);
    std::fputs("\n", stdout);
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
    const auto file = ReadDataFileTextOrReport(options->Paths[0]);
    if (!file) {
        return CliExit::Failed;
    }
    WriteScoreJson(*file, options->TablePath);
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliScoreCommand() {
    return ScoreCommand;
}
