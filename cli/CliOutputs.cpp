#include "cli/CliOutputs.h"

#include "cli/CliCommand.h"
#include "datafile/io/SameFile.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

// Something lies at the path: a file, or a link, also one that leads nowhere.
bool Exists(const Path& path) {
    struct stat info {};
    return lstat(path.CStr(), &info) == 0;
}

int Refuse(const char* format, const Path& path) {
    std::fprintf(stderr, format, PathAsUtf8(path).c_str());
    return CliExit::Problems;
}

} // namespace

std::optional<int> RefuseOutputs(const std::vector<Path>& inputs, const std::vector<Path>& outputs,
                                 bool force) {
    for (size_t k = 0; k < outputs.size(); ++k) {
        const Path& output = outputs[k];
        for (const Path& input : inputs) {
            if (IsSameFile(output, input)) {
                return Refuse(
                    "%s は読み込むファイルです。書き出しには別のファイルを指定してください\n",
                    output);
            }
        }
        for (size_t other = 0; other < k; ++other) {
            if (IsSameFile(output, outputs[other])) {
                return Refuse(
                    "%s に二つの出力を書くことはできません。別々のファイルを指定してください\n",
                    output);
            }
        }
    }
    if (!force) {
        for (const Path& output : outputs) {
            if (Exists(output)) {
                return Refuse("%s は既にあります。上書きするには --force を付けてください\n",
                              output);
            }
        }
    }
    return std::nullopt;
}
