// mirda-cli summary DATA.csv... [--table FILE] [--pdf OUT.pdf] [--csv OUT.csv] [--xlsx OUT.xlsx]
// [--raw] [--force]: the class summary of a data file as JSON, and on request as a CP932 CSV
// file, a workbook and the summary page in a PDF. With several files, each file's summary, the
// summary of all together and the comparison of the classes.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/CliHeadless.h"
#include "cli/CliOutputs.h"
#include "cli/JsonWriter.h"
#include "cli/StandardOutput.h"
#include "datafile/class/ClassComparison.h"
#include "datafile/io/AtomicFile.h"
#include "datafile/sheets/XlsxWorkbook.h"
#include "graphics/ComparisonPage.h"
#include "graphics/ReportPdf.h"
#include "graphics/SummaryPage.h"
#include "text/Cp932.h"
#include "text/DateText.h"
#include "text/MirdaError.h"

#include <cstdio>

namespace {

// Reads one or more data files, has CompareClasses work out a single ClassComparison, and renders
// the CSV, the workbook, the PDF and the JSON from it, so they share one set of figures. The steps
// run in a fixed order: parse, read every input, check the outputs, compute, write the files, and
// print the JSON last, so an exception while writing a file leaves stdout without JSON. A single
// file is a special case throughout and gets its summary without any comparison. Classes and
// Headers of the comparison run in parallel and are read with the same index.
int RunSummary(const std::vector<std::string>& arguments);

const CliCommand SummaryCommand{
    "summary",
    "summary DATA.csv... [--table FILE] [--pdf OUT.pdf] [--csv OUT.csv] [--xlsx OUT.xlsx] "
    "[--raw] [--force]",
    RunSummary,
    "データファイルの受検者全員の集計（適性能ごとの平均・標準偏差・最低・最高・評価段階別の人数、"
    "職業群ごとのＨ・ｍ・Ｌの人数）を JSON で出力します。\n"
    "ファイルを複数指定すると、ファイルごとの集計と全員の集計、クラスの比較を出力します。\n"
    "--table FILE   全員をこの換算表で採点します（省くと全員の印刷と同じく受検者ごとの換算表）\n"
    "--pdf OUT.pdf  集計ページ（A4 横）を PDF "
    "に書きます（複数なら比較ページ、ファイルごと、全体）\n"
    "--csv OUT.csv  同じ数字を CP932 の CSV に書きます\n"
    "--xlsx OUT.xlsx 同じ数字を Excel ブック（.xlsx）に書きます\n"
    "--raw          CSV の = + - @ などで始まる文字列も ' を付けずにそのまま書きます\n"
    "--force        出力のファイルがあれば上書きします"};

struct SummaryOptions {
    DataFileOptions Files;
    std::optional<Path> PdfPath;
    std::optional<Path> CsvPath;
    std::optional<Path> XlsxPath;
    // Matters only to the CSV; the workbook builders are not given it.
    TextCells Cells = TextCells::Guarded;
};

std::optional<SummaryOptions> ParseSummaryOptions(const std::vector<std::string>& arguments) {
    const auto parsed =
        ParseCliArguments(arguments, {"table", "pdf", "csv", "xlsx"}, {"raw", "force"});
    if (!parsed || parsed->Positional.empty()) {
        return std::nullopt;
    }
    SummaryOptions options;
    for (const std::string& positional : parsed->Positional) {
        options.Files.Paths.emplace_back(positional);
    }
    // Each option name is paired with the address of the member it fills, so the three outputs
    // share the same handling. An option that was not given leaves its member empty, and that
    // output is then not written.
    for (const auto& [name, target] :
         {std::pair{"pdf", &options.PdfPath}, std::pair{"csv", &options.CsvPath},
          std::pair{"xlsx", &options.XlsxPath}}) {
        const auto values = parsed->Values.find(name);
        if (values == parsed->Values.end()) {
            continue;
        }
        // Giving an output option twice is a usage error: "--pdf a.pdf --pdf b.pdf" returns
        // nullopt. This differs from --table below, where the last value counts.
        if (values->second.size() != 1) {
            return std::nullopt;
        }
        *target = Path(values->second.front());
    }
    if (const std::optional<std::string> table = parsed->Last("table")) {
        options.Files.TablePath = Path(*table);
    }
    options.Files.Force = parsed->Switches.count("force") != 0;
    options.Cells = parsed->Switches.count("raw") != 0 ? TextCells::Raw : TextCells::Guarded;
    return options;
}

// Holds only the outputs that were asked for, so a run that just prints JSON hands RefuseOutputs
// an empty list.
std::vector<Path> OutputsOf(const SummaryOptions& options) {
    std::vector<Path> outputs;
    for (const auto* path : {&options.PdfPath, &options.CsvPath, &options.XlsxPath}) {
        if (*path) {
            outputs.push_back(**path);
        }
    }
    return outputs;
}

void WriteAptitude(JsonWriter& json, size_t aptitude, const AptitudeSummary& s) {
    // With no values counted there is no mean, minimum or maximum to give, so null is written
    // under the key. The object keeps the same keys either way, and a reader need not test for
    // missing ones.
    const auto figure = [&](const char* key, const std::string& text) {
        json.Key(key);
        if (s.Count > 0) {
            json.Number(text);
        } else {
            json.Null();
        }
    };
    // Means and deviations arrive as whole tenths and go out as ready-made text, so no
    // floating-point rounding takes place here.
    const auto tenths = [&](const char* key, int64_t value) { figure(key, TenthsText(value)); };
    json.BeginObject().Key("letter").String(Cp932::ToUtf8(FullWidthAptitudeLetter(aptitude)));
    tenths("mean", s.MeanTenths);
    tenths("sd", s.SdTenths);
    tenths("adjusted_mean", s.AdjustedMeanTenths);
    tenths("adjusted_sd", s.AdjustedSdTenths);
    figure("min", std::to_string(s.Min));
    figure("max", std::to_string(s.Max));
    // The level counts are written as numbers even when nothing was counted, unlike the figures
    // above, which turn into null.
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

void WriteSummary(JsonWriter& json, const ClassSummary& summary) {
    json.BeginObject().Key("examinees").Integer(summary.Examinees);
    json.Key("skipped").Integer(summary.Skipped).Key("not_scored").Integer(summary.NotScored);
    json.Key("aptitudes").BeginLinedArray();
    for (size_t a = 0; a < AptitudeCount; ++a) {
        WriteAptitude(json, a, summary.Aptitudes[a]);
    }
    json.EndArray().Key("groups").BeginLinedArray();
    for (size_t g = 0; g < JobCount; ++g) {
        const GroupSummary& group = summary.Groups[g];
        // Groups are numbered from 1 in the output, so index 0 is written as number 1.
        json.BeginObject().Key("number").Integer(static_cast<int64_t>(g + 1));
        json.Key("name").String(Cp932::ToUtf8(group.Name));
        // Counts is ordered H, m, L at indexes 0, 1 and 2; a change to that order must be matched
        // here.
        json.Key("H").Integer(group.Counts[0]).Key("m").Integer(group.Counts[1]);
        json.Key("L").Integer(group.Counts[2]).EndObject();
    }
    json.EndArray().EndObject();
}

// One file: its summary alone, as it always was. Several: each file with its name, header,
// tables and summary (the same object as a run on that file alone), then all together.
std::string SummaryJson(const ClassComparison& comparison) {
    JsonWriter json;
    if (comparison.Classes.size() == 1) {
        WriteSummary(json, comparison.Classes.front().Summary);
        return json.Text() + "\n";
    }
    json.BeginObject().Key("classes").BeginArray();
    // Headers[k] describes the same file as Classes[k], so the two must stay equal in length and
    // order.
    for (size_t k = 0; k < comparison.Classes.size(); ++k) {
        const ExamineeFileHeader& header = comparison.Headers[k];
        json.BeginObject().Key("file").Cp932String(comparison.Classes[k].Label);
        json.Key("test_date").String(FormatFileDate(header.TestDate));
        json.Key("target_group").Cp932String(header.TargetGroup);
        json.Key("scorer").Cp932String(header.Scorer);
        json.Key("tables").Cp932String(comparison.Classes[k].Tables);
        json.Key("summary");
        WriteSummary(json, comparison.Classes[k].Summary);
        json.EndObject();
    }
    json.EndArray().Key("tables_differ").Bool(comparison.TablesDiffer);
    json.Key("combined");
    WriteSummary(json, comparison.All.Summary);
    json.EndObject();
    return json.Text() + "\n";
}

SummaryHeading HeadingOf(const ExamineeFileHeader& header) {
    return {FormatFileDate(header.TestDate), header.TargetGroup, header.Scorer};
}

// The heading of the summary of all: the first and last test date, and what it holds.
SummaryHeading CombinedHeading(const ClassComparison& comparison) {
    std::string first = FormatFileDate(comparison.Headers.front().TestDate);
    std::string last = first;
    // The minimum and maximum compare the formatted dates as strings, so the range is right only
    // while FormatFileDate returns text that sorts in date order.
    for (const ExamineeFileHeader& header : comparison.Headers) {
        first = std::min(first, FormatFileDate(header.TestDate));
        last = std::max(last, FormatFileDate(header.TestDate));
    }
    // Files that all share one date show that date alone; otherwise the heading shows the first
    // and last joined by a wave dash. The literals are converted from UTF-8 because the heading
    // texts are CP932, like the header fields HeadingOf passes on.
    const std::string dates = first == last ? first : first + Cp932::FromUtf8("〜") + last;
    return {dates,
            comparison.All.Label + Cp932::FromUtf8("（") +
                std::to_string(comparison.Classes.size()) + Cp932::FromUtf8(" ファイル）"),
            ""};
}

// The PDF: with one file its summary page; with several the comparison pages, each file's
// summary page and the summary page of all, to `write`. Throws MirdaError when it cannot be
// drawn.
void RenderSummaryPdf(const ClassComparison& comparison, const ByteSink& write) {
    ReportPdf pdf(write, QStringLiteral("ミルダくん！"), QStringLiteral("mirda-cli"));
    const auto addSummary = [&](const ClassSummary& summary, const SummaryHeading& heading) {
        // The callback holds the summary and heading by reference, and the heading is a temporary
        // of the calling expression. It therefore relies on being run before AddComposedPage
        // returns.
        pdf.AddComposedPage([&](Canvas& canvas, int32_t w, int32_t h, float) {
            ComposeSummaryPage(canvas, w, h, summary, heading);
        });
    };
    if (comparison.Classes.size() > 1) {
        for (size_t page = 0; page < ComparisonPageCount(comparison.Classes.size()); ++page) {
            pdf.AddComposedPage([&, page](Canvas& canvas, int32_t w, int32_t h, float) {
                ComposeComparisonPage(canvas, w, h,
                                      {comparison.Classes, comparison.All, comparison.TablesDiffer},
                                      page);
            });
        }
    }
    // Three files give the comparison pages, then three summary pages in command-line order, then
    // the page of all. A single file gives exactly one page, since both blocks around this loop
    // are skipped.
    for (size_t k = 0; k < comparison.Classes.size(); ++k) {
        addSummary(comparison.Classes[k].Summary, HeadingOf(comparison.Headers[k]));
    }
    if (comparison.Classes.size() > 1) {
        addSummary(comparison.All.Summary, CombinedHeading(comparison));
    }
    pdf.Finish();
}

// The outputs are written one after another: CSV, workbook, PDF. If one of them throws, those
// finished before it stay on disk and the later ones are not started.
void WriteOutputs(const SummaryOptions& options, const ClassComparison& comparison) {
    const bool one = comparison.Classes.size() == 1;
    if (options.CsvPath) {
        WriteLinesAtomically(
            *options.CsvPath,
            one ? BuildSummaryCsvLines(comparison.Classes.front().Summary, options.Cells)
                : BuildComparisonCsvLines(comparison, options.Cells));
    }
    if (options.XlsxPath) {
        WriteXlsxWorkbook(*options.XlsxPath,
                          one ? std::vector<SheetTable>{BuildSummarySheet(
                                    comparison.Classes.front().Summary, &comparison.Headers[0])}
                              : BuildComparisonWorkbook(comparison));
    }
    if (options.PdfPath) {
        // Only the PDF needs drawing, so it is set up here and runs without --pdf do without it.
        // It must come before RenderSummaryPdf draws its first page.
        StartHeadlessDrawing();
        WriteAtomicallyInPieces(
            *options.PdfPath, [&](const ByteSink& write) { RenderSummaryPdf(comparison, write); });
    }
}

int RunSummary(const std::vector<std::string>& arguments) {
    const auto options = ParseSummaryOptions(arguments);
    if (!options) {
        return PrintUsage(SummaryCommand);
    }
    // The texts are read whole and their lines scored where they lie, never copied line by line.
    std::vector<ExamineeFileText> files;
    for (const Path& path : options->Files.Paths) {
        auto file = ReadDataFileTextOrReport(path);
        if (!file) {
            return CliExit::Failed;
        }
        files.push_back(std::move(*file));
    }
    // By now every input has been read, but nothing has been scored or written, so a refusal
    // leaves the disk and stdout untouched.
    if (const auto refused = RefuseOutputs(FilesRead(options->Files.Paths, options->Files),
                                           OutputsOf(*options), options->Files.Force)) {
        return *refused;
    }
    std::vector<ClassSource> sources;
    // Each source keeps a pointer into files, so this loop starts only after the last push_back,
    // which could have moved the elements. The vector must not grow or go away while the sources
    // are in use.
    for (size_t k = 0; k < files.size(); ++k) {
        // The label is the file name without its directory; SummaryJson prints it as "file". The
        // third member stays empty because the lines are reached through the pointer to the text
        // instead.
        sources.push_back({PathForMessage(Path(std::string(options->Files.Paths[k].FileName()))),
                           files[k].Header(),
                           {},
                           &files[k]});
    }
    const ClassComparison comparison = CompareClasses(sources, options->Files.TablePath);
    WriteOutputs(*options, comparison);
    WriteStandardOutput(SummaryJson(comparison));
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliSummaryCommand() {
    return SummaryCommand;
}
