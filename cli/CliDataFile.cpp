#include "cli/CliDataFile.h"

#include "cli/CliArguments.h"
#include "datafile/tables/TableChoice.h"
#include "text/Cp932.h"

#include <cstdio>

std::optional<DataFileOptions> ParseDataFileOptions(const std::vector<std::string>& arguments,
                                                    bool allowForce) {
    const auto parsed = ParseCliArguments(arguments, {"table"},
                                          allowForce ? std::vector<std::string>{"force"}
                                                     : std::vector<std::string>{});
    if (!parsed) {
        return std::nullopt;
    }
    DataFileOptions options;
    for (const std::string& positional : parsed->Positional) {
        options.Paths.emplace_back(positional);
    }
    if (const std::optional<std::string> table = parsed->Last("table")) {
        options.TablePath = Path(*table);
    }
    options.Force = parsed->Switches.count("force") != 0;
    return options;
}

std::vector<Path> FilesRead(std::vector<Path> dataFiles, const DataFileOptions& options) {
    if (options.TablePath) {
        dataFiles.push_back(*options.TablePath);
        return dataFiles;
    }
    for (const int item : {JuniorHighTableItem, HighSchoolTableItem}) {
        dataFiles.push_back(TablePathOf(item));
    }
    return dataFiles;
}

void PrintCp932Error(const std::string& cp932Message) {
    std::fprintf(stderr, "%s\n", Cp932::ToUtf8(cp932Message).c_str());
}

namespace {

// The rejection's message, and after it the damaged line when there is one.
void PrintRejection(const FileRejection& rejection) {
    PrintCp932Error(rejection.Detail.empty() ? rejection.Message
                                             : rejection.Message + ": " + rejection.Detail);
}

} // namespace

std::optional<ExamineeFileContent> ReadDataFileOrReport(const Path& path) {
    ExamineeFileReading reading = ReadExamineeFile(path);
    if (reading.Rejection) {
        PrintRejection(*reading.Rejection);
        return std::nullopt;
    }
    return std::move(reading.Content);
}

std::optional<ExamineeFileText> ReadDataFileTextOrReport(const Path& path) {
    ExamineeFileText file = ExamineeFileText::Read(path);
    if (file.Rejection()) {
        PrintRejection(*file.Rejection());
        return std::nullopt;
    }
    return file;
}
