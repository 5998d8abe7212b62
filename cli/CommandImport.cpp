// mirda-cli import IN.csv OUT.csv [--date YYYY/MM/DD] [--group TEXT] [--scorer TEXT] [--force]:
// a data file saved back by a spreadsheet, or a class roster, written as a proper data file.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/CliOutputs.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/import/ImportTexts.h"
#include "datafile/import/SpreadsheetImport.h"
#include "datafile/io/SaveLock.h"
#include "text/Cp932.h"
#include "text/DateText.h"
#include "text/FilePieces.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

struct ImportArguments {
    std::vector<Path> Paths;
    ImportOptions Options;
    bool Force = false;
};

int RunImport(const std::vector<std::string>& arguments);

const CliCommand ImportCommand{
    "import", "import IN.csv OUT.csv [--date YYYY/MM/DD] [--group TEXT] [--scorer TEXT] [--force]",
    RunImport,
    "表計算ソフトで保存し直したデータファイル、またはクラスの名簿（1 行目が列見出しの CSV）から、"
    "正しい形のデータファイルを書きます。\n"
    "文字コード（UTF-8 か CP932）と種類は自動で判断し、何を取り込んだかを標準エラーに出します。\n"
    "--date YYYY/MM/DD  実施日（名簿では省くと今日）\n"
    "--group TEXT       対象者\n"
    "--scorer TEXT      採点者\n"
    "--force            OUT.csv があれば上書きします"};

CalendarDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A header text given on the command line, as CP932; nothing when CP932 cannot hold it or when
// it holds a line break or another control character, which a header line cannot keep.
std::optional<std::string> HeaderText(const std::string& utf8, const char* option) {
    if (std::any_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        std::fprintf(stderr, "--%s の値に改行や制御文字は使えません\n", option);
        return std::nullopt;
    }
    std::optional<std::string> text = Cp932::FromUtf8Exact(utf8);
    if (!text) {
        std::fprintf(stderr, "--%s の値に CP932 にない文字があります: %s\n", option, utf8.c_str());
    }
    return text;
}

// Reads the options; nothing for wrong use (after saying why when it is not plain usage).
std::optional<ImportArguments> ParseImportArguments(const std::vector<std::string>& arguments) {
    const std::optional<CliArguments> cli =
        ParseCliArguments(arguments, {"date", "group", "scorer"}, {"force"});
    if (!cli || cli->Positional.size() != 2) {
        return std::nullopt;
    }
    ImportArguments parsed;
    for (const std::string& positional : cli->Positional) {
        parsed.Paths.emplace_back(positional);
    }
    parsed.Force = cli->Switches.count("force") != 0;
    parsed.Options.Today = Today();
    if (const std::optional<std::string> date = cli->Last("date")) {
        parsed.Options.Date = ParseFileDate(*date);
        if (!parsed.Options.Date) {
            std::fprintf(stderr, "--date は YYYY/MM/DD の日付です: %s\n", date->c_str());
            return std::nullopt;
        }
    }
    for (const auto& [name, target] :
         {std::pair{"group", &parsed.Options.Group}, std::pair{"scorer", &parsed.Options.Scorer}}) {
        if (const std::optional<std::string> value = cli->Last(name)) {
            *target = HeaderText(*value, name);
            if (!*target) {
                return std::nullopt;
            }
        }
    }
    return parsed;
}

void PrintSummary(const ImportResult& result) {
    for (const std::string& line : ImportSummaryLines(result)) {
        PrintCp932Error(line);
    }
}

int RunImport(const std::vector<std::string>& arguments) {
    const std::optional<ImportArguments> parsed = ParseImportArguments(arguments);
    if (!parsed) {
        return PrintUsage(ImportCommand);
    }
    const Path& input = parsed->Paths[0];
    const Path& target = parsed->Paths[1];
    const std::unique_ptr<FilePieces> bytes = FilePieces::Open(input);
    if (!bytes) {
        std::fprintf(stderr, "ファイル %s は開けません\n", PathAsUtf8(input).c_str());
        return CliExit::Failed;
    }
    PackedLines lines;
    const ImportResult result = ImportSpreadsheet(
        *bytes, parsed->Options, [&lines](std::string&& line) { lines.Append(line); });
    PrintSummary(result);
    if (lines.Count() == 0) {
        std::fprintf(stderr, "%s: ", PathAsUtf8(input).c_str());
        PrintCp932Error(ImportTexts::NothingImported());
        return CliExit::Failed;
    }
    // The target is checked and written under the save lock a window's save takes: neither
    // write lands between the other's check of the file and its write.
    const SaveLock saving(target);
    if (const auto refused = RefuseOutputs({input}, {target}, parsed->Force)) {
        return *refused;
    }
    const ExamineeFileContent& content = result.Content;
    WriteExamineeFile(target, {content.TestDate, content.TargetGroup, content.Scorer}, lines);
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliImportCommand() {
    return ImportCommand;
}
