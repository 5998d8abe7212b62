#include "CliCommands.h"

// Each command is defined in its own Command<Name>.cpp.
extern const CliCommand TableCommand;
extern const CliCommand CheckTableCommand;
const CliCommand& CliScoreCommand();
const CliCommand& CliExportCommand();
const CliCommand& CliReportCommand();

const std::vector<CliCommand>& AllCliCommands() {
    static const std::vector<CliCommand> commands{
        TableCommand, CheckTableCommand, CliScoreCommand(), CliExportCommand(), CliReportCommand(),
    };
    return commands;
}
