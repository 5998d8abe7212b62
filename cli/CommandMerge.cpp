// mirda-cli merge OUT.csv IN.csv... [--force]: the data files of several clerks of one testing
// occasion merged into one.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/CliOutputs.h"
#include "datafile/class/ClassMerge.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/io/SaveLock.h"
#include "text/Cp932.h"
#include "text/DateText.h"

#include <cstdio>

namespace {

// Parses the arguments into a MergeArguments, reads every input whole, joins the contents with
// MergeClassFiles and writes the result only if nothing in it blocks the write. The parsed inputs
// and the contents read from them share one index, so the File number in a difference or a
// duplicate picks out both the path and the content. Both kinds of finding go to stderr before the
// decision to write, so one run shows them all.
int RunMerge(const std::vector<std::string>& arguments);

const CliCommand MergeCommand{
    "merge", "merge OUT.csv IN.csv... [--force]", RunMerge,
    "係ごとに入力したデータファイルを一つにまとめて OUT.csv に書きます。\n"
    "見出し（実施日・対象者・採点者）はどのファイルも同じでなければなりません。受検者の行は\n"
    "ファイルの順、ファイルの中の順に並べます。同じ受験番号が二つのファイルにあって行が違うときは、"
    "\n"
    "両方のファイルと行を示して何も書きません（行がまったく同じなら一つにします）。\n"
    "--force  OUT.csv があれば上書きします。見出しが違うときは最初のファイルの見出しで書き、\n"
    "         違いを報告します"};

struct MergeArguments {
    Path Output;
    std::vector<Path> Inputs;
    bool Force = false;
};

// The first positional is the output and the rest are inputs: "out.csv a.csv b.csv" gives Output
// out.csv and Inputs a.csv, b.csv. Fewer than two positionals is a usage error, so Inputs is never
// empty, which ReportDifferences relies on when it calls front(). A single input is accepted.
std::optional<MergeArguments> ParseMergeArguments(const std::vector<std::string>& arguments) {
    const std::optional<CliArguments> cli = ParseCliArguments(arguments, {}, {"force"});
    if (!cli || cli->Positional.size() < 2) {
        return std::nullopt;
    }
    MergeArguments parsed;
    parsed.Output = Path(cli->Positional.front());
    for (size_t k = 1; k < cli->Positional.size(); ++k) {
        parsed.Inputs.emplace_back(cli->Positional[k]);
    }
    parsed.Force = cli->Switches.count("force") != 0;
    return parsed;
}

// The header value as the file holds it, for a message.
std::string HeaderValue(const ExamineeFileContent& content, HeaderField field) {
    switch (field) {
    case HeaderField::TestDate:
        return FormatFileDate(content.TestDate);
    case HeaderField::TargetGroup:
        return Cp932::ToUtf8(content.TargetGroup);
    case HeaderField::Scorer:
        return Cp932::ToUtf8(content.Scorer);
    }
    return {};
}

const char* HeaderName(HeaderField field) {
    switch (field) {
    case HeaderField::TestDate:
        return "実施日";
    case HeaderField::TargetGroup:
        return "対象者";
    case HeaderField::Scorer:
        return "採点者";
    }
    return "";
}

// Each difference is shown against the first file, whose header is the one kept under --force. The
// files must be in the order of parsed.Inputs, because difference.File indexes both.
void ReportDifferences(const MergeArguments& parsed, const std::vector<ExamineeFileContent>& files,
                       const MergedClass& merged) {
    for (const HeaderDifference& difference : merged.Differences) {
        std::fprintf(stderr, "%s の%sは「%s」で、%s の「%s」と違います%s\n",
                     PathAsUtf8(parsed.Inputs[difference.File]).c_str(),
                     HeaderName(difference.Field),
                     HeaderValue(files[difference.File], difference.Field).c_str(),
                     PathAsUtf8(parsed.Inputs.front()).c_str(),
                     HeaderValue(files.front(), difference.Field).c_str(),
                     parsed.Force ? "（最初のファイルの値で書きます）" : "");
    }
}

void ReportDuplicates(const MergeArguments& parsed, const MergedClass& merged) {
    for (const DuplicateNumber& duplicate : merged.Duplicates) {
        std::fprintf(stderr, "受験番号 %s が %s の %zu 行目と %s の %zu 行目で違います\n",
                     Cp932::ToUtf8(duplicate.Number).c_str(),
                     PathAsUtf8(parsed.Inputs[duplicate.First.File]).c_str(), duplicate.First.Line,
                     PathAsUtf8(parsed.Inputs[duplicate.Other.File]).c_str(), duplicate.Other.Line);
    }
}

int RunMerge(const std::vector<std::string>& arguments) {
    const std::optional<MergeArguments> parsed = ParseMergeArguments(arguments);
    if (!parsed) {
        return PrintUsage(MergeCommand);
    }
    // OUT is checked and written under the save lock a window's save takes: neither write lands
    // between the other's check of the file and its write.
    const SaveLock saving(parsed->Output);
    // The check comes before any input is read, so a refusal costs no parsing. The lock taken
    // above is held until the function returns, and so covers the write further down.
    if (const auto refused = RefuseOutputs(parsed->Inputs, {parsed->Output}, parsed->Force)) {
        return *refused;
    }
    std::vector<ExamineeFileContent> files;
    for (const Path& input : parsed->Inputs) {
        std::optional<ExamineeFileContent> content = ReadDataFileOrReport(input);
        // The first input that cannot be read ends the run before anything is written. Since no
        // input is ever skipped, files[k] always belongs to Inputs[k].
        if (!content) {
            return CliExit::Failed;
        }
        files.push_back(std::move(*content));
    }
    const MergedClass merged = MergeClassFiles(files);
    ReportDifferences(*parsed, files, merged);
    ReportDuplicates(*parsed, merged);
    // Differing rows under one number block the write even with --force, while header differences
    // block it only without --force. For example, two files that differ only in the scorer end in
    // Problems, but with --force they are merged and the difference is still reported.
    if (!merged.Duplicates.empty() || (!merged.Differences.empty() && !parsed->Force)) {
        std::fprintf(stderr, "%s には何も書いていません\n", PathAsUtf8(parsed->Output).c_str());
        return CliExit::Problems;
    }
    WriteExamineeFile(parsed->Output, merged.Content);
    // Printed only once the write has returned. The message is built on one line from up to three
    // pieces, which is why the newline comes last.
    std::fprintf(stderr, "%zu 人の受検者を %s に書きました", merged.Content.ExamineeLines.size(),
                 PathAsUtf8(parsed->Output).c_str());
    if (merged.IdenticalKeptOnce > 0) {
        std::fprintf(stderr, "（同じ行が %zu 行あり、一つにしました）", merged.IdenticalKeptOnce);
    }
    std::fputs("\n", stderr);
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliMergeCommand() {
    return MergeCommand;
}
