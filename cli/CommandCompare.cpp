// mirda-cli compare FIRST.csv SECOND.csv [--json]: two keyings of one class, paired by 受験番号
// (answer sheets are keyed in any order): the examinees found in only one file, 受験番号 held twice
// or empty within a file, and every field that differs, named as the window names it, with both
// values. Raw scores compare as numbers ("07" = "7"); texts compare exactly.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/JsonWriter.h"
#include "datafile/format/ExamineeFieldNames.h"
#include "datafile/verify/FileComparison.h"
#include "text/Cp932.h"

#include <cstdio>

namespace {

int RunCompare(const std::vector<std::string>& arguments);

const CliCommand CompareCommand{
    "compare", "compare FIRST.csv SECOND.csv [--json]", RunCompare,
    "同じ用紙を二人が別々に入力した二つのデータファイルを、受験番号で組にして比べます。\n"
    "片方にしかない受検者、ファイルの中で重複した受験番号や空の受験番号、値の違う項目\n"
    "（画面と同じ名前で、両方の値）を出力します。粗点は数として比べます（07 と 7 は同じ）。\n"
    "--json  JSON で出力します\n"
    "終了コード: 0 一致、1 違いがある、2 読めない"};

std::string Utf8(const std::string& cp932) {
    return Cp932::ToUtf8(cp932);
}

// A value for the terminal: as a person reads it, "（空）" when empty.
std::string Shown(int field, const std::string& value) {
    const std::string text = Utf8(FieldValueForDisplay(field, value));
    return text.empty() ? "（空）" : text;
}

void PrintExaminee(const char* heading, const std::string& file, const ComparedExaminee& e) {
    std::printf("%s%s: %d 番目  受験番号 %s  %s\n", file.c_str(), heading, e.Position + 1,
                Utf8(e.Number).c_str(), Utf8(e.Name).c_str());
}

void PrintDifference(const std::array<std::string, 2>& files, const ExamineeDifference& pair) {
    std::printf("受験番号 %s  %s  (%s %d 番目, %s %d 番目)\n", Utf8(pair.First.Number).c_str(),
                Utf8(pair.First.Name).c_str(), files[0].c_str(), pair.First.Position + 1,
                files[1].c_str(), pair.Second.Position + 1);
    for (const FieldDifference& field : pair.Fields) {
        std::printf("    %s: %s | %s\n", Utf8(ExamineeFieldName(field.Field)).c_str(),
                    Shown(field.Field, field.First).c_str(),
                    Shown(field.Field, field.Second).c_str());
    }
}

void PrintComparisonText(const std::array<std::string, 2>& files, const FileComparison& c) {
    std::printf("%s と %s を受験番号で比べました: %zu 人が一致\n", files[0].c_str(),
                files[1].c_str(), c.Agreeing.size());
    for (const ComparedExaminee& e : c.OnlyInFirst) {
        PrintExaminee(" だけにある受検者", files[0], e);
    }
    for (const ComparedExaminee& e : c.OnlyInSecond) {
        PrintExaminee(" だけにある受検者", files[1], e);
    }
    for (size_t side = 0; side < files.size(); ++side) {
        for (const RepeatedNumber& repeated : c.Repeated[side]) {
            std::printf("%s: 受験番号 %s が %zu 人にあります:", files[side].c_str(),
                        Utf8(repeated.Number).c_str(), repeated.Positions.size());
            for (const int32_t position : repeated.Positions) {
                std::printf(" %d", position + 1);
            }
            std::printf(" 番目\n");
        }
        for (const ComparedExaminee& e : c.WithoutNumber[side]) {
            PrintExaminee(" の受験番号が空の受検者", files[side], e);
        }
    }
    for (const ExamineeDifference& pair : c.Differences) {
        PrintDifference(files, pair);
    }
    std::printf("%s\n", c.Agree() ? "二つのファイルは一致しています" : "違いがあります");
}

void WriteExaminees(JsonWriter& json, const std::vector<ComparedExaminee>& examinees) {
    json.BeginLinedArray();
    for (const ComparedExaminee& e : examinees) {
        json.BeginObject().Key("record").Integer(e.Position + 1);
        json.Key("number").Cp932String(e.Number).Key("name").Cp932String(e.Name).EndObject();
    }
    json.EndArray();
}

void WriteProblemsOfFiles(JsonWriter& json, const FileComparison& c) {
    const char* const sides[] = {"first", "second"};
    json.Key("repeated_numbers").BeginLinedArray();
    for (size_t side = 0; side < 2; ++side) {
        for (const RepeatedNumber& repeated : c.Repeated[side]) {
            json.BeginObject().Key("file").String(sides[side]);
            json.Key("number").Cp932String(repeated.Number).Key("records").BeginArray();
            for (const int32_t position : repeated.Positions) {
                json.Integer(position + 1);
            }
            json.EndArray().EndObject();
        }
    }
    json.EndArray().Key("without_number").BeginLinedArray();
    for (size_t side = 0; side < 2; ++side) {
        for (const ComparedExaminee& e : c.WithoutNumber[side]) {
            json.BeginObject().Key("file").String(sides[side]);
            json.Key("record").Integer(e.Position + 1).Key("name").Cp932String(e.Name);
            json.EndObject();
        }
    }
    json.EndArray();
}

void WriteDifferences(JsonWriter& json, const std::vector<ExamineeDifference>& differences) {
    json.BeginLinedArray();
    for (const ExamineeDifference& pair : differences) {
        json.BeginObject().Key("number").Cp932String(pair.First.Number);
        json.Key("name").Cp932String(pair.First.Name);
        json.Key("first_record").Integer(pair.First.Position + 1);
        json.Key("second_record").Integer(pair.Second.Position + 1).Key("fields").BeginArray();
        for (const FieldDifference& field : pair.Fields) {
            json.BeginObject().Key("field").Cp932String(ExamineeFieldName(field.Field));
            json.Key("first").Cp932String(field.First).Key("second").Cp932String(field.Second);
            json.EndObject();
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
}

std::string ComparisonJson(const std::array<std::string, 2>& files, const FileComparison& c) {
    JsonWriter json;
    json.BeginObject().Key("first").String(files[0]).Key("second").String(files[1]);
    json.Key("agree").Bool(c.Agree());
    json.Key("agreeing").Integer(static_cast<int64_t>(c.Agreeing.size()));
    WriteExaminees(json.Key("only_in_first"), c.OnlyInFirst);
    WriteExaminees(json.Key("only_in_second"), c.OnlyInSecond);
    WriteProblemsOfFiles(json, c);
    WriteDifferences(json.Key("differences"), c.Differences);
    json.EndObject();
    return json.Text() + "\n";
}

int RunCompare(const std::vector<std::string>& arguments) {
    const auto parsed = ParseCliArguments(arguments, {}, {"json"});
    if (!parsed || parsed->Positional.size() != 2) {
        return PrintUsage(CompareCommand);
    }
    const Path firstPath(parsed->Positional[0]);
    const Path secondPath(parsed->Positional[1]);
    const auto first = ReadDataFileOrReport(firstPath);
    const auto second = first ? ReadDataFileOrReport(secondPath) : std::nullopt;
    if (!second) {
        return CliExit::Failed;
    }
    const FileComparison comparison =
        CompareExamineeLines(first->ExamineeLines, second->ExamineeLines);
    const std::array<std::string, 2> files{PathAsUtf8(firstPath), PathAsUtf8(secondPath)};
    if (parsed->Switches.count("json") != 0) {
        std::fputs(ComparisonJson(files, comparison).c_str(), stdout);
    } else {
        PrintComparisonText(files, comparison);
    }
    return comparison.Agree() ? CliExit::Ok : CliExit::Problems;
}

} // namespace

const CliCommand& CliCompareCommand() {
    return CompareCommand;
}
