#pragma once

#include <string>
#include <string_view>

// A file-system path: the bytes of a name as the system takes them. On this desktop they are
// UTF-8, but a name given on a command line may be any bytes (a CP932 name from an old share,
// say), and they are passed on unchanged. A path is never a text of the program (CP932): it
// becomes one only in a message (PathForMessage) and a QString only at the Qt boundary, so the
// compiler keeps the two apart.
class Path {
public:
    Path() = default;
    explicit Path(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit Path(const char* bytes) : bytes_(bytes) {}

    const std::string& Bytes() const { return bytes_; }
    // For the system's calls: the bytes, ended by NUL.
    const char* CStr() const { return bytes_.c_str(); }
    bool Empty() const { return bytes_.empty(); }

    // The folder part, up to and including the last "/", or the empty path.
    Path Folder() const;
    // The part after the last "/".
    std::string_view FileName() const;
    // The name `name` in this folder (which ends with "/", or is empty for the current folder).
    Path Child(std::string_view name) const;

    bool operator==(const Path& other) const { return bytes_ == other.bytes_; }
    bool operator!=(const Path& other) const { return bytes_ != other.bytes_; }

private:
    std::string bytes_;
};

// The path as it stands in a message of the program (CP932): PathAsUtf8 converted, a character
// that CP932 cannot hold becoming "?".
std::string PathForMessage(const Path& path);

// The path as UTF-8 for a terminal, a window or a UTF-8 file, name by name: a UTF-8 name as it
// is, any other read as CP932 (a byte that is not CP932 becomes U+FFFD).
std::string PathAsUtf8(const Path& path);

// The folder of the running program's own file, with its trailing "/". The conversion tables,
// the settings file and the help file lie there.
Path ProgramFolder();
