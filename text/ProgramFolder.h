#pragma once

#include <string>

// The folder of the running program's own file, with its trailing "/" (a file-system path).
// The conversion tables, the settings file and the help file lie there.
std::string ProgramFolder();

// The folder part of a file-system path, up to and including its last "/", or the empty text.
// Pure.
std::string FolderPart(const std::string& path);
