#include "CliRunner.h"

#include "CoreTexts.h"

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& program) {
    TempFolder capture;
    std::string command = Quoted(program.empty() ? MIRDA_CLI_PATH : program);
    for (const std::string& argument : arguments) {
        command += " " + Quoted(argument);
    }
    command += " >" + Quoted(capture.Path("out")) + " 2>" + Quoted(capture.Path("err"));
    const int status = std::system(command.c_str());
    CliResult result;
    result.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadBytes(capture.Path("out"));
    result.Err = ReadBytes(capture.Path("err"));
    return result;
}

std::string CopyCliInto(const TempFolder& folder) {
    const std::string copy = folder.Path("mirda-cli");
    std::filesystem::copy_file(MIRDA_CLI_PATH, copy);
    return copy;
}

std::string TinyTableText() {
    return CoreTexts::Sjis("T01K\r\n0,10\r\n5,60\r\nT02K\r\n0,20\r\n4,25\r\nT09GS\r\n3,30,40\r\n"
                           "P01M\r\n6,50\r\nJOB\r\n1,事務,0,0,0,0,0,0,1,0,0\r\n"
                           "2,\"製造, 加工\",1,0,0,0,0,0,0,0,0\r\n3,販売,0,0,0,0,0,0,2,0,0\r\n");
}

void WriteDataFile(const std::string& path, const std::vector<std::string>& examineeLines) {
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.TargetGroup = CoreTexts::Sjis("第一中学 3年");
    content.Scorer = CoreTexts::Sjis("山田");
    content.ExamineeLines = examineeLines;
    WriteExamineeFile(path, content);
}
