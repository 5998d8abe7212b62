// mirda-cli score DATA.csv [--table FILE]: every examinee of a data file with its converted,
// aptitude and adjusted scores, levels, total and group judgements, as JSON.
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/JsonWriter.h"
#include "cli/StandardOutput.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/format/ExamineeLine.h"
#include "scoring/Computation.h"
#include "scoring/GroupMatching.h"
#include "text/DateText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The text held before it goes out to stdout in one block.
constexpr size_t OutputBlock = size_t{64} << 10;

void WriteGroups(JsonWriter& json, const GroupJudge& judge, const ScoreSheet& sheet) {
    const auto judgements = judge.Judge(sheet.AptLevel, sheet.AdjLevel);
    std::array<int, JobCount> codes{};
    std::transform(judgements.begin(), judgements.end(), codes.begin(),
                   [](GroupMatch match) { return static_cast<int>(match); });
    json.Integers(codes);
}

void WriteExaminee(JsonWriter& json, size_t record, const ExamineeFieldViews& fields,
                   const ScoreSheet& sheet, const GroupJudge& judge) {
    json.BeginObject().Key("record").Integer(static_cast<int64_t>(record));
    json.Key("number").Cp932String(fields[0]);
    json.Key("name").Cp932String(fields[5]);
    json.Key("table").String(TableItemOfFields(fields) == 0 ? "C" : "A");
    std::array<std::string_view, RawEntryCount> raw;
    std::copy_n(&fields[FirstRawField], raw.size(), raw.begin());
    json.Key("raw").Cp932Strings(raw);
    json.Key("converted").Integers(sheet.ConvScore);
    json.Key("aptitude").Integers(sheet.AptScore);
    json.Key("adjusted").Integers(sheet.AdjScore);
    json.Key("aptitude_level").Integers(sheet.AptLevel);
    json.Key("adjusted_level").Integers(sheet.AdjLevel);
    json.Key("total").Integer(TotalAdjustedScore(sheet));
    WriteGroups(json.Key("groups"), judge, sheet);
    json.EndObject();
}

// Writes the JSON to stdout as the examinees are scored, in blocks, so that neither the
// examinees' texts nor the whole output are ever held at once; each line is split into views
// and nothing is allocated per examinee. Every table the examinees need is loaded first, so a
// table that cannot be loaded leaves stdout empty. Throws the table loader's errors.
void WriteScoreJson(const ExamineeFileText& file, const std::optional<Path>& table) {
    ExamineeScorer scorer(table, table ? std::vector<int>() : TableItemsUsed(file));
    JsonWriter json;
    std::string fieldScratch; // the fields of a line whose doubled quotes were undone, reused
    const ExamineeFileHeader& header = file.Header();
    json.BeginObject().Key("test_date").String(FormatFileDate(header.TestDate));
    json.Key("target_group").Cp932String(header.TargetGroup);
    json.Key("scorer").Cp932String(header.Scorer);
    json.Key("examinees").BeginLinedArray();
    size_t record = 0;
    const auto writeEach = [&](std::string_view line) {
        const ExamineeFieldViews fields = SplitExamineeLineViews(line, fieldScratch);
        const ScoreSheet& sheet = scorer.Score(fields);
        WriteExaminee(json, ++record, fields, sheet, scorer.Judge());
        if (json.Size() >= OutputBlock) {
            json.FlushToStandardOutput();
        }
    };
    try {
        file.ForEachExamineeLine(writeEach);
    } catch (...) {
        // The examinees written before the failure still go out, the opening with the first.
        if (record > 0) {
            json.FlushToStandardOutput();
        }
        throw;
    }
    json.EndArray().EndObject();
    json.FlushToStandardOutput();
    WriteStandardOutput("\n");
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
