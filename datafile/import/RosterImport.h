#pragma once

#include "datafile/import/ImportSource.h"
#include "datafile/import/ImportTypes.h"

// Imports a class roster: its first row holds column titles (受験番号 or 氏名 among them), each
// further row is one examinee without raw scores. The header values come from `options`. Rows
// that cannot be imported are left out and listed. Throws MirdaError when the file has no
// 受験番号 and no 氏名 column.
ImportResult ImportRoster(ImportSource& source, const ImportOptions& options);
