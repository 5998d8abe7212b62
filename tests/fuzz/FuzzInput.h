#pragma once

#include "text/Path.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

// What every fuzz target needs: the input as text, a finding that stops the run, and a file
// in memory for the readers that take a path.

inline std::string_view InputText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with a finding when `holds` is false.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "finding: %s\n", what);
        std::abort();
    }
}

// Splits the input at NUL bytes into a list of texts (texts of the core never hold NUL).
inline std::vector<std::string> TextsSeparatedByNul(std::string_view text) {
    std::vector<std::string> texts;
    if (text.empty()) {
        return texts;
    }
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == '\0') {
            texts.emplace_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    return texts;
}

// A regular file in memory holding the bytes; its path is "/proc/self/fd/N".
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes) : fd_(memfd_create("fuzz-input", MFD_CLOEXEC)) {
        Require(fd_ >= 0, "memfd_create");
        Require(write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
                "write to memfd");
    }
    ~MemoryFile() { close(fd_); }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    ::Path Path() const { return ::Path("/proc/self/fd/" + std::to_string(fd_)); }

private:
    int fd_;
};
