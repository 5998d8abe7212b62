/*
 * Runs mirda-cli through the shell and returns its exit code and both outputs, and writes the
 * files the tests feed it. RunCli quotes the program and each argument, sends the outputs to files
 * and reads them back once the command has ended. The launcher goes in unquoted, so the shell
 * splits it into words.
 */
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
        // Nothing can be escaped inside single quotes, so a quote closes them, adds an escaped one
        // and opens them again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace

CliRun RunCli(const std::vector<CliArgument>& arguments, const Path& program,
              const std::string& launcher) {
    // The outputs get a folder of their own, so they do not change the entry counts a test takes
    // of its folder.
    TempFolder capture;
    std::string command = launcher + " " + Quoted(program.Empty() ? MIRDA_CLI : program.Bytes());
    for (const CliArgument& argument : arguments) {
        command += " " + Quoted(argument.Bytes);
    }
    command +=
        " >" + Quoted(capture.Path("out").Bytes()) + " 2>" + Quoted(capture.Path("err").Bytes());
    const int status = std::system(command.c_str());
    CliRun run;
    // No exit code is negative, so -1 marks a command that did not exit normally.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = ReadBytes(capture.Path("out"));
    run.Err = ReadBytes(capture.Path("err"));
    return run;
}

std::string UnprivilegedLauncher() {
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
}

Path WriteFixture(const std::string& name, const std::string& bytes) {
    // The process id keeps test programs running at the same time from sharing a file.
    const Path path(::testing::TempDir() + "mirda_" + std::to_string(getpid()) + "_" + name);
    std::ofstream(path.Bytes(), std::ios::binary) << bytes;
    return path;
}

Path CopyCliInto(const TempFolder& folder) {
    const Path copy = folder.Path("mirda-cli");
    std::filesystem::copy_file(MIRDA_CLI, copy.Bytes());
    return copy;
}

std::string TinyTableText() {
    return CoreTexts::Sjis("T01K\r\n0,10\r\n5,60\r\nT02K\r\n0,20\r\n4,25\r\nT09GS\r\n3,30,40\r\n"
                           "P01M\r\n6,50\r\nJOB\r\n1,事務,0,0,0,0,0,0,1,0,0\r\n"
                           "2,\"製造, 加工\",1,0,0,0,0,0,0,0,0\r\n3,販売,0,0,0,0,0,0,2,0,0\r\n");
}

void WriteDataFile(const Path& path, const std::vector<std::string>& examineeLines) {
    ExamineeFileContent content;
    content.TestDate = {2003, 2, 14};
    content.TargetGroup = CoreTexts::Sjis("第一中学 3年");
    content.Scorer = CoreTexts::Sjis("山田");
    content.ExamineeLines = examineeLines;
    WriteExamineeFile(path, content);
}
