#include "shell/about/GetVer.h"

#include "shell/about/VersionInfo.h"
#include "text/Cp932.h"

#include <cstdio>

namespace {

// The string values read, in the order of TGetVer's texts_.
const char* const StringNames[] = {"CompanyName",  "FileDescription", "FileVersion",
                                   "InternalName", "LegalCopyright",  "OriginalFilename",
                                   "ProductName",  "ProductVersion"};

const char MissingString[] = "UnKnown";

// "\StringFileInfo\041103a4\" for language 0x0411 and code page 0x03A4.
std::string StringTablePath(std::uint32_t translation) {
    char path[40];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%4.4x%4.4x\\", translation & 0xFFFFu,
                  translation >> 16);
    return path;
}

} // namespace

void TGetVer::SetFileName(const Path& fileName) {
    if (fileName == fileName_) {
        return;
    }
    fileName_ = fileName;
    ReadVersionInfo();
}

void TGetVer::ReadVersionInfo() {
    if (fileName_.Empty()) {
        return;
    }
    const VersionInfo info = VersionInfo::ReadFile(fileName_);
    if (info.Size() == 0) {
        return;
    }
    if (const auto root = info.QueryRoot()) {
        fixed_ = *root;
    }
    if (info.QueryTranslations().empty()) {
        return;
    }
    const std::string tablePath = StringTablePath(info.QueryTranslations().front());
    for (std::size_t index = 0; index < texts_.size(); ++index) {
        const auto value = info.QueryString(tablePath + StringNames[index]);
        texts_[index] = value ? Cp932::FromUtf8(*value) : MissingString;
    }
}
