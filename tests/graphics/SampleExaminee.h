#pragma once

#include "scoring/ScoreSheet.h"

#include <string>

// A made-up examinee scored through a made-up conversion table (nothing here comes from a real
// table): all levels from Ａ to Ｅ occur, both Ｃ levels among them, and H, m and L groups.
ScoreSheet SampleExamineeSheet();
std::string SampleExamineeNumber(); // CP932
std::string SampleExamineeName();   // CP932
