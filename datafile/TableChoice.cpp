#include "TableChoice.h"

#include "ProgramFolder.h"
#include "TableLoader.h"

#include <sys/stat.h>

std::string TableFolder() {
    return ProgramFolder();
}

const char* TableFileOf(int item) {
    return item == JuniorHighTableItem ? "MirdaC.dat" : "MirdaA.dat";
}

std::string TablePathOf(int item, const std::string& folder) {
    return folder + TableFileOf(item);
}

bool LoadStartingTable(ConversionTable& table, const std::string& folder) {
    const std::string path = TablePathOf(HighSchoolTableItem, folder);
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return false;
    }
    LoadConversionTable(table, path);
    return true;
}
