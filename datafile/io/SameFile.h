#pragma once

#include "text/Path.h"

#include <optional>

// True when both paths name one file: the same existing file (also through a symbolic or hard
// link), or the same name in the same folder for a file still to be made. A writer refuses an
// output that is one of its inputs, so that a data file is never replaced by what was made
// from it.
bool IsSameFile(const Path& one, const Path& other);

// The file the bytes written to `path` end up in: the path itself, or the file its chain of
// symbolic links names (which need not exist yet). Nothing, with errno set, for a loop or an
// unreadable link.
std::optional<Path> FollowLinks(Path path);

// Where the file at `path` really lies, the same path however the file is reached: its chain of
// symbolic links followed (FollowLinks), then its folder made absolute with every link, "." and
// ".." in it resolved. A file still to be made is resolved through its folder. The path as given
// when that cannot be done (a link loop, a folder that is not there).
Path RealPathOf(const Path& path);
