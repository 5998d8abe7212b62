// mirda-cli export DATA.csv OUT.csv [--table FILE] [--force]: the aptitude-score export of a
// data file, byte for byte as the window writes it with that table loaded.
#include "cli/CliCommand.h"
#include "cli/CliDataFile.h"
#include "datafile/class/AptitudeExport.h"
#include "datafile/tables/TableChoice.h"
#include "scoring/TableLoader.h"

#include <cstdio>
#include <memory>

namespace {

int RunExport(const std::vector<std::string>& arguments);

const CliCommand ExportCommand{
    "export", "export DATA.csv OUT.csv [--table FILE] [--force]", RunExport,
    "データファイルの受検者全員の適性能得点を、画面のｴｷｽﾎﾟｰﾄと同じカンマ区切りファイルに書きます。"
    "\n"
    "--table FILE  この換算表を使います（省くとプログラムが読み込む MirdaA.dat）\n"
    "--force       OUT.csv があれば上書きします"};

int RunExport(const std::vector<std::string>& arguments) {
    const auto options = ParseDataFileOptions(arguments, true);
    if (!options || options->Paths.size() != 2) {
        return PrintUsage(ExportCommand);
    }
    const Path& target = options->Paths[1];
    const auto file = ReadDataFileTextOrReport(options->Paths[0]);
    if (!file) {
        return CliExit::Failed;
    }
    auto table = std::make_unique<ConversionTable>();
    LoadConversionTable(*table, options->TablePath.value_or(TablePathOf(HighSchoolTableItem)));
    if (PathExists(target) && !options->Force) {
        std::fprintf(stderr, "%s は既にあります。上書きするには --force を付けてください\n",
                     PathAsUtf8(target).c_str());
        return CliExit::Problems;
    }
    WriteExportFile(target, *file, *table);
    return CliExit::Ok;
}

} // namespace

const CliCommand& CliExportCommand() {
    return ExportCommand;
}
