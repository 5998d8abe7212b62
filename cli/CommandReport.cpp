// mirda-cli report DATA.csv OUT.pdf [--table FILE] [--record N]: the report page of every
// examinee (or of record N, 1-based), scored as `mirda-cli score` scores them, one landscape A4
// page each, in one PDF written atomically.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/CliHeadless.h"
#include "datafile/class/ExamineeScorer.h"
#include "datafile/io/AtomicFile.h"
#include "datafile/io/IoTexts.h"
#include "graphics/ReportPdf.h"
#include "text/IntegerText.h"
#include "text/MirdaError.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

namespace {

int RunReport(const std::vector<std::string>& arguments);

const CliCommand ReportCommand{
    "report", "report DATA.csv OUT.pdf [--table FILE] [--record N]", RunReport,
    "受検者ごとの報告ページを一枚ずつ（A4 横）PDF に書きます。\n"
    "--table FILE  全員にこの換算表を使います（省くと受検者ごとに換算表の欄で選びます）\n"
    "--record N    N 番目（1 から数えます）の受検者だけを書きます"};

struct ReportOptions {
    DataFileOptions Files;
    int32_t Record = 0; // 1-based; 0 for every examinee
};

std::optional<ReportOptions> ParseReportOptions(const std::vector<std::string>& arguments) {
    const auto parsed = ParseCliArguments(arguments, {"table", "record"});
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

// The PDF of the chosen examinees. Every examinee up to the last one printed is scored, in file
// order, so that each is scored exactly as `mirda-cli score` scores it. Throws MirdaError.
QByteArray RenderReports(const ExamineeFileContent& content, const ReportOptions& options) {
    const size_t count = content.ExamineeLines.size();
    const size_t first = options.Record == 0 ? 0 : static_cast<size_t>(options.Record) - 1;
    const size_t last = options.Record == 0 ? count : first + 1;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ReportPdf pdf(buffer, QStringLiteral("ミルダくん！"));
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
        if (!pdf.AddPage(sheet, examinee.Number, examinee.Name)) {
            throw MirdaError(IoTexts::StreamWriteError());
        }
        if (last - first > 1) {
            std::fprintf(stderr, "%zu / %zu\n", k - first + 1, last - first);
        }
    }
    if (!pdf.Finish()) {
        throw MirdaError(IoTexts::StreamWriteError());
    }
    return buffer.data();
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
    const QByteArray pdf = RenderReports(*content, *options);
    WriteFileAtomically(options->Files.Paths[1], pdf.toStdString());
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliReportCommand() {
    return ReportCommand;
}
