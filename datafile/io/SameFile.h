#pragma once

#include "text/Path.h"

// True when both paths name one file: the same existing file (also through a symbolic or hard
// link), or the same name in the same folder for a file still to be made. A writer refuses an
// output that is one of its inputs, so that a data file is never replaced by what was made
// from it.
bool IsSameFile(const Path& one, const Path& other);
