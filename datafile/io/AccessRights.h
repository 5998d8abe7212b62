#pragma once

#include "text/Path.h"

#include <string>

struct stat;

// Who may read and write a file that a save replaces: the new file, still unpublished, takes
// them over from the old one, so that a save never changes who may read a class.

// Gives the new file open at `fd` what the old file at `target` (found as `old`) had: owner and
// group as far as this process may set them, the access control list, the extended attributes
// this process may copy (every user.* one; others, such as a security label, where the system
// lets it), then the mode. Returns "" when done, else why not (CP932): an ACL cannot be kept
// when the owner or the group cannot (its entries for them would then grant another user or
// group), or when the system refuses it; a user.* attribute that cannot be copied.
std::string TakeOverAccess(int fd, const Path& target, const struct stat& old);

// Gives a new file open at `fd` in `folder` the rights any file created there gets: those the
// folder's default ACL gives a file created with rights 0666, or 0666 less the umask where the
// folder has none. Returns "" when done, else why not (CP932).
std::string GiveNewFileAccess(int fd, const Path& folder);
