#include "cli/CliCommands.h"

// Each command is defined in its own Command<Name>.cpp.
const CliCommand& CliTableCommand();
const CliCommand& CliCheckTableCommand();
const CliCommand& CliScoreCommand();
const CliCommand& CliExportCommand();
const CliCommand& CliReportCommand();
const CliCommand& CliSummaryCommand();
const CliCommand& CliImportCommand();
const CliCommand& CliMergeCommand();
const CliCommand& CliCheckCommand();
const CliCommand& CliCompareCommand();

const std::vector<CliCommand>& AllCliCommands() {
    static const std::vector<CliCommand> commands{
        CliTableCommand(),  CliCheckTableCommand(), CliScoreCommand(),  CliExportCommand(),
        CliReportCommand(), CliSummaryCommand(),    CliImportCommand(), CliMergeCommand(),
        CliCheckCommand(),  CliCompareCommand(),
    };
    return commands;
}
