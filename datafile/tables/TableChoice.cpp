/*
 * Turns an age text into a table item, the item into a file name and that name into a path.
 */
#include "datafile/tables/TableChoice.h"

#include "scoring/TableLoader.h"
#include "text/IntegerText.h"

namespace {

constexpr int OldestJuniorHighAge = 14;

} // namespace

int TableItemForAge(std::string_view ageText) {
    // Text that gives no number reads as 0, outside 1 to 14, so it takes the high school table
    // just as "15" does.
    const int32_t age = ReadIntegerOr(ageText, 0);
    return age >= 1 && age <= OldestJuniorHighAge ? JuniorHighTableItem : HighSchoolTableItem;
}

DataSearch TableFolders() {
    return DataFolders();
}

const char* TableFileOf(int item) {
    return item == JuniorHighTableItem ? "MirdaC.dat" : "MirdaA.dat";
}

Path TablePathOf(int item, const DataSearch& folders) {
    return folders.Find(TableFileOf(item));
}

bool LoadStartingTable(ConversionTable& table, const DataSearch& folders) {
    // Asking first keeps an absent file away from the loader, so the table is left untouched.
    if (!folders.Holds(TableFileOf(HighSchoolTableItem))) {
        return false;
    }
    LoadConversionTable(table, TablePathOf(HighSchoolTableItem, folders));
    return true;
}
