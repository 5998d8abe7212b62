#pragma once

#include "datafile/format/ExamineeFileContent.h"

#include <cstdint>
#include <string>
#include <vector>

// The header values a merge compares.
enum class HeaderField { TestDate, TargetGroup, Scorer };

// A header value of file `File` (an index into the merged files) that differs from the first
// file's.
struct HeaderDifference {
    size_t File = 0;
    HeaderField Field = HeaderField::TestDate;
};

// An examinee line as it stands in one of the merged files: the file's index and the line's
// number in it (1-based, the header lines counted).
struct LinePlace {
    size_t File = 0;
    size_t Line = 0;
};

// One 受験番号 with different lines in two files.
struct DuplicateNumber {
    std::string Number; // CP932
    LinePlace First;
    LinePlace Other;
};

// Per-clerk files of one testing occasion merged into one.
struct MergedClass {
    ExamineeFileContent Content;               // the first file's header, every examinee line
    std::vector<HeaderDifference> Differences; // header values that are not the first file's
    std::vector<DuplicateNumber> Duplicates;   // refused: the merge may not be written
    size_t IdenticalKeptOnce = 0;              // lines found the same in an earlier file
};

// Merges `files` in order: the header is the first file's (the others' that differ are listed),
// and the examinee lines follow in file order. A 受験番号 found in an earlier file with another
// line is listed as a duplicate; with the same line it is kept once. Lines without a 受験番号,
// and lines of one file that share a number, are all kept, as the file holds them. Pure.
MergedClass MergeClassFiles(const std::vector<ExamineeFileContent>& files);
