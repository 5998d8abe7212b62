#pragma once

#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeFileText.h"
#include "text/Path.h"

#include <optional>
#include <string>
#include <vector>

// Options shared by the commands that read an examinee data file.
struct DataFileOptions {
    std::vector<Path> Paths; // positional arguments, in order, as given
    std::optional<Path> TablePath;
    bool Force = false;
};

// Parses the arguments (ParseCliArguments): positional paths, "--table FILE" (the last one
// counts) and, when `allowForce`, "--force". Returns nothing for an unknown option or a
// "--table" without its file.
std::optional<DataFileOptions> ParseDataFileOptions(const std::vector<std::string>& arguments,
                                                    bool allowForce);

// The files a scoring command reads: `dataFiles`, then the table given with --table or, without
// one, the table files of the search (TableFolders()) that may serve its examinees. No output may
// be one of them, not even with --force.
std::vector<Path> FilesRead(std::vector<Path> dataFiles, const DataFileOptions& options);

// Prints a CP932 message as UTF-8 on standard error, with a line end.
void PrintCp932Error(const std::string& cp932Message);

// Reads the examinee file; on a rejection prints its message (with the damaged line, if any:
// "DATA.csv はミルダ君くん！のデータではありません: 7 行目に NUL 文字 (0x00) があります") and
// returns nothing.
std::optional<ExamineeFileContent> ReadDataFileOrReport(const Path& path);

// Reads the examinee file's text, to go through it line by line; on a rejection prints its
// message and returns nothing.
std::optional<ExamineeFileText> ReadDataFileTextOrReport(const Path& path);
