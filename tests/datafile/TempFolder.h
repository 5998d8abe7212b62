#pragma once

#include "text/Path.h"

#include <ostream>
#include <string>

// Test failures show a path as its bytes.
inline void PrintTo(const Path& path, std::ostream* out) {
    *out << path.Bytes();
}

// Expected messages name a path as its bytes: "ファイル " + path + " は開けません".
inline std::string operator+(const std::string& text, const Path& path) {
    return text + path.Bytes();
}
inline std::string operator+(const char* text, const Path& path) {
    return text + path.Bytes();
}
inline std::string operator+(const Path& path, const std::string& text) {
    return path.Bytes() + text;
}
inline std::string operator+(const Path& path, const char* text) {
    return path.Bytes() + text;
}

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of `name` inside the folder.
    ::Path Path(const std::string& name) const { return ::Path(path_ + "/" + name); }
    // The folder itself, without a trailing "/".
    ::Path Folder() const { return ::Path(path_); }
    // The folder with its trailing "/", as the program's folder lists hold folders.
    ::Path FolderWithSlash() const { return ::Path(path_ + "/"); }

    // Number of entries in the folder, or in any `folder`.
    int EntryCount() const { return CountEntries(::Path(path_)); }
    static int CountEntries(const ::Path& folder);

private:
    std::string path_;
};

// Writes bytes to a file as they stand (for fixtures); reads a file's bytes back.
void WriteBytes(const Path& path, const std::string& bytes);
std::string ReadBytes(const Path& path);

// Sets an environment variable for the scope (children started meanwhile inherit it); the
// previous value, or its absence, returns at the end.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ScopedEnvironment(const char* name, const Path& value)
        : ScopedEnvironment(name, value.Bytes()) {}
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
