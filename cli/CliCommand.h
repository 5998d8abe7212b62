#pragma once

#include <string>
#include <vector>

// Exit codes of mirda-cli.
namespace CliExit {
constexpr int Ok = 0;
constexpr int Problems = 1; // the command ran and found problems, or refused to overwrite
constexpr int Failed = 2;   // a file could not be read or written, or any other failure
constexpr int Usage = 64;   // wrong arguments
} // namespace CliExit

// One command of mirda-cli: its name, a one-line usage text (UTF-8), its entry point, which
// receives the arguments after the command name and returns the exit code, and what it does
// (UTF-8 lines that `mirda-cli COMMAND --help` prints under the usage). A command does not
// catch: main reports every exception it lets through with its message and CliExit::Failed.
struct CliCommand {
    const char* Name;
    const char* Usage;
    int (*Run)(const std::vector<std::string>& arguments);
    const char* Summary;
};

// Prints "使い方: mirda-cli " + the command's usage to standard error; returns CliExit::Usage.
int PrintUsage(const CliCommand& command);
