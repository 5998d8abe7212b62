#pragma once

#include "datafile/settings/DataFolders.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPrinter;

// Report pages of a whole testing occasion, in one print job: every examinee line of a working
// file, in file order, scored on a sheet of its own (the window's sheet is never touched) with
// the table that the examinee's 換算表 chooses from `tableFolders`, as `mirda-cli report` scores
// them, each page composed on the printer's printable area. Before each examinee `goOn(done)`
// is asked with the number of pages done so far; when it answers false the job is aborted (a
// PDF file being printed is then left as it was: see PdfPrintFile).
// Returns the number of pages of the finished job, or nothing when it was aborted. Throws
// MirdaError, after aborting the job, when a table cannot be loaded or the printer refuses the
// job or a page.
std::optional<int> PrintClassReports(QPrinter& printer, float pixelsPerMm,
                                     const std::vector<std::string>& examineeLines,
                                     const DataSearch& tableFolders,
                                     const std::function<bool(int)>& goOn);
