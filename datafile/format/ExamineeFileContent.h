#pragma once

#include "datafile/io/FileStamp.h"
#include "text/CalendarDate.h"

#include <optional>
#include <string>
#include <vector>

// What an examinee data file holds, and what reading one gives: the types shared by the reader,
// the writer and the checked text of a file.

// The header values of an examinee file.
struct ExamineeFileHeader {
    CalendarDate TestDate;
    std::string TargetGroup;
    std::string Scorer;
};

// What an examinee data file holds: the header values and the examinee lines, byte for byte.
struct ExamineeFileContent {
    CalendarDate TestDate;
    std::string TargetGroup;
    std::string Scorer;
    std::vector<std::string> ExamineeLines;
};

// How a rejection is shown: the message box "不正なファイル", or the application's error report.
enum class RejectionDisplay { InvalidFileBox, ErrorReport };

struct FileRejection {
    std::string Message; // CP932
    RejectionDisplay Display = RejectionDisplay::ErrorReport;
    // CP932: the damaged line and what is wrong with it ("6 行目に NUL 文字 (0x00) があります"),
    // shown beside the message; empty when the message says all.
    std::string Detail;
};

// Either the content of a file or the reason it was rejected; exactly one is set.
struct ExamineeFileReading {
    std::optional<ExamineeFileContent> Content;
    std::optional<FileRejection> Rejection;
    FileStamp Stamp; // of the file read from disk (none for a text given in memory)
};

// The header that marks an examinee file, with a positive integer as its value.
inline const char* const ExamineeFileVersionName = "DataVar";

// The name written when no file name was chosen, in the current directory.
inline const char* const DefaultExamineeFileName = "Mirdatmp.csv";
