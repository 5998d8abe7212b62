#pragma once

#include "ExamineeFile.h"
#include "ExamineeFixture.h"
#include "TempFolder.h"

#include <string>
#include <vector>

struct CliResult {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

// Runs mirda-cli (the built one, or `program` when given) with the arguments; captures its
// exit status, standard output and standard error.
CliResult RunCli(const std::vector<std::string>& arguments, const std::string& program = "");

// Copies the built mirda-cli into `folder`, so that the folder serves as its program folder;
// returns the copy's path.
std::string CopyCliInto(const TempFolder& folder);

// A small made-up conversion table (UTF-8 source, written as CP932).
std::string TinyTableText();

// Writes an examinee file with WriteExamineeFile.
void WriteDataFile(const std::string& path, const std::vector<std::string>& examineeLines);
