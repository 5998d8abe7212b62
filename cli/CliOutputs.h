#pragma once

#include "text/Path.h"

#include <optional>
#include <vector>

// The files a command writes, checked before anything is written: an output that is one of the
// inputs (the same file, also through a symbolic or hard link) or another output of the same
// command is refused even with --force; an output that exists is refused unless `force`.
// Prints why to standard error and returns CliExit::Problems; nothing when every output may be
// written.
std::optional<int> RefuseOutputs(const std::vector<Path>& inputs, const std::vector<Path>& outputs,
                                 bool force);
