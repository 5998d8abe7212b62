#pragma once

// Pieces shared by the two kinds of spreadsheet import.
#include "datafile/import/CsvRows.h"
#include "datafile/import/ImportTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A field of the source as CP932: unchanged from a CP932 source, converted exactly from UTF-8.
// Nothing when it holds a character CP932 cannot hold; `missing` then names the first such
// character as "U+XXXX".
std::optional<std::string> FieldAsCp932(SourceEncoding encoding, const std::string& field,
                                        std::string& missing);

// True when the text holds a CR or a LF, which no field of an examinee line may hold.
bool HasLineBreak(const std::string& text);

// True when every field of the row is empty.
bool IsBlankRow(const CsvRow& row);

// The CP932 text without single-byte blanks (space, tab) and full-width spaces at either end.
std::string TrimBlanks(std::string_view cp932);
