#pragma once

#include <functional>
#include <sys/types.h>

// The unprivileged user the rights tests act as when they run as root (as CI does).
constexpr uid_t UnprivilegedId = 65534;

// Runs `subject` in a child process and returns its result (-1 when the child died). When this
// process is root, the child first drops to the unprivileged user and group, without
// supplementary groups (what `setpriv --reuid=65534 --regid=65534 --clear-groups` does), so
// that rights are checked as for any user. Files the child must write belong to it: see
// GiveToSubject.
int RunUnprivileged(const std::function<int()>& subject);

// Hands a file or folder to the user RunUnprivileged runs as (nothing to do when not root).
void GiveToSubject(const char* path);
