#pragma once

#include "shell/services/ProgressWork.h"

#include <cstdint>

// When a data file given at start-up is read: a file of fewer than ReadBeforeShowingBytes bytes
// (some 10,000 examinees, read in about a hundredth of a second) before the window shows, as any
// file is opened; a larger one once the window has been painted, with a progress window when the
// read outlasts ProgressAfterMilliseconds.
struct StartingFileTiming {
    int64_t ReadBeforeShowingBytes = 1 << 20;
    int ProgressAfterMilliseconds = BlinkMilliseconds;
};
