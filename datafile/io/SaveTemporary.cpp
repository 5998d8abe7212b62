#include "datafile/io/SaveTemporary.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view Prefix = ".mirda-save-";
bool namedOnly = false;

std::string FolderOrDot(const std::string& folder) {
    return folder.empty() ? std::string(".") : folder;
}

// A fresh name ".mirda-save-HOST-PID-N" in the folder.
std::string FreshName(const std::string& folder) {
    static std::mt19937 random(std::random_device{}());
    return folder + std::string(Prefix) + ThisHostForTemporaries() + "-" +
           std::to_string(getpid()) + "-" + std::to_string(random() % 1000000);
}

// The decimal number that ends `text` after its last "-", taken off with that "-"; nothing when
// the text does not end so.
std::optional<long> TakeTrailingNumber(std::string_view& text) {
    const size_t dash = text.rfind('-');
    const std::string_view digits = text.substr(dash == std::string_view::npos ? 0 : dash + 1);
    if (dash == std::string_view::npos || digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(0, dash);
    return std::stol(std::string(digits));
}

} // namespace

std::string ThisHostForTemporaries() {
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') {
        return "localhost";
    }
    // A host name holds letters, digits, "-" and "."; anything else cannot reach a file name.
    std::string name(host);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.') {
            c = '_';
        }
    }
    return name;
}

std::optional<TemporaryOwner> OwnerOfTemporary(std::string_view name) {
    if (name.substr(0, Prefix.size()) != Prefix) {
        return std::nullopt;
    }
    name.remove_prefix(Prefix.size());
    const std::optional<long> serial = TakeTrailingNumber(name);
    const std::optional<long> pid = serial ? TakeTrailingNumber(name) : std::nullopt;
    if (!pid || *pid <= 0 || name.empty()) {
        return std::nullopt; // not ours, or an older name without its host
    }
    return TemporaryOwner{std::string(name), static_cast<pid_t>(*pid)};
}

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
    const std::string host = ThisHostForTemporaries();
    while (const dirent* entry = readdir(listing)) {
        const std::optional<TemporaryOwner> owner = OwnerOfTemporary(entry->d_name);
        // Only this computer's processes can be asked whether they run: a temporary of another
        // host on a shared folder may belong to a save in progress there. A process we may not
        // signal (EPERM) is alive; only one that is gone leaves debris.
        if (owner && owner->Host == host && owner->Pid != getpid() && kill(owner->Pid, 0) != 0 &&
            errno == ESRCH) {
            unlinkat(dirfd(listing), entry->d_name, 0);
        }
    }
    closedir(listing);
}

void UseNamedSaveTemporaries(bool named) {
    namedOnly = named;
}
