// mirda-cli table FILE...: loads the files in turn into one conversion table, as the program
// does, and prints the table reached as JSON.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/JsonWriter.h"
#include "cli/StandardOutput.h"
#include "scoring/TableLoader.h"
#include "text/Cp932.h"
#include "text/MirdaError.h"

#include <cstdio>
#include <memory>
#include <optional>

// Applies the given files in order to one ConversionTable and prints its cells, jobs and any load
// error as a single JSON object. It is declared ahead of its definition because RunTable needs the
// command for its usage text, while the command itself names RunTable.
const CliCommand& CliTableCommand();

namespace {

void WriteJobs(JsonWriter& json, const ConversionTable& table) {
    json.Key("jobs").BeginArray();
    for (const TJob& job : table.Jobs) {
        json.BeginObject().Key("name").String(Cp932::ToUtf8(job.Name));
        json.Key("criteria").BeginArray();
        for (int32_t criterion : job.Criteria) {
            json.Integer(criterion);
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
}

std::string TableJson(const ConversionTable& table, const std::optional<std::string>& error) {
    JsonWriter json;
    json.BeginObject().Key("cells").BeginArray();
    for (int32_t cell : table.Cells) {
        json.Integer(cell);
    }
    json.EndArray();
    WriteJobs(json, table);
    // The key is written in every case, with null on success, so a reader can test its value
    // rather than its presence.
    json.Key("error");
    if (error) {
        json.String(Cp932::ToUtf8(*error));
    } else {
        json.Null();
    }
    json.EndObject();
    return json.Text();
}

int RunTable(const std::vector<std::string>& arguments) {
    const auto parsed = ParseCliArguments(arguments, {});
    if (!parsed || parsed->Positional.empty()) {
        return PrintUsage(CliTableCommand());
    }
    // One table serves all the files, so each load works on what the earlier ones left.
    auto table = std::make_unique<ConversionTable>();
    std::optional<std::string> error;
    for (const std::string& argument : parsed->Positional) {
        const Path path(argument);
        try {
            LoadConversionTable(*table, path);
        } catch (const MirdaError& failure) {
            // The first failure ends the loop: if b fails in "a b c", c is never loaded. The table
            // is still printed as it then stands, together with the message, and the exit code is
            // Failed.
            error = failure.what();
            break;
        }
    }
    WriteStandardOutput(TableJson(*table, error) + "\n");
    return error ? CliExit::Failed : CliExit::Ok;
}

} // namespace

const CliCommand& CliTableCommand() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CliCommand command{
        "table", "table ファイル...  (換算表ファイルを順に読み込み、JSON で出力)", RunTable,
        "換算表ファイルを順に（前の表の上に）読み込み、できた表を JSON で出力します。"};
    return command;
}
