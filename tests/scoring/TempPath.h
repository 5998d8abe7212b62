#pragma once

#include "text/Path.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

// A path in the temporary folder that no other test program running at the same time uses.
inline Path TempPath(const std::string& name) {
    return Path(::testing::TempDir() + "mirda_" + std::to_string(getpid()) + "_" + name);
}
