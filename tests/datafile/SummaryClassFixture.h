#pragma once

#include "text/Path.h"

#include <string>
#include <vector>

// A class worked out by hand for the summary. Only test 4 (aptitude Q) carries scores:
// MirdaA.dat converts raw 1 to 6 into 130, 115, 105, 95, 80, 60; MirdaC.dat converts raw 1 into
// 70. Group 1 asks for Q criterion 3 (short at lower C and below), group 2 for Q criterion 1
// (short at E), group 3 for nothing.
// Writes both tables into `folder` (with its trailing "/").
void WriteSummaryTables(const Path& folder);

// The lines: A raw 1 to 5, C raw 1, an empty line, A raw 99 (out of range). Their Q scores are
// 130, 115, 105, 95, 80, 70 and 0 (levels A, B, upper C, lower C, D, E, E; adjusted +8: A, B,
// B, upper C, D, D, E). Group 1 judges them H H H m L L L, group 2 H H H H H m L.
std::vector<std::string> SummaryClassLines();
