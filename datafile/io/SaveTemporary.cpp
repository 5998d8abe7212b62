#include "datafile/io/SaveTemporary.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* Prefix = ".mirda-save-";
bool namedOnly = false;

std::string FolderOrDot(const std::string& folder) {
    return folder.empty() ? std::string(".") : folder;
}

// A fresh name ".mirda-save-PID-N" in the folder.
std::string FreshName(const std::string& folder) {
    static std::mt19937 random(std::random_device{}());
    return folder + Prefix + std::to_string(getpid()) + "-" + std::to_string(random() % 1000000);
}

// The process id in a temporary's name, or 0 when the name is not one of ours.
pid_t OwnerOf(const char* name) {
    const size_t prefix = std::char_traits<char>::length(Prefix);
    if (std::strncmp(name, Prefix, prefix) != 0) {
        return 0;
    }
    char* end = nullptr;
    const long pid = std::strtol(name + prefix, &end, 10);
    return (pid > 0 && *end == '-') ? static_cast<pid_t>(pid) : 0;
}

} // namespace

bool SaveTemporary::Create(const Path& folder) {
    folder_ = folder.Bytes();
    if (!namedOnly) {
        fd_ = open(FolderOrDot(folder_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            return true;
        }
    }
    // The file system has no anonymous files: a named one, owner-only from the start.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name_ = FreshName(folder_);
        fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ >= 0 || errno != EEXIST) {
            break;
        }
    }
    if (fd_ < 0) {
        name_.clear();
        return false;
    }
    return true;
}

SaveTemporary::~SaveTemporary() {
    Discard();
}

void SaveTemporary::Discard() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!name_.empty()) {
        unlink(name_.c_str());
        name_.clear();
    }
}

// An anonymous file gets a name only now, for the instant until the rename.
bool SaveTemporary::LinkAnonymous() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = FreshName(folder_);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            name_ = name;
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool SaveTemporary::Publish(const Path& target) {
    if ((name_.empty() && !LinkAnonymous()) || rename(name_.c_str(), target.CStr()) != 0) {
        const int error = errno;
        Discard();
        errno = error;
        return false;
    }
    name_.clear();
    close(fd_); // the data was synced before; the file is in place whatever close says
    fd_ = -1;
    return true;
}

void SweepStaleTemporaries(const Path& folder) {
    DIR* listing = opendir(FolderOrDot(folder.Bytes()).c_str());
    if (listing == nullptr) {
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        const pid_t owner = OwnerOf(entry->d_name);
        // A process we may not signal (EPERM) is alive; only one that is gone leaves debris.
        if (owner != 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH) {
            unlinkat(dirfd(listing), entry->d_name, 0);
        }
    }
    closedir(listing);
}

void UseNamedSaveTemporaries(bool named) {
    namedOnly = named;
}
