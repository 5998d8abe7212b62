// mirda-cli: the command-line companion of the scoring program. It shares the scoring,
// data-file and drawing layers with the window and opens no window itself.
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliCommands.h"
#include "cli/StandardOutput.h"
#include "datafile/io/FileWriteError.h"
#include "text/Cp932.h"
#include "text/MirdaError.h"

#include <cstdio>
#include <cstring>
#include <exception>

#ifndef MIRDA_VERSION_TEXT
#error "Build this file through the CMake target mirda-cli, which passes the version."
#endif

namespace {

const CliCommand* FindCommand(const std::string& name) {
    for (const CliCommand& command : AllCliCommands()) {
        if (name == command.Name) {
            return &command;
        }
    }
    return nullptr;
}

void PrintOverallUsage(std::FILE* stream) {
    std::fputs("使い方:\n", stream);
    for (const CliCommand& command : AllCliCommands()) {
        std::fprintf(stream, "  mirda-cli %s\n", command.Usage);
    }
    std::fputs("  mirda-cli --help | --version\n"
               "各コマンドの説明: mirda-cli COMMAND --help\n",
               stream);
}

int WrongUse() {
    PrintOverallUsage(stderr);
    return CliExit::Usage;
}

// "--help" or "-h" among a command's own arguments (before a "--" that ends the options).
bool AsksForHelp(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            return false;
        }
        if (argument == "--help" || argument == "-h") {
            return true;
        }
    }
    return false;
}

int PrintCommandHelp(const CliCommand& command) {
    std::printf("使い方: mirda-cli %s\n\n%s\n", command.Usage, command.Summary);
    return CliExit::Ok;
}

// The core error's CP932 message in UTF-8, or its bytes as they stand when even the conversion
// fails: the report of a failure must not fail itself. A file that could not be written is
// named with the cause ("ファイル OUT.csv を作成できません: デバイスに空き領域がありません").
std::string Utf8Message(const MirdaError& error) {
    try {
        const auto* writeError = dynamic_cast<const FileWriteError*>(&error);
        return Cp932::ToUtf8(writeError != nullptr ? writeError->DetailedMessage() : error.what());
    } catch (const std::exception&) {
        return error.what();
    }
}

} // namespace

int PrintUsage(const CliCommand& command) {
    std::fprintf(stderr, "使い方: mirda-cli %s\n", command.Usage);
    return CliExit::Usage;
}

namespace {

// Reports a failure of the command or of standard output; gives the exit code for it. The core's
// errors carry a CP932 message; any other exception (an iconv failure, an exhausted memory) its
// own text.
int ReportFailure(const std::exception& error) {
    if (const auto* mirdaError = dynamic_cast<const MirdaError*>(&error)) {
        std::fprintf(stderr, "%s\n", Utf8Message(*mirdaError).c_str());
    } else {
        std::fprintf(stderr, "mirda-cli: %s\n", error.what());
    }
    return CliExit::Failed;
}

int RunInvocation(int argc, char** argv) {
    const auto parsed = ParseCliArguments(std::vector<std::string>(argv + 1, argv + argc), {},
                                          {"help", "h", "version"}, true);
    if (!parsed) {
        return WrongUse();
    }
    if (parsed->Switches.count("help") != 0 || parsed->Switches.count("h") != 0) {
        PrintOverallUsage(stdout);
        return CliExit::Ok;
    }
    if (parsed->Switches.count("version") != 0) {
        std::printf("mirda-cli %s\n", MIRDA_VERSION_TEXT);
        return CliExit::Ok;
    }
    if (parsed->Positional.empty()) {
        return WrongUse();
    }
    const CliCommand* command = FindCommand(parsed->Positional.front());
    if (command == nullptr) {
        std::fprintf(stderr, "不明なコマンドです: %s\n", parsed->Positional.front().c_str());
        return WrongUse();
    }
    const std::vector<std::string> arguments(parsed->Positional.begin() + 1,
                                             parsed->Positional.end());
    if (AsksForHelp(arguments)) {
        return PrintCommandHelp(*command);
    }
    return command->Run(arguments);
}

} // namespace

// The one place a failure is reported. Once the run is over, the last of standard output goes to
// the system: an output that could not be written whole (a full disk, /dev/full) fails the run
// whatever the command said.
int main(int argc, char** argv) {
    int exitCode = CliExit::Failed;
    try {
        exitCode = RunInvocation(argc, argv);
    } catch (const std::exception& error) {
        exitCode = ReportFailure(error);
    }
    try {
        FinishStandardOutput();
    } catch (const std::exception& error) {
        return ReportFailure(error);
    }
    return exitCode;
}
