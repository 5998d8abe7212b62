#pragma once

#include "datafile/sheets/SheetTable.h"
#include "text/Path.h"

#include <vector>

// Writes the sheets as one workbook (.xlsx) to `path`, atomically as WriteFileAtomically
// writes (the previous file stays whole when anything fails). Texts are text cells, whatever
// they hold (a number with leading zeros keeps them, a text that begins with "=" is no
// formula); numbers are number cells; dates are date cells shown "yyyy/mm/dd". Title rows are
// bold, the frozen rows stay in view, and every column is wide enough for its longest text.
// Sheet names are made fit for a workbook (at most 31 characters, none of []:*?/\, unique).
// Throws FileWriteError "ファイル %s を作成できません" or "ストリームへの書き込みエラー".
void WriteXlsxWorkbook(const Path& path, const std::vector<SheetTable>& sheets);

// The width of a column, in the workbook's character units, that shows texts up to
// `widestBytes` CP932 bytes (a full-width character is two bytes and about two units wide)
// with some room, between a narrow minimum and a cap. Pure.
double XlsxColumnWidth(size_t widestBytes);
