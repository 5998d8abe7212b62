#pragma once

#include "text/Path.h"

#include <string>

// The temporary file a save writes before it takes the target's place, in the target's folder.
// It is created with owner-only rights. Where the file system allows, it has no name until it
// is published, so a save that dies part way leaves nothing behind; otherwise it is named
// ".mirda-save-PID-N", and SweepStaleTemporaries removes those of processes that are gone.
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

// Removes the ".mirda-save-PID-N" files in `folder` whose process no longer runs.
void SweepStaleTemporaries(const Path& folder);

// For tests: create named temporary files even where anonymous ones are possible.
void UseNamedSaveTemporaries(bool named);
