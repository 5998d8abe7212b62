// mirda-cli check-table FILE: loads one conversion table file and reports, one line each, what
// would make it score wrongly: raw scores it does not list, criteria the group sheet cannot
// show, groups without a name, and converted scores that fall while the raw score rises. A
// sample table (made-up values) is named as one.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "datafile/tables/TableChoice.h"
#include "scoring/ConversionTable.h"
#include "scoring/Sections.h"
#include "scoring/TableLoader.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

const CliCommand& CliCheckTableCommand();

namespace {

constexpr int32_t HighestCriterion = 5;
constexpr int PaperTestCount = 11; // tests 検査1 to 検査11; the apparatus tests 器1 to 器4 follow

// The file loaded into a table of zeros; its Listed cells are those the file wrote.
std::unique_ptr<ConversionTable> LoadForCheck(const Path& path) {
    auto table = std::make_unique<ConversionTable>();
    LoadConversionTable(*table, path);
    return table;
}

std::string SectionName(const Section& section) {
    const std::string test = section.Test < PaperTestCount
                                 ? "検査" + std::to_string(section.Test + 1)
                                 : "器" + std::to_string(section.Test - PaperTestCount + 1);
    return std::string(section.Marker) + " (" + test + ", " +
           AptitudeCodes[static_cast<size_t>(section.Aptitude)] + ")";
}

std::string RawRange(int first, int last) {
    return first == last ? std::to_string(first)
                         : std::to_string(first) + " から " + std::to_string(last);
}

void FindUnlistedRawScores(const ConversionTable& table, const Section& section,
                           std::vector<std::string>& findings) {
    int run = -1; // first raw score of the current run of unlisted ones
    for (int raw = 0; raw <= section.HighestRaw + 1; ++raw) {
        const bool listed =
            raw > section.HighestRaw || table.Listed[static_cast<size_t>(section.FirstCell + raw)];
        if (!listed && run < 0) {
            run = raw;
        } else if (listed && run >= 0) {
            findings.push_back(SectionName(section) + ": 粗点 " + RawRange(run, raw - 1) +
                               " の換算点が表にありません");
            run = -1;
        }
    }
}

void FindFallingScores(const ConversionTable& table, const Section& section,
                       std::vector<std::string>& findings) {
    int previousRaw = -1; // the last raw score the file listed
    int32_t previousScore = 0;
    for (int raw = 0; raw <= section.HighestRaw; ++raw) {
        const auto cell = static_cast<size_t>(section.FirstCell + raw);
        if (!table.Listed[cell]) {
            continue;
        }
        const int32_t score = table.Cells[cell];
        if (previousRaw >= 0 && score < previousScore) {
            findings.push_back(SectionName(section) + ": 粗点 " + std::to_string(raw) +
                               " の換算点 " + std::to_string(score) + " が粗点 " +
                               std::to_string(previousRaw) + " の換算点 " +
                               std::to_string(previousScore) + " より小さくなっています");
        }
        previousRaw = raw;
        previousScore = score;
    }
}

void FindJobProblems(const TJob& job, int group, std::vector<std::string>& findings) {
    const std::string title = "職業群 " + std::to_string(group);
    if (job.Name.empty()) {
        findings.push_back(title + ": 名前が空です");
    }
    for (size_t j = 0; j < AptitudeCount; ++j) {
        const int32_t c = job.Criteria[j];
        const std::string criterion =
            title + ": " + AptitudeCodes[j] + " の基準 " + std::to_string(c);
        if (c < 0 || c > HighestCriterion) {
            findings.push_back(criterion + " が 0 から 5 の範囲外です");
        } else if (c > CriterionColumnWidths[j]) {
            findings.push_back(criterion + " が列の幅 " + std::to_string(CriterionColumnWidths[j]) +
                               " を超えています");
        }
    }
}

std::vector<std::string> FindProblems(const ConversionTable& table) {
    std::vector<std::string> findings;
    for (const Section& section : SectionTable) {
        FindUnlistedRawScores(table, section, findings);
        FindFallingScores(table, section, findings);
    }
    for (size_t g = 0; g < JobCount; ++g) {
        FindJobProblems(table.Jobs[g], static_cast<int>(g) + 1, findings);
    }
    return findings;
}

// A sample table is said first, on every check: its values are made up, however well formed.
int CheckTableFile(const Path& path) {
    const std::unique_ptr<ConversionTable> table = LoadForCheck(path);
    if (table->Sample) {
        std::printf("%s: 見本の換算表です（値は作りもので、実際の採点には使えません）\n",
                    PathAsUtf8(path).c_str());
    }
    const std::vector<std::string> findings = FindProblems(*table);
    for (const std::string& finding : findings) {
        std::printf("%s\n", finding.c_str());
    }
    if (!findings.empty()) {
        return CliExit::Problems;
    }
    std::printf("%s: 問題はありません\n", PathAsUtf8(path).c_str());
    return CliExit::Ok;
}

// Without a file: each table the program would load, from the folder it would take it from.
// A table that cannot be loaded ends the check with its message (main reports it).
int CheckProgramTables() {
    int worst = CliExit::Ok;
    for (const int item : {HighSchoolTableItem, JuniorHighTableItem}) {
        const Path path = TablePathOf(item);
        std::printf("%s: %s\n", TableFileOf(item), PathAsUtf8(path).c_str());
        std::fflush(stdout);
        worst = std::max(worst, CheckTableFile(path));
    }
    return worst;
}

int RunCheckTable(const std::vector<std::string>& arguments) {
    const auto parsed = ParseCliArguments(arguments, {});
    if (!parsed || parsed->Positional.size() > 1) {
        return PrintUsage(CliCheckTableCommand());
    }
    return parsed->Positional.empty() ? CheckProgramTables()
                                      : CheckTableFile(Path(parsed->Positional.front()));
}

} // namespace

const CliCommand& CliCheckTableCommand() {
    static const CliCommand command{
        "check-table", "check-table [ファイル]  (換算表ファイルの抜けや誤りを調べます)",
        RunCheckTable,
        "換算表ファイルを読み込み、抜けている粗点、範囲外の基準、名前のない職業群、\n"
        "粗点が上がるのに下がる換算点を一行ずつ報告します。\n"
        "ファイルを省くと、プログラムが読み込む MirdaA.dat と MirdaC.dat を、\n"
        "見つけた場所を示してから調べます。見本の換算表（値が作りもの）はそう示します。\n"
        "終了コード: 0 問題なし、1 問題あり、2 読み込めない"};
    return command;
}
