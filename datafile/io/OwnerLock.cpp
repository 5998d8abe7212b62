#include "datafile/io/OwnerLock.h"

#include "datafile/io/SameFile.h"
#include "text/FileRead.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <random>
#include <sstream>
#include <unistd.h>

namespace {

constexpr int TakeAttempts = 3;

// A lock file's lines: the holder, and what tells whether its process still runs.
struct LockRecord {
    LockHolder Holder;
    std::string MachineId;    // the computer's machine id; locks from before have none
    std::string BootId;       // the system's boot; a lock of an earlier boot is stale
    std::string ProcessStart; // the process's start, so a reused process number is not taken
};

std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string ThisHost() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

std::string ThisUser() {
    const uid_t uid = geteuid();
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
        return found->pw_name;
    }
    return std::to_string(uid);
}

// The id the system keeps of this computer (systemd's, else D-Bus's): it tells apart computers
// that share a host name, such as PCs cloned from one school image. Empty where unreadable.
std::string ThisMachineId() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = FirstLineOf(file);
        if (!id.empty()) {
            return id;
        }
    }
    return {};
}

std::string ThisBootId() {
    return FirstLineOf("/proc/sys/kernel/random/boot_id");
}

// The start time of process `pid` in clock ticks since boot (field 22 of its stat line), or
// nothing readable.
std::string ProcessStartOf(int64_t pid) {
    const std::string line = FirstLineOf(("/proc/" + std::to_string(pid) + "/stat").c_str());
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return {};
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    return field;
}

// The lines of a lock taken now; the token tells this lock from another that the same process
// took in the same second.
std::string LockTextOfThisProcess() {
    const int64_t pid = getpid();
    std::random_device random;
    return "mirda-lock 1\nuser=" + ThisUser() + "\nhost=" + ThisHost() +
           "\nmachine=" + ThisMachineId() + "\npid=" + std::to_string(pid) +
           "\nsince=" + std::to_string(std::time(nullptr)) + "\nboot=" + ThisBootId() +
           "\nstarted=" + ProcessStartOf(pid) + "\ntoken=" + std::to_string(random()) +
           std::to_string(random()) + "\n";
}

int64_t NumberOf(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

LockRecord ParseLockText(const std::string& text) {
    LockRecord record;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "user") {
            record.Holder.User = value;
        } else if (key == "host") {
            record.Holder.Host = value;
        } else if (key == "pid") {
            record.Holder.Process = NumberOf(value);
        } else if (key == "since") {
            record.Holder.SinceSeconds = NumberOf(value);
        } else if (key == "machine") {
            record.MachineId = value;
        } else if (key == "boot") {
            record.BootId = value;
        } else if (key == "started") {
            record.ProcessStart = value;
        }
    }
    return record;
}

// A lock taken on this computer: it names this host and, where it names a machine id (locks
// written before there was one do not), this computer's.
bool OfThisComputer(const LockRecord& record) {
    return !record.Holder.Host.empty() && record.Holder.Host == ThisHost() &&
           (record.MachineId.empty() || record.MachineId == ThisMachineId());
}

// A lock of this computer whose process has ended: the system booted since, no process has its
// number, or the one that has it started at another time. A lock of another computer, or one
// that does not say, is never stale.
bool IsStale(const LockRecord& record) {
    const LockHolder& holder = record.Holder;
    if (!OfThisComputer(record) || holder.Process <= 0 || holder.Process > INT32_MAX) {
        return false;
    }
    if (!record.BootId.empty() && record.BootId != ThisBootId()) {
        return true;
    }
    if (kill(static_cast<pid_t>(holder.Process), 0) != 0 && errno == ESRCH) {
        return true;
    }
    const std::string started = ProcessStartOf(holder.Process);
    return !record.ProcessStart.empty() && !started.empty() && started != record.ProcessStart;
}

} // namespace

Path OwnerLockFileOf(const Path& dataFile) {
    return Path(RealPathOf(dataFile).Bytes() + ".lock");
}

OwnerLock::~OwnerLock() {
    Release();
}

OwnerLock::OwnerLock(OwnerLock&& other) noexcept
    : dataFile_(std::move(other.dataFile_)), lockFile_(std::move(other.lockFile_)),
      text_(std::move(other.text_)), holder_(std::move(other.holder_)) {
    other.lockFile_ = Path();
}

OwnerLock& OwnerLock::operator=(OwnerLock&& other) noexcept {
    if (this != &other) {
        Release();
        dataFile_ = std::move(other.dataFile_);
        lockFile_ = std::move(other.lockFile_);
        text_ = std::move(other.text_);
        holder_ = std::move(other.holder_);
        other.lockFile_ = Path();
    }
    return *this;
}

OwnerLock::State OwnerLock::Take(const Path& dataFile) {
    Release();
    dataFile_ = RealPathOf(dataFile);
    const Path lockFile(dataFile_.Bytes() + ".lock");
    for (int attempt = 0; attempt < TakeAttempts; ++attempt) {
        lockFile_ = lockFile;
        const State state = Create();
        if (state != State::HeldByOther) {
            return state;
        }
        const std::optional<std::string> text = ReadWholeFile(lockFile);
        if (!text) {
            continue; // released meanwhile
        }
        const LockRecord record = ParseLockText(*text);
        if (!IsStale(record)) {
            holder_ = record.Holder;
            return State::HeldByOther;
        }
        unlink(lockFile.CStr());
    }
    return State::HeldByOther;
}

OwnerLock::State OwnerLock::TakeOver(const Path& dataFile) {
    Release();
    unlink(OwnerLockFileOf(dataFile).CStr());
    return Take(dataFile);
}

// Creates the lock file with this process's lines; it is never there half: the lines are few
// and go in one write.
OwnerLock::State OwnerLock::Create() {
    text_ = LockTextOfThisProcess();
    const int fd = open(lockFile_.CStr(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const bool exists = errno == EEXIST;
        lockFile_ = Path();
        return exists ? State::HeldByOther : State::NotPossible;
    }
    const bool written =
        write(fd, text_.data(), text_.size()) == static_cast<ssize_t>(text_.size());
    close(fd);
    if (!written) {
        unlink(lockFile_.CStr());
        lockFile_ = Path();
        return State::NotPossible;
    }
    return State::Taken;
}

void OwnerLock::Release() {
    if (lockFile_.Empty()) {
        return;
    }
    if (ReadWholeFile(lockFile_) == text_) {
        unlink(lockFile_.CStr());
    }
    lockFile_ = Path();
}

bool OwnerLock::Holds(const Path& dataFile) const {
    return !lockFile_.Empty() && dataFile_ == RealPathOf(dataFile);
}
