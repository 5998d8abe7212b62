#pragma once

#include <string>
#include <vector>

// What one run of the built mirda-cli gave: its exit code and both outputs (UTF-8).
struct CliRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs mirda-cli with the arguments (each passed as one argument, unchanged).
CliRun RunCli(const std::vector<std::string>& arguments);

// Writes the bytes to a new file in the test's temporary folder; returns its path.
std::string WriteFixture(const std::string& name, const std::string& bytes);
