#pragma once

#include "datafile/import/ImportSource.h"
#include "datafile/import/ImportTypes.h"

// Imports a data file that a spreadsheet opened and saved back: header lines unquoted and
// unpadded, examinee rows rewritten as 31 fields; the header values of `options` replace the
// file's own. Throws MirdaError when the header is short or its DataVar or 実施日 is not valid.
ImportResult ImportSavedDataFile(ImportSource& source, const ImportOptions& options);
