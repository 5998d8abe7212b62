#pragma once

#include "datafile/format/ExamineeFileText.h"
#include "datafile/sheets/FormulaGuard.h"
#include "datafile/sheets/SheetTable.h"
#include "text/LineSpan.h"

#include <string>
#include <vector>

class ExamineeScorer;

// The aptitude-score export: the header "番号,氏名,Ｇ,…,Ｍ", then for each examinee line in
// order its number (field 0), its name (field 5) and its nine aptitude scores G to M. Every
// examinee is scored by `scorer` in file order, as the whole-class print scores it: with each
// examinee's own table, or with the one table the scorer was given.

// The export as CSV lines (CP932). The number and the name are written as AppendCsvText
// writes them with `cells`: guarded against formulas, and quoted when they hold a comma, a
// double quote, a CR or a LF, so the columns stay in place. Throws the scorer's MirdaError.
std::vector<std::string> BuildExportLines(LineSpan examineeLines, ExamineeScorer& scorer,
                                          TextCells cells = TextCells::Guarded);

// Writes export lines to `path` atomically, CR LF after every line. Throws MirdaError
// "ファイル %s を作成できません" or "ストリームへの書き込みエラー"; the previous file is then
// unchanged.
void WriteExportFile(const Path& path, const std::vector<std::string>& lines);

// Writes the export of the examinee lines of `file`, the same bytes as the two functions above
// give, to `path` atomically, examinee by examinee: neither the lines nor the export are held.
void WriteExportFile(const Path& path, const ExamineeFileText& file, ExamineeScorer& scorer,
                     TextCells cells = TextCells::Guarded);

// The export as a sheet for a workbook: the number and the name text cells as they stand, the
// scores number cells, the header row a title row that stays in view.
SheetTable BuildExportSheet(LineSpan examineeLines, ExamineeScorer& scorer);
SheetTable BuildExportSheet(const ExamineeFileText& file, ExamineeScorer& scorer);
