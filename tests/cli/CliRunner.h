#pragma once

#include "ExamineeFixture.h"
#include "TempFolder.h"
#include "datafile/format/ExamineeFile.h"

#include <string>
#include <vector>

// What one run of the built mirda-cli gave: its exit code and both outputs (UTF-8).
struct CliRun {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// One argument of a command line: a word or a path, as bytes.
struct CliArgument {
    CliArgument(const char* word) : Bytes(word) {}            // NOLINT
    CliArgument(std::string word) : Bytes(std::move(word)) {} // NOLINT
    CliArgument(const Path& path) : Bytes(path.Bytes()) {}    // NOLINT
    std::string Bytes;
};

// Runs mirda-cli (the built one, or `program` when given) with the arguments, each passed as
// one argument, unchanged; captures its exit status, standard output and standard error.
// `launcher`, when given, is a shell command line put in front (e.g. "timeout 10").
CliRun RunCli(const std::vector<CliArgument>& arguments, const Path& program = Path(),
              const std::string& launcher = "");

// The launcher that runs mirda-cli as the unprivileged user 65534 when the tests run as root
// (setpriv), and nothing otherwise.
std::string UnprivilegedLauncher();

// Writes the bytes to a new file in the test's temporary folder; returns its path.
Path WriteFixture(const std::string& name, const std::string& bytes);

// Copies the built mirda-cli into `folder`, so that the folder serves as its program folder;
// returns the copy's path.
Path CopyCliInto(const TempFolder& folder);

// A small made-up conversion table (UTF-8 source, written as CP932).
std::string TinyTableText();

// Writes an examinee file with WriteExamineeFile.
void WriteDataFile(const Path& path, const std::vector<std::string>& examineeLines);
