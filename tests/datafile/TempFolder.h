#pragma once

#include <string>

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of `name` inside the folder.
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Folder() const { return path_; }

    // Number of entries in the folder, or in any `folder`.
    int EntryCount() const { return CountEntries(path_); }
    static int CountEntries(const std::string& folder);

private:
    std::string path_;
};

// Writes bytes to a file as they stand (for fixtures); reads a file's bytes back.
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);

// Sets an environment variable for the scope (children started meanwhile inherit it); the
// previous value, or its absence, returns at the end.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    bool wasSet_;
    std::string previous_;
};

// Limits the size of files this process writes, so that a write fails part way as on a full
// disk (the signal the kernel sends then is ignored); the previous limit returns at the end.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(unsigned long bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    unsigned long previousSoft_;
    void (*previousHandler_)(int);
};
