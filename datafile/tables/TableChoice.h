#pragma once

#include "datafile/settings/DataFolders.h"
#include "scoring/ConversionTable.h"

#include <string>
#include <string_view>

// The one rule of which conversion table file serves a sheet, and where the files are looked
// for. The window, the whole-class print and mirda-cli all follow it.

constexpr int JuniorHighTableItem = 0; // 換算表 "中学生用": MirdaC.dat
constexpr int HighSchoolTableItem = 1; // 換算表 "高校以上用": MirdaA.dat

// The table an age chooses: JuniorHighTableItem for an age of 1 to 14 read by the defaulting
// integer rule, HighSchoolTableItem for anything else (0, negative, above 14, empty, not a
// number). Pure.
int TableItemForAge(std::string_view ageText);

// Where the table files are looked for: DataFolders() (beside the program, the user's data
// folder, the installed data folder), each file from the first folder that holds it.
DataSearch TableFolders();

// The file name of the table for a 換算表 item: MirdaC.dat for 中学生用, MirdaA.dat otherwise.
const char* TableFileOf(int item);

// The path of the item's table in the first of `folders` that holds it (DataSearch::Find).
Path TablePathOf(int item, const DataSearch& folders = TableFolders());

// The table every new sheet starts with: MirdaA.dat from `folders`, when one holds it (its
// absence is no error; the table then stays as it is). Returns true when it was loaded; throws
// the table loader's MirdaError when it exists but cannot be read.
bool LoadStartingTable(ConversionTable& table, const DataSearch& folders = TableFolders());
