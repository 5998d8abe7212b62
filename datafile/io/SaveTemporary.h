#pragma once

#include "text/Path.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

// The temporary file a save writes before it takes the target's place, in the target's folder.
// It is created with owner-only rights. Where the file system allows, it has no name until it
// is published, so a save that dies part way leaves nothing behind; otherwise it is named
// ".mirda-save-HOST-PID-N" (HOST this computer's name, so that computers sharing a folder over
// the network tell their temporaries apart), and SweepStaleTemporaries removes those of this
// computer's processes that are gone.
class SaveTemporary {
public:
    // Creates the file in `folder` ("" for the current folder, else ending with "/"). Returns
    // false with errno set when the folder does not let us.
    bool Create(const Path& folder);
    ~SaveTemporary();
    SaveTemporary() = default;
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;

    int Descriptor() const { return fd_; }

    // Renames the file over `target` and closes it. Returns false with errno set on failure;
    // the file is then removed.
    bool Publish(const Path& target);

private:
    bool LinkAnonymous();
    void Discard();

    std::string folder_;
    std::string name_; // empty while the file has no name
    int fd_ = -1;
};

// Removes the ".mirda-save-HOST-PID-N" files in `folder` that this computer's processes left
// and that no longer run. Those of other hosts, and older names without a host, stay.
void SweepStaleTemporaries(const Path& folder);

// This computer's name as temporary names carry it: the host name, with any byte other than a
// letter, a digit, "-" or "." as "_" ("localhost" when it has none).
std::string ThisHostForTemporaries();

// Whose a temporary's name says it is: the host and the process id, or nothing for a name that
// is not ".mirda-save-HOST-PID-N".
struct TemporaryOwner {
    std::string Host;
    pid_t Pid = 0;
};
std::optional<TemporaryOwner> OwnerOfTemporary(std::string_view name);

// For tests: create named temporary files even where anonymous ones are possible.
void UseNamedSaveTemporaries(bool named);
