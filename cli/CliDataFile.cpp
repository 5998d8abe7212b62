#include "cli/CliDataFile.h"

#include "cli/CliArguments.h"
#include "text/Cp932.h"

#include <cstdio>
#include <sys/stat.h>

std::optional<DataFileOptions> ParseDataFileOptions(const std::vector<std::string>& arguments,
                                                    bool allowForce) {
    const auto parsed = ParseCliArguments(arguments, {"table"},
                                          allowForce ? std::vector<std::string>{"force"}
                                                     : std::vector<std::string>{});
    if (!parsed) {
        return std::nullopt;
    }
    DataFileOptions options;
    options.Paths = parsed->Positional;
    options.TablePath = parsed->Last("table");
    options.Force = parsed->Switches.count("force") != 0;
    return options;
}

bool PathExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

void PrintCp932Error(const std::string& cp932Message) {
    std::fprintf(stderr, "%s\n", Cp932::ToUtf8(cp932Message).c_str());
}

std::optional<ExamineeFileContent> ReadDataFileOrReport(const std::string& path) {
    ExamineeFileReading reading = ReadExamineeFile(path);
    if (reading.Rejection) {
        PrintCp932Error(reading.Rejection->Message);
        return std::nullopt;
    }
    return std::move(reading.Content);
}

std::optional<ExamineeFileText> ReadDataFileTextOrReport(const std::string& path) {
    ExamineeFileText file = ExamineeFileText::Read(path);
    if (file.Rejection()) {
        PrintCp932Error(file.Rejection()->Message);
        return std::nullopt;
    }
    return file;
}
