#pragma once

#include <array>
#include <cstdint>
#include <string>

// TGetVer: reads the version block of a file (VersionInfo) into read-only properties.
// Writing FileName reads the block; a file without one leaves every property as it was.
// The eight texts are CP932 bytes; FileName is a file-system path.
class TGetVer {
public:
    const std::string& FileName() const { return FFileName; }
    // Stores the name and reads its block, unless it equals the current name exactly.
    void SetFileName(const std::string& fileName);

    std::uint32_t Signature() const { return Fixed[0]; }
    std::uint32_t StrucVersion() const { return Fixed[1]; }
    std::uint32_t FileVersionMS() const { return Fixed[2]; }
    std::uint32_t FileVersionLS() const { return Fixed[3]; }
    std::uint32_t ProductVersionMS() const { return Fixed[4]; }
    std::uint32_t ProductVersionLS() const { return Fixed[5]; }
    std::uint32_t FileFlagsMask() const { return Fixed[6]; }
    std::uint32_t FileFlags() const { return Fixed[7]; }
    std::uint32_t FileOS() const { return Fixed[8]; }
    std::uint32_t FileType() const { return Fixed[9]; }
    std::uint32_t FileSubtype() const { return Fixed[10]; }
    std::uint32_t FileDateMS() const { return Fixed[11]; }
    std::uint32_t FileDateLS() const { return Fixed[12]; }

    const std::string& CompanyName() const { return Texts[0]; }
    const std::string& FileDescription() const { return Texts[1]; }
    const std::string& FileVersion() const { return Texts[2]; }
    const std::string& InternalName() const { return Texts[3]; }
    const std::string& LegalCopyright() const { return Texts[4]; }
    const std::string& OriginalFilename() const { return Texts[5]; }
    const std::string& ProductName() const { return Texts[6]; }
    const std::string& ProductVersion() const { return Texts[7]; }

    std::int32_t ModuleMajer() const { return static_cast<std::int32_t>(FileVersionMS() >> 16); }
    std::int32_t ModuleMiner() const { return static_cast<std::int32_t>(FileVersionMS() & 0xFFFF); }
    std::int32_t ModuleReleace() const { return static_cast<std::int32_t>(FileVersionLS() >> 16); }
    std::int32_t ModuleBuild() const { return static_cast<std::int32_t>(FileVersionLS() & 0xFFFF); }

private:
    void ReadVersionInfo();

    std::string FFileName;
    std::array<std::uint32_t, 13> Fixed{};
    std::array<std::string, 8> Texts;
};
