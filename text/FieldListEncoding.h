#pragma once

#include <string>
#include <vector>

// Joins a list of CP932 texts into one line that DecodeFieldList splits back into the same list:
// texts separated by single commas; a text holding a comma, a double quote or a byte 1 to 32 is
// enclosed in double quotes with inner quotes doubled; a list of one empty text is written as
// two double quotes; an empty list gives the empty text. Exact for every text without NUL bytes,
// invalid CP932 included. Pure.
std::string EncodeFieldList(const std::vector<std::string>& texts);
