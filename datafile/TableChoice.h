#pragma once

#include "ConversionTable.h"

#include <string>

// The one rule of which conversion table file serves a sheet, and where the files are looked
// for. The window, the whole-class print and mirda-cli all follow it.

constexpr int JuniorHighTableItem = 0; // 換算表 "中学生用": MirdaC.dat
constexpr int HighSchoolTableItem = 1; // 換算表 "高校以上用": MirdaA.dat

// The folder the table files are looked for in, with its trailing "/": the program's folder.
std::string TableFolder();

// The file name of the table for a 換算表 item: MirdaC.dat for 中学生用, MirdaA.dat otherwise.
const char* TableFileOf(int item);

// `folder` (with its trailing "/") followed by the file name of the item's table.
std::string TablePathOf(int item, const std::string& folder = TableFolder());

// The table every new sheet starts with: MirdaA.dat from `folder`, when it exists there (its
// absence is no error; the table then stays as it is). Returns true when it was loaded; throws
// the table loader's MirdaError when it exists but cannot be read.
bool LoadStartingTable(ConversionTable& table, const std::string& folder = TableFolder());
