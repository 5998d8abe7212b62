// mirda-cli check DATA.csv [--table FILE] [--json]: the check of a whole data file, per
// examinee: 受験番号 held twice or empty, raw scores that are not numbers or beyond the table's,
// missing raw scores, a missing or implausible age, a 換算表 the age does not choose, a 実施日 that
// is not a date, examinees not yet scored and, when a record of verified examinees lies beside
// the file, the examinees it does not hold.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "cli/JsonWriter.h"
#include "datafile/format/ExamineeFieldNames.h"
#include "datafile/verify/FileCheck.h"
#include "text/Cp932.h"

#include <cstdio>

namespace {

int RunCheck(const std::vector<std::string>& arguments);

const CliCommand CheckCommand{
    "check", "check DATA.csv [--table FILE] [--json]", RunCheck,
    "データファイルを点検し、見つかったことを受検者ごとに一行ずつ出力します: "
    "受験番号の重複と空き、\n"
    "数字でない粗点・換算表の範囲外の粗点・空の粗点、年齢の空きや範囲外、年齢に合わない換算表、\n"
    "日付でない実施日、未採点の受検者、照合記録があるときは照合されていない受検者。\n"
    "--table FILE  全員をこの換算表の範囲で点検します（省くと受検者ごとの換算表）\n"
    "--json        JSON で出力します\n"
    "終了コード: 0 何も見つからない、1 見つかった、2 読めない"};

std::string Utf8(const std::string& cp932) {
    return Cp932::ToUtf8(cp932);
}

void PrintFinding(const CheckFinding& finding) {
    std::printf("    %s\n", Utf8(finding.Message).c_str());
}

void PrintCheckText(const Path& path, const FileCheck& check) {
    std::printf("%s: %d 人を点検しました\n", PathAsUtf8(path).c_str(), check.Examinees);
    for (const CheckFinding& finding : check.FileFindings) {
        PrintFinding(finding);
    }
    for (const ExamineeCheck& examinee : check.Found) {
        std::printf("%d 番目  受験番号 %s  %s\n", examinee.Position + 1,
                    Utf8(examinee.Number).c_str(), Utf8(examinee.Name).c_str());
        for (const CheckFinding& finding : examinee.Findings) {
            PrintFinding(finding);
        }
    }
    if (check.Clean()) {
        std::printf("見つかったことはありません\n");
    } else {
        std::printf("%zu 人に見つかりました\n", check.Found.size());
    }
    if (check.HasRecord) {
        std::printf("照合記録: %d 人中 %d 人が未照合\n", check.Examinees, check.Unverified);
    }
}

void WriteFinding(JsonWriter& json, const CheckFinding& finding) {
    json.BeginObject().Key("kind").String(CheckKindKey(finding.Kind));
    json.Key("fields").BeginArray();
    for (const int field : finding.Fields) {
        json.Cp932String(ExamineeFieldName(field));
    }
    json.EndArray().Key("value").Cp932String(finding.Value);
    json.Key("message").Cp932String(finding.Message).EndObject();
}

void WriteFindings(JsonWriter& json, const std::vector<CheckFinding>& findings) {
    json.BeginArray();
    for (const CheckFinding& finding : findings) {
        WriteFinding(json, finding);
    }
    json.EndArray();
}

std::string CheckJson(const Path& path, const FileCheck& check) {
    JsonWriter json;
    json.BeginObject().Key("file").String(PathAsUtf8(path));
    json.Key("examinees").Integer(check.Examinees);
    json.Key("verification_record").Bool(check.HasRecord).Key("unverified");
    if (check.HasRecord) {
        json.Integer(check.Unverified);
    } else {
        json.Null();
    }
    WriteFindings(json.Key("file_findings"), check.FileFindings);
    json.Key("findings").BeginLinedArray();
    for (const ExamineeCheck& examinee : check.Found) {
        json.BeginObject().Key("record").Integer(examinee.Position + 1);
        json.Key("number").Cp932String(examinee.Number);
        json.Key("name").Cp932String(examinee.Name);
        WriteFindings(json.Key("problems"), examinee.Findings);
        json.EndObject();
    }
    json.EndArray().EndObject();
    return json.Text() + "\n";
}

int RunCheck(const std::vector<std::string>& arguments) {
    const auto parsed = ParseCliArguments(arguments, {"table"}, {"json"});
    if (!parsed || parsed->Positional.size() != 1) {
        return PrintUsage(CheckCommand);
    }
    const Path path(parsed->Positional.front());
    const std::optional<std::string> table = parsed->Last("table");
    FileForCheck file = ReadFileForCheck(path);
    if (file.Rejection) {
        PrintCp932Error(file.Rejection->Message);
        return CliExit::Failed;
    }
    const std::optional<VerificationRecord> record = VerificationRecord::ReadBeside(path);
    FileCheck check = CheckExamineeLines(file.ExamineeLines,
                                         table ? std::optional<Path>(Path(*table)) : std::nullopt,
                                         TableFolders(), record ? &*record : nullptr);
    check.FileFindings = std::move(file.FileFindings);
    if (parsed->Switches.count("json") != 0) {
        std::fputs(CheckJson(path, check).c_str(), stdout);
    } else {
        PrintCheckText(path, check);
    }
    return check.Clean() ? CliExit::Ok : CliExit::Problems;
}

} // namespace

const CliCommand& CliCheckCommand() {
    return CheckCommand;
}
