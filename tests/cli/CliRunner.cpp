#include "CliRunner.h"

#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace

CliRun RunCli(const std::vector<std::string>& arguments, const std::string& program,
              const std::string& launcher) {
    TempFolder capture;
    std::string command = launcher + " " + Quoted(program.empty() ? MIRDA_CLI : program);
    for (const std::string& argument : arguments) {
        command += " " + Quoted(argument);
    }
    command += " >" + Quoted(capture.Path("out")) + " 2>" + Quoted(capture.Path("err"));
    const int status = std::system(command.c_str());
    CliRun run;
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadBytes(capture.Path("out"));
    run.Err = ReadBytes(capture.Path("err"));
    return run;
}

std::string UnprivilegedLauncher() {
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
}

std::string WriteFixture(const std::string& name, const std::string& bytes) {
    const std::string path =
        ::testing::TempDir() + "mirda_" + std::to_string(getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string CopyCliInto(const TempFolder& folder) {
    const std::string copy = folder.Path("mirda-cli");
    std::filesystem::copy_file(MIRDA_CLI, copy);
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
