// mirda-cli export DATA.csv OUT.csv|OUT.xlsx [--table FILE] [--format csv|xlsx] [--raw]
// [--force]: the aptitude-score export of a data file, byte for byte as the window writes it,
// or the same figures as a workbook.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/CliOutputs.h"
#include "datafile/class/AptitudeExport.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/sheets/XlsxWorkbook.h"

#include <algorithm>
#include <cctype>

namespace {

int RunExport(const std::vector<std::string>& arguments);

const CliCommand ExportCommand{
    "export",
    "export DATA.csv OUT.csv|OUT.xlsx [--table FILE] [--format csv|xlsx] [--raw] [--force]",
    RunExport,
    "データファイルの受検者全員の適性能得点を、画面のｴｷｽﾎﾟｰﾄと同じファイルに書きます。\n"
    "受検者ごとに、その受検者の換算表で採点します（全員の印刷と同じ）。\n"
    "OUT が .xlsx で終わるか --format xlsx のときは Excel ブック（.xlsx）に書きます。\n"
    "--table FILE     全員をこの換算表で採点します\n"
    "--format FORMAT  csv（CP932 のカンマ区切り）か xlsx\n"
    "--raw            = + - @ などで始まる文字列も ' を付けずにそのまま書きます（CSV）\n"
    "--force          OUT があれば上書きします"};

enum class ExportFormat { Csv, Xlsx };

struct ExportArguments {
    DataFileOptions Files;
    ExportFormat Format = ExportFormat::Csv;
    TextCells Cells = TextCells::Guarded;
};

bool EndsWithXlsx(const Path& path) {
    std::string name(path.FileName());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".xlsx") == 0;
}

std::optional<ExportArguments> ParseExportArguments(const std::vector<std::string>& arguments) {
    const auto parsed = ParseCliArguments(arguments, {"table", "format"}, {"raw", "force"});
    if (!parsed || parsed->Positional.size() != 2) {
        return std::nullopt;
    }
    ExportArguments options;
    for (const std::string& positional : parsed->Positional) {
        options.Files.Paths.emplace_back(positional);
    }
    if (const std::optional<std::string> table = parsed->Last("table")) {
        options.Files.TablePath = Path(*table);
    }
    options.Files.Force = parsed->Switches.count("force") != 0;
    options.Cells = parsed->Switches.count("raw") != 0 ? TextCells::Raw : TextCells::Guarded;
    const std::optional<std::string> format = parsed->Last("format");
    if (format && *format != "csv" && *format != "xlsx") {
        return std::nullopt;
    }
    const bool xlsx = format ? *format == "xlsx" : EndsWithXlsx(options.Files.Paths[1]);
    options.Format = xlsx ? ExportFormat::Xlsx : ExportFormat::Csv;
    return options;
}

int RunExport(const std::vector<std::string>& arguments) {
    const auto options = ParseExportArguments(arguments);
    if (!options) {
        return PrintUsage(ExportCommand);
    }
    const Path& source = options->Files.Paths[0];
    const Path& target = options->Files.Paths[1];
    const auto file = ReadDataFileTextOrReport(source);
    if (!file) {
        return CliExit::Failed;
    }
    ExamineeScorer scorer(options->Files.TablePath, TableItemsUsed(*file));
    if (const auto refused =
            RefuseOutputs(FilesRead({source}, options->Files), {target}, options->Files.Force)) {
        return *refused;
    }
    if (options->Format == ExportFormat::Xlsx) {
        WriteXlsxWorkbook(target, {BuildExportSheet(*file, scorer)});
    } else {
        WriteExportFile(target, *file, scorer, options->Cells);
    }
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliExportCommand() {
    return ExportCommand;
}
