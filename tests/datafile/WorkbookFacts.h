#pragma once

#include "text/Path.h"

#include <map>
#include <string>
#include <vector>

// A workbook (.xlsx) as its XML parts hold it, read without a spreadsheet program: Python's
// zipfile and ElementTree open it (the build has Python for its checks).

// One cell: its type as the sheet writes it ("s" a shared text, "n" a number, ...), its value
// (the text itself for a text, UTF-8), whether its font is bold and its number format ("@",
// "yyyy/mm/dd", "General" ...), and whether it holds a formula.
struct WorkbookCell {
    std::string Type;
    std::string Value;
    bool Bold = false;
    std::string NumberFormat;
    bool Formula = false;
};

struct WorkbookSheet {
    std::string Name;                          // UTF-8
    std::map<std::string, WorkbookCell> Cells; // by reference: "A1", "B2" ...
    std::map<int, double> ColumnWidths;        // by column, 1 for A, in character units
    int FrozenRows = 0;                        // rows above a frozen pane

    // The cell at `reference`; an empty cell (no type) where the sheet has none.
    const WorkbookCell& At(const std::string& reference) const;
};

struct WorkbookFacts {
    bool Read = false; // false when the file is no workbook Python could read
    std::string Error; // what Python said then
    std::vector<WorkbookSheet> Sheets;

    // The sheet named `name`, or nullptr.
    const WorkbookSheet* Sheet(const std::string& name) const;
};

WorkbookFacts ReadWorkbookFacts(const Path& book);
