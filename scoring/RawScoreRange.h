#pragma once

#include "scoring/ConversionTable.h"

#include <cstdint>

// Which raw scores of a test the loaded conversion table lists: what the entry checks hold a
// typed raw score against.

// The lowest and the highest raw score the table lists for a test (0 to 14; for tests 9 to 11
// the raw scores that both of their sections list). A test of which the table lists nothing
// (no table loaded) spans its sections' whole range, 0 to the highest raw score, so that a
// missing table is not reported field by field.
struct RawScoreRange {
    int32_t Lowest = 0;
    int32_t Highest = 0;
};

RawScoreRange TestRawScoreRange(const ConversionTable& table, int test);

// Where a raw score of a test stands against the table.
enum class RawScoreFit {
    Listed,     // the table lists it
    OutOfRange, // below the lowest or above the highest the table lists
    Unlisted,   // within the range, but the table does not list it (its cell keeps what it held)
};

RawScoreFit FitOfRawScore(const ConversionTable& table, int test, int64_t raw);
