#include "TableChoice.h"

#include "TableLoader.h"

DataSearch TableFolders() {
    return DataFolders();
}

const char* TableFileOf(int item) {
    return item == JuniorHighTableItem ? "MirdaC.dat" : "MirdaA.dat";
}

std::string TablePathOf(int item, const DataSearch& folders) {
    return folders.Find(TableFileOf(item));
}

bool LoadStartingTable(ConversionTable& table, const DataSearch& folders) {
    if (!folders.Holds(TableFileOf(HighSchoolTableItem))) {
        return false;
    }
    LoadConversionTable(table, TablePathOf(HighSchoolTableItem, folders));
    return true;
}
