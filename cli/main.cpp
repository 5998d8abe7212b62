// mirda-cli: the command-line companion of the scoring program. It shares the scoring,
// data-file and drawing layers with the window and opens no window itself.
#include "CliCommand.h"
#include "CliCommands.h"

#include <cstdio>
#include <cstring>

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
    return command->Run(std::vector<std::string>(argv + 2, argv + argc));
}
