#include "CliDataFile.h"

#include "Cp932.h"

#include <cstdio>

std::optional<DataFileOptions> ParseDataFileOptions(const std::vector<std::string>& arguments,
                                                    bool allowForce) {
    DataFileOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--table" && i + 1 < arguments.size()) {
            options.TablePath = arguments[++i];
        } else if (argument == "--force" && allowForce) {
            options.Force = true;
        } else if (argument.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            options.Paths.push_back(argument);
        }
    }
    return options;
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
