// mirda-cli: the command-line companion of the scoring program. It shares the scoring,
// data-file and drawing layers with the window and opens no window itself.
#include "CliCommand.h"
#include "CliCommands.h"
#include "Cp932.h"
#include "MirdaError.h"

#include <cstdio>
#include <cstring>
#include <exception>

namespace {

const CliCommand* FindCommand(const char* name) {
    for (const CliCommand& command : AllCliCommands()) {
        if (std::strcmp(command.Name, name) == 0) {
            return &command;
        }
    }
    return nullptr;
}

int PrintOverallUsage() {
    std::fputs("使い方:\n", stderr);
    for (const CliCommand& command : AllCliCommands()) {
        std::fprintf(stderr, "  mirda-cli %s\n", command.Usage);
    }
    return CliExit::Usage;
}

// The core error's CP932 message in UTF-8, or its bytes as they stand when even the conversion
// fails: the report of a failure must not fail itself.
std::string Utf8Message(const MirdaError& error) {
    try {
        return Cp932::ToUtf8(error.what());
    } catch (const std::exception&) {
        return error.what();
    }
}

} // namespace

int PrintUsage(const CliCommand& command) {
    std::fprintf(stderr, "使い方: mirda-cli %s\n", command.Usage);
    return CliExit::Usage;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        return PrintOverallUsage();
    }
    const CliCommand* command = FindCommand(argv[1]);
    if (command == nullptr) {
        std::fprintf(stderr, "不明なコマンドです: %s\n", argv[1]);
        return PrintOverallUsage();
    }
    // The one place a failure of a command is reported: the core's errors carry a CP932
    // message; any other exception (an iconv failure, an exhausted memory) its own text.
    try {
        return command->Run(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const MirdaError& error) {
        std::fprintf(stderr, "%s\n", Utf8Message(error).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mirda-cli: %s\n", error.what());
    }
    return CliExit::Failed;
}
