// mirda-cli report DATA.csv OUT.pdf [--table FILE] [--record N]: the report page of every
// examinee (or of record N, 1-based), scored as `mirda-cli score` scores them, one landscape A4
// page each, in one PDF written atomically.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/CliHeadless.h"
#include "cli/CliOutputs.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/io/AtomicFile.h"
#include "graphics/ReportPdf.h"
#include "text/IntegerText.h"
#include "text/MirdaError.h"

#include <cstdio>
#include <cstdlib>

namespace {

int RunReport(const std::vector<std::string>& arguments);

const CliCommand ReportCommand{
    "report", "report DATA.csv OUT.pdf [--table FILE] [--record N] [--force]", RunReport,
    "受検者ごとの報告ページを一枚ずつ（A4 横）PDF に書きます。\n"
    "--table FILE  全員にこの換算表を使います（省くと受検者ごとに換算表の欄で選びます）\n"
    "--record N    N 番目（1 から数えます）の受検者だけを書きます\n"
    "--force       OUT.pdf があれば上書きします"};

struct ReportOptions {
    DataFileOptions Files;
    int32_t Record = 0; // 1-based; 0 for every examinee
};

std::optional<ReportOptions> ParseReportOptions(const std::vector<std::string>& arguments) {
    const auto parsed = ParseCliArguments(arguments, {"table", "record"}, {"force"});
    if (!parsed || parsed->Positional.size() != 2) {
        return std::nullopt;
    }
    ReportOptions options;
    for (const std::string& positional : parsed->Positional) {
        options.Files.Paths.emplace_back(positional);
    }
    if (const std::optional<std::string> table = parsed->Last("table")) {
        options.Files.TablePath = Path(*table);
    }
    options.Files.Force = parsed->Switches.count("force") != 0;
    if (const auto records = parsed->Values.find("record"); records != parsed->Values.end()) {
        const auto record =
            records->second.size() == 1 ? TryReadInteger(records->second.front()) : std::nullopt;
        if (!record || *record < 1) {
            return std::nullopt;
        }
        options.Record = *record;
    }
    return options;
}

// Writes the PDF of the chosen examinees to `write`, page by page. Every examinee up to the last
// one printed is scored, in file order, so that each is scored exactly as `mirda-cli score`
// scores it. Throws MirdaError.
void RenderReports(const ExamineeFileContent& content, const ReportOptions& options,
                   const ByteSink& write) {
    const size_t count = content.ExamineeLines.size();
    const size_t first = options.Record == 0 ? 0 : static_cast<size_t>(options.Record) - 1;
    const size_t last = options.Record == 0 ? count : first + 1;
    ReportPdf pdf(write, QStringLiteral("ミルダくん！"), QStringLiteral("mirda-cli"));
    // The tables of the examinees scored, up to the last one printed, are loaded first.
    const std::vector<std::string> scored(content.ExamineeLines.begin(),
                                          content.ExamineeLines.begin() +
                                              static_cast<std::ptrdiff_t>(last));
    ExamineeScorer scorer(options.Files.TablePath, TableItemsUsed(scored));
    for (size_t k = 0; k < last; ++k) {
        const ExamineeRecord examinee = ReadExamineeLine(content.ExamineeLines[k]);
        const ScoreSheet& sheet = scorer.Score(examinee);
        if (k < first) {
            continue;
        }
        pdf.AddPage(sheet, examinee.Number, examinee.Name);
        if (last - first > 1) {
            std::fprintf(stderr, "%zu / %zu\n", k - first + 1, last - first);
        }
    }
    pdf.Finish();
}

int RunReport(const std::vector<std::string>& arguments) {
    const auto options = ParseReportOptions(arguments);
    if (!options) {
        return PrintUsage(ReportCommand);
    }
    const auto content = ReadDataFileOrReport(options->Files.Paths[0]);
    if (!content) {
        return CliExit::Failed;
    }
    if (const auto refused = RefuseOutputs(FilesRead({options->Files.Paths[0]}, options->Files),
                                           {options->Files.Paths[1]}, options->Files.Force)) {
        return *refused;
    }
    const size_t count = content->ExamineeLines.size();
    if (count == 0 || static_cast<size_t>(options->Record) > count) {
        std::fprintf(stderr, "%s\n",
                     count == 0 ? "受検者がいません"
                                : ("レコード " + std::to_string(options->Record) +
                                   " はありません (受検者 " + std::to_string(count) + " 人)")
                                      .c_str());
        return CliExit::Problems;
    }
    StartHeadlessDrawing();
    WriteAtomicallyInPieces(options->Files.Paths[1], [&](const ByteSink& write) {
        RenderReports(*content, *options, write);
    });
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliReportCommand() {
    return ReportCommand;
}
