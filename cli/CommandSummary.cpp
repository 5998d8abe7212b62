// mirda-cli summary DATA.csv [--table FILE] [--pdf OUT.pdf] [--csv OUT.csv]: the class summary
// of a data file as JSON, and on request as a CP932 CSV file and as the summary page in a PDF.
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/CliHeadless.h"
#include "cli/JsonWriter.h"
#include "datafile/class/ClassSummaryFile.h"
#include "datafile/io/AtomicFile.h"
#include "datafile/io/IoTexts.h"
#include "graphics/ReportPdf.h"
#include "graphics/SummaryPage.h"
#include "text/Cp932.h"
#include "text/DateText.h"
#include "text/MirdaError.h"

#include <QBuffer>

#include <cstdio>

namespace {

int RunSummary(const std::vector<std::string>& arguments);

const CliCommand SummaryCommand{
    "summary", "summary DATA.csv [--table FILE] [--pdf OUT.pdf] [--csv OUT.csv]", RunSummary,
    "データファイルの受検者全員の集計（適性能ごとの平均・標準偏差・最低・最高・評価段階別の人数、"
    "職業群ごとのＨ・ｍ・Ｌの人数）を JSON で出力します。\n"
    "--table FILE  全員をこの換算表で採点します（省くと全員の印刷と同じく受検者ごとの換算表）\n"
    "--pdf OUT.pdf 集計ページ（A4 横）を PDF に書きます\n"
    "--csv OUT.csv 同じ数字を CP932 の CSV に書きます"};

struct SummaryOptions {
    DataFileOptions Files;
    std::optional<Path> PdfPath;
    std::optional<Path> CsvPath;
};

std::optional<SummaryOptions> ParseSummaryOptions(const std::vector<std::string>& arguments) {
    SummaryOptions options;
    std::vector<std::string> rest;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const bool pdf = arguments[i] == "--pdf";
        if (!pdf && arguments[i] != "--csv") {
            rest.push_back(arguments[i]);
            continue;
        }
        std::optional<Path>& target = pdf ? options.PdfPath : options.CsvPath;
        if (i + 1 >= arguments.size() || target) {
            return std::nullopt;
        }
        target = Path(arguments[++i]);
    }
    auto files = ParseDataFileOptions(rest, false);
    if (!files || files->Paths.size() != 1) {
        return std::nullopt;
    }
    options.Files = *files;
    return options;
}

void WriteAptitude(JsonWriter& json, size_t aptitude, const AptitudeSummary& s) {
    const auto figure = [&](const char* key, const std::string& text) {
        json.Key(key);
        if (s.Count > 0) {
            json.Number(text);
        } else {
            json.Null();
        }
    };
    const auto tenths = [&](const char* key, int64_t value) { figure(key, TenthsText(value)); };
    json.BeginObject().Key("letter").String(Cp932::ToUtf8(FullWidthAptitudeLetter(aptitude)));
    tenths("mean", s.MeanTenths);
    tenths("sd", s.SdTenths);
    tenths("adjusted_mean", s.AdjustedMeanTenths);
    tenths("adjusted_sd", s.AdjustedSdTenths);
    figure("min", std::to_string(s.Min));
    figure("max", std::to_string(s.Max));
    for (const auto& [key, levels] :
         {std::pair{"levels", &s.Levels}, std::pair{"adjusted_levels", &s.AdjustedLevels}}) {
        json.Key(key).BeginArray();
        for (const int32_t count : *levels) {
            json.Integer(count);
        }
        json.EndArray();
    }
    json.EndObject();
}

std::string SummaryJson(const ClassSummary& summary) {
    JsonWriter json;
    json.BeginObject().Key("examinees").Integer(summary.Examinees);
    json.Key("skipped").Integer(summary.Skipped).Key("not_scored").Integer(summary.NotScored);
    json.Key("aptitudes").BeginLinedArray();
    for (size_t a = 0; a < AptitudeCount; ++a) {
        WriteAptitude(json, a, summary.Aptitudes[a]);
    }
    json.EndArray().Key("groups").BeginLinedArray();
    for (size_t g = 0; g < JobCount; ++g) {
        const GroupSummary& group = summary.Groups[g];
        json.BeginObject().Key("number").Integer(static_cast<int64_t>(g + 1));
        json.Key("name").String(Cp932::ToUtf8(group.Name));
        json.Key("H").Integer(group.Counts[0]).Key("m").Integer(group.Counts[1]);
        json.Key("L").Integer(group.Counts[2]).EndObject();
    }
    json.EndArray().EndObject();
    return json.Text() + "\n";
}

// The summary page as a one-page PDF; throws MirdaError when it cannot be drawn.
QByteArray RenderSummaryPdf(const ClassSummary& summary, const ExamineeFileContent& content) {
    const SummaryHeading heading{FormatFileDate(content.TestDate), content.TargetGroup,
                                 content.Scorer};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ReportPdf pdf(buffer, QStringLiteral("ミルダくん！"));
    const bool drawn =
        pdf.AddComposedPage([&](Canvas& canvas, int32_t width, int32_t height, float) {
            ComposeSummaryPage(canvas, width, height, summary, heading);
        });
    if (!drawn || !pdf.Finish()) {
        throw MirdaError(IoTexts::StreamWriteError());
    }
    return buffer.data();
}

int RunSummary(const std::vector<std::string>& arguments) {
    const auto options = ParseSummaryOptions(arguments);
    if (!options) {
        return PrintUsage(SummaryCommand);
    }
    const auto content = ReadDataFileOrReport(options->Files.Paths[0]);
    if (!content) {
        return CliExit::Failed;
    }
    const ClassSummary summary =
        SummarizeExamineeLines(content->ExamineeLines, options->Files.TablePath);
    if (options->CsvPath) {
        WriteLinesAtomically(*options->CsvPath, BuildSummaryCsvLines(summary));
    }
    if (options->PdfPath) {
        StartHeadlessDrawing();
        WriteFileAtomically(*options->PdfPath, RenderSummaryPdf(summary, *content).toStdString());
    }
    std::fputs(SummaryJson(summary).c_str(), stdout);
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliSummaryCommand() {
    return SummaryCommand;
}
