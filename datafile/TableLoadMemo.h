#pragma once

#include "ConversionTable.h"

#include <string>
#include <vector>

// Remembers the loads of table files over tables, for a run that switches back and forth
// between two files many times (a data file that mixes both 換算表). A load's result depends
// only on the table before it and the file, so a load of the same file over an equal table is
// answered from memory without reading the file again; the files must not change meanwhile.
class TableLoadMemo {
public:
    // Loads the table file at `path` over `table`, as LoadConversionTable does, and throws as it
    // does (a load that failed is not remembered).
    void LoadOver(ConversionTable& table, const std::string& path);

private:
    struct Load {
        std::string Path;
        ConversionTable Before;
        ConversionTable After;
    };
    std::vector<Load> loads_;
};
