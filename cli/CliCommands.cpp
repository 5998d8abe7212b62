#include "CliCommands.h"

// Each command is defined in its own Command<Name>.cpp.
const CliCommand& CliScoreCommand();
const CliCommand& CliExportCommand();

const std::vector<CliCommand>& AllCliCommands() {
    static const std::vector<CliCommand> commands{
        CliScoreCommand(),
        CliExportCommand(),
    };
    return commands;
}
