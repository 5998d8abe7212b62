#pragma once

#include "scoring/Sections.h"

#include <array>
#include <cstdint>
#include <string>

// One occupational group: its name (CP932) and its criterion for each aptitude G to M.
struct TJob {
    std::string Name;
    std::array<int32_t, AptitudeCount> Criteria{};
};

// The converted scores of the 18 sections back to back, and the 40 occupational groups.
// Cells 1092 to 1095 belong to no section. Jobs[0] is group 1. `Sample` tells that the file
// last loaded is a sample table whose values are made up (IsSampleTableText).
struct ConversionTable {
    std::array<int32_t, CellCount> Cells{};
    std::array<TJob, JobCount> Jobs;
    bool Sample = false;
};
