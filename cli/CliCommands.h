#pragma once

#include "cli/CliCommand.h"

#include <vector>

// Every command of mirda-cli, in the order the usage text lists them. Each command lives in a
// file of its own (Command<Name>.cpp), reached through its accessor declared in CliCommands.cpp.
const std::vector<CliCommand>& AllCliCommands();
