#pragma once

#include "datafile/import/ImportSource.h"
#include "datafile/import/ImportTypes.h"
#include "text/ByteSource.h"

#include <string>
#include <string_view>
#include <vector>

// Importing a comma-separated file from a spreadsheet into examinee data: either a data file
// that a spreadsheet opened and saved back (header lines quoted and padded, fields requoted), or
// a class roster whose first row holds column titles. Texts of the result are CP932.

// Imports the bytes of a file. Throws MirdaError (CP932 message) when nothing can be made of it:
// an encoding that is neither UTF-8 nor CP932, an empty file, a saved data file whose header is
// short or whose DataVar or 実施日 is not valid, a roster without a 受験番号 or 氏名 column, a
// character that CP932 cannot hold in a header line. Rows that cannot be imported are left out
// and listed, never changed.
ImportResult ImportSpreadsheet(std::string_view bytes, const ImportOptions& options);

// The same over bytes read a piece at a time, twice (once to tell the encoding, once for the
// rows): each examinee line goes to `takeLine` as it is made, so neither the input nor the lines
// are ever held whole here; the result's Content holds the header values alone.
ImportResult ImportSpreadsheet(ByteSource& bytes, const ImportOptions& options,
                               const ExamineeLineSink& takeLine);

// What was recognised and imported, one CP932 line each: kind, encoding, examinees, columns
// used and ignored, rows left out and why, notes. Pure.
std::vector<std::string> ImportSummaryLines(const ImportResult& result);
