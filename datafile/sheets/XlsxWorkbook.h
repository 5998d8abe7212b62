#pragma once

#include "datafile/sheets/SheetTable.h"
#include "text/Path.h"

#include <vector>

// Writes the sheets as one workbook (.xlsx) to `path`, atomically as WriteFileAtomically
// writes (the previous file stays whole when anything fails). Texts are text cells, whatever
// they hold (a number with leading zeros keeps them, a text that begins with "=" is no
// formula); numbers are number cells; dates are date cells shown "yyyy/mm/dd", except a date
// before 1900, which a workbook cannot hold (the data file's zero date, 1899/12/30), written
// as the text the CSV shows. Title rows are bold, the frozen rows stay in view, and every
// column is wide enough for its longest text. Sheet names are made fit for a workbook (at most
// 31 characters, none of []:*?/\, no apostrophe first or last, not "History", unique with
// capitals and small letters alike). Throws FileWriteError "ストリームへの書き込みエラー" with
// the cause (the library's own text for what it refused), or "ファイル %s を作成できません".
void WriteXlsxWorkbook(const Path& path, const std::vector<SheetTable>& sheets);

// The width of a column, in the workbook's character units, that shows texts up to
// `widestBytes` CP932 bytes (a full-width character is two bytes and about two units wide)
// with some room, between a narrow minimum and a cap. Pure.
double XlsxColumnWidth(size_t widestBytes);
