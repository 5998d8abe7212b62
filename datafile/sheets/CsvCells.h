#pragma once

#include "datafile/sheets/FormulaGuard.h"

#include <string>
#include <string_view>

// Appends a text (CP932) as one CSV column of an export: guarded as GuardedText says, then
// unchanged, or enclosed in double quotes with inner quotes doubled when it holds a comma, a
// double quote, a CR or a LF, so that the columns stay in place.
void AppendCsvText(std::string& line, std::string_view cp932, TextCells cells);

// The same as a column of its own.
std::string CsvText(std::string_view cp932, TextCells cells);
