// mirda-cli score DATA.csv [--table FILE]: every examinee of a data file with its converted,
// aptitude and adjusted scores, levels, total and group judgements, as JSON.
#include "CliCommand.h"
#include "CliDataFile.h"
#include "Computation.h"
#include "Cp932.h"
#include "DateText.h"
#include "ExamineeLine.h"
#include "GroupMatching.h"
#include "JsonText.h"
#include "MirdaError.h"
#include "ProgramFolder.h"
#include "TableLoader.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr const char* TableFiles[] = {"MirdaC.dat", "MirdaA.dat"}; // by 換算表 item
constexpr int NoTableItem = -1;

// The table the window would hold while showing each examinee in turn: it starts with
// MirdaA.dat when that exists and loads the other file, over the cells it holds, whenever an
// examinee's 換算表 changes the choice. A table an examinee needs that cannot be loaded is an
// error here, so that no examinee is ever scored with an empty table.
class WindowTableChoice {
public:
    explicit WindowTableChoice(ConversionTable& table) : table_(table) {
        struct stat info {};
        if (stat(PathOf(1).c_str(), &info) == 0) {
            Load(1);
        }
    }

    void Choose(int item) {
        if (item != loadedItem_) {
            Load(item);
        }
    }

private:
    static std::string PathOf(int item) { return ProgramFolder() + TableFiles[item]; }

    void Load(int item) {
        loadedItem_ = NoTableItem;
        LoadConversionTable(table_, PathOf(item));
        loadedItem_ = item;
    }

    ConversionTable& table_;
    int loadedItem_ = NoTableItem;
};

std::vector<std::string> QuotedTexts(const std::string* first, size_t count) {
    std::vector<std::string> texts;
    for (size_t k = 0; k < count; ++k) {
        texts.push_back(JsonText::Quote(Cp932::ToUtf8(first[k])));
    }
    return texts;
}

std::string GroupsJson(const ScoreSheet& sheet) {
    const auto results = MatchOccupationalGroups(sheet.Table.Jobs, sheet.AptLevel, sheet.AdjLevel);
    std::vector<int> matches;
    for (const GroupResult& result : results) {
        matches.push_back(static_cast<int>(result.Match));
    }
    return JsonText::NumberArray(matches);
}

std::string ExamineeJson(size_t record, const ExamineeRecord& examinee, const ScoreSheet& sheet) {
    using JsonText::NumberArray;
    return std::string("    {\"record\": ") + std::to_string(record) +
           ", \"number\": " + JsonText::Quote(Cp932::ToUtf8(examinee.Number)) +
           ", \"name\": " + JsonText::Quote(Cp932::ToUtf8(examinee.Name)) +
           ", \"table\": " + (examinee.TableItem == 0 ? "\"C\"" : "\"A\"") +
           ", \"raw\": " + JsonText::Array(QuotedTexts(sheet.RawEntry.data(), RawEntryCount)) +
           ", \"converted\": " + NumberArray(sheet.ConvScore) +
           ", \"aptitude\": " + NumberArray(sheet.AptScore) +
           ", \"adjusted\": " + NumberArray(sheet.AdjScore) +
           ", \"aptitude_level\": " + NumberArray(sheet.AptLevel) +
           ", \"adjusted_level\": " + NumberArray(sheet.AdjLevel) +
           ", \"total\": " + std::to_string(TotalAdjustedScore(sheet)) +
           ", \"groups\": " + GroupsJson(sheet) + "}";
}

// Scores every examinee line; throws the table loader's errors.
std::string ScoreJson(const ExamineeFileContent& content, const std::optional<std::string>& table) {
    auto sheet = std::make_unique<ScoreSheet>();
    std::optional<WindowTableChoice> choice;
    if (table) {
        LoadConversionTable(sheet->Table, *table);
    } else {
        choice.emplace(sheet->Table);
    }
    std::vector<std::string> examinees;
    for (size_t k = 0; k < content.ExamineeLines.size(); ++k) {
        const ExamineeRecord examinee = ReadExamineeLine(content.ExamineeLines[k]);
        if (choice) {
            choice->Choose(examinee.TableItem);
        }
        ScoreExamineeRecord(*sheet, examinee);
        examinees.push_back(ExamineeJson(k + 1, examinee, *sheet));
    }
    std::string json =
        "{\"test_date\": " + JsonText::Quote(FormatFileDate(content.TestDate)) +
        ", \"target_group\": " + JsonText::Quote(Cp932::ToUtf8(content.TargetGroup)) +
        ", \"scorer\": " + JsonText::Quote(Cp932::ToUtf8(content.Scorer)) + ", \"examinees\": [";
    for (size_t k = 0; k < examinees.size(); ++k) {
        json += (k > 0 ? ",\n" : "\n") + examinees[k];
    }
    return json + (examinees.empty() ? "]}\n" : "\n]}\n");
}

int RunScore(const std::vector<std::string>& arguments);

const CliCommand ScoreCommand{"score", "score DATA.csv [--table FILE]", RunScore};

int RunScore(const std::vector<std::string>& arguments) {
    const auto options = ParseDataFileOptions(arguments, false);
    if (!options || options->Paths.size() != 1) {
        return PrintUsage(ScoreCommand);
    }
    const auto content = ReadDataFileOrReport(options->Paths[0]);
    if (!content) {
        return CliExit::Failed;
    }
    try {
        std::fputs(ScoreJson(*content, options->TablePath).c_str(), stdout);
    } catch (const MirdaError& error) {
        PrintCp932Error(error.what());
        return CliExit::Failed;
    }
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliScoreCommand() {
    return ScoreCommand;
}
