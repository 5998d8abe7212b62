#include "CliCommands.h"

// Each command is defined in its own Command<Name>.cpp.

const std::vector<CliCommand>& AllCliCommands() {
    static const std::vector<CliCommand> commands{};
    return commands;
}
