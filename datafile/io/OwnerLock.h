#pragma once

#include "text/Path.h"

#include <cstdint>
#include <optional>
#include <string>

// Who holds a data file, as its lock file names them. User and computer are the system's names
// (UTF-8 on this desktop, passed on as they stand); empty when the lock file does not say.
struct LockHolder {
    std::string User;
    std::string Host;
    int64_t Process = 0;
    int64_t SinceSeconds = 0; // when the lock was taken, seconds since 1970-01-01 UTC
};

// The lock file of the data file `dataFile`: beside the file the path really leads to
// (RealPathOf: links followed, the folder resolved), its name with ".lock" added. Every way to
// the same file meets the same lock.
Path OwnerLockFileOf(const Path& dataFile);

// The owner lock of a data file: a small file beside it, created only where none exists, that
// names the user, the computer (host name and machine id), the process and the time. It tells
// a second window that the file is in use and by whom; it is advisory (a program that knows
// nothing of it, or a clerk who opens the file all the same, still writes) and so never what
// keeps data: the stamp check of every save does that. A lock of a process of this computer
// that has ended (a crash) is taken over without asking; one of another computer cannot be
// tested and is taken as held. Another computer is one of another host name, or of the same
// host name and another machine id (a PC cloned from the same image).
class OwnerLock {
public:
    enum class State {
        Taken,       // this object holds the lock now
        HeldByOther, // another process holds it: see Holder()
        NotPossible, // no lock file can be made there (a folder the user may not write)
    };

    OwnerLock() = default;
    ~OwnerLock();
    OwnerLock(OwnerLock&& other) noexcept;
    OwnerLock& operator=(OwnerLock&& other) noexcept;
    OwnerLock(const OwnerLock&) = delete;
    OwnerLock& operator=(const OwnerLock&) = delete;

    // Tries to take the lock of the data file at `dataFile`, first giving up any lock held.
    State Take(const Path& dataFile);
    // Takes the lock although another holds it (the user chose to open the file all the same):
    // the lock file names this process from now on. Taken, or NotPossible, or HeldByOther when
    // yet another process took it meanwhile.
    State TakeOver(const Path& dataFile);
    // Removes the lock file when it still names this lock; a lock that another took over
    // meanwhile is left to it.
    void Release();

    // The holder found by the last Take or TakeOver that answered HeldByOther.
    const LockHolder& Holder() const { return holder_; }
    // True while this object holds the lock of `dataFile`, however the path reaches the file:
    // another spelling of it, or a symbolic link to it, is the same file.
    bool Holds(const Path& dataFile) const;

private:
    State Create();

    Path dataFile_;    // the data file's real path (RealPathOf)
    Path lockFile_;    // empty while nothing is held
    std::string text_; // what this object wrote into the lock file
    LockHolder holder_;
};
