#include "CliRunner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// A stderr file of its own for every run: ctest runs the test programs side by side.
std::string NewErrPath() {
    static int runs = 0;
    return ::testing::TempDir() + "mirda_cli_stderr_" + std::to_string(getpid()) + "_" +
           std::to_string(++runs) + ".txt";
}

} // namespace

CliRun RunCli(const std::vector<std::string>& arguments) {
    const std::string errPath = NewErrPath();
    std::string command = ShellQuoted(MIRDA_CLI);
    for (const std::string& argument : arguments) {
        command += " " + ShellQuoted(argument);
    }
    command += " 2>" + ShellQuoted(errPath);
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.Out.append(buffer, got);
    }
    const int status = pclose(pipe);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Err = ReadFile(errPath);
    std::remove(errPath.c_str());
    return run;
}

std::string WriteFixture(const std::string& name, const std::string& bytes) {
    const std::string path =
        ::testing::TempDir() + "mirda_" + std::to_string(getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}
