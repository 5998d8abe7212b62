#pragma once

#include "scoring/Sections.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

// One occupational group: its name (CP932) and its criterion for each aptitude G to M.
struct TJob {
    std::string Name;
    std::array<int32_t, AptitudeCount> Criteria{};
};

// The converted scores of the 18 sections back to back, and the 40 occupational groups.
// Cells 1092 to 1095 belong to no section. Jobs[0] is group 1. Listed marks the cells that the
// file loaded last wrote: the raw scores that table lists (a file need not list every one; the
// cells it leaves keep what an earlier file or creation put there). `Sample` tells that the
// file last loaded is a sample table whose values are made up (IsSampleTableText).
struct ConversionTable {
    std::array<int32_t, CellCount> Cells{};
    std::array<TJob, JobCount> Jobs;
    std::bitset<CellCount> Listed;
    bool Sample = false;
};
