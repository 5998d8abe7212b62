#pragma once

#include "text/Path.h"

#include <array>
#include <cstdint>
#include <string>

// TGetVer: reads the version block of a file (VersionInfo) into read-only properties.
// Writing FileName reads the block; a file without one leaves every property as it was.
// The eight texts are CP932 bytes.
class TGetVer {
public:
    const Path& FileName() const { return fileName_; }
    // Stores the name and reads its block, unless it equals the current name exactly.
    void SetFileName(const Path& fileName);

    std::uint32_t Signature() const { return fixed_[0]; }
    std::uint32_t StrucVersion() const { return fixed_[1]; }
    std::uint32_t FileVersionMS() const { return fixed_[2]; }
    std::uint32_t FileVersionLS() const { return fixed_[3]; }
    std::uint32_t ProductVersionMS() const { return fixed_[4]; }
    std::uint32_t ProductVersionLS() const { return fixed_[5]; }
    std::uint32_t FileFlagsMask() const { return fixed_[6]; }
    std::uint32_t FileFlags() const { return fixed_[7]; }
    std::uint32_t FileOS() const { return fixed_[8]; }
    std::uint32_t FileType() const { return fixed_[9]; }
    std::uint32_t FileSubtype() const { return fixed_[10]; }
    std::uint32_t FileDateMS() const { return fixed_[11]; }
    std::uint32_t FileDateLS() const { return fixed_[12]; }

    const std::string& CompanyName() const { return texts_[0]; }
    const std::string& FileDescription() const { return texts_[1]; }
    const std::string& FileVersion() const { return texts_[2]; }
    const std::string& InternalName() const { return texts_[3]; }
    const std::string& LegalCopyright() const { return texts_[4]; }
    const std::string& OriginalFilename() const { return texts_[5]; }
    const std::string& ProductName() const { return texts_[6]; }
    const std::string& ProductVersion() const { return texts_[7]; }

    std::int32_t ModuleMajer() const { return static_cast<std::int32_t>(FileVersionMS() >> 16); }
    std::int32_t ModuleMiner() const { return static_cast<std::int32_t>(FileVersionMS() & 0xFFFF); }
    std::int32_t ModuleReleace() const { return static_cast<std::int32_t>(FileVersionLS() >> 16); }
    std::int32_t ModuleBuild() const { return static_cast<std::int32_t>(FileVersionLS() & 0xFFFF); }

private:
    void ReadVersionInfo();

    Path fileName_;
    std::array<std::uint32_t, 13> fixed_{};
    std::array<std::string, 8> texts_;
};
