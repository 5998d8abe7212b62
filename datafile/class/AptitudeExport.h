#pragma once

#include "datafile/format/ExamineeFileText.h"
#include "scoring/ConversionTable.h"

#include <string>
#include <vector>

// A text as one CSV column: unchanged, or enclosed in double quotes with inner quotes doubled
// when it holds a comma, a double quote, a CR or a LF, so the columns stay in place. Pure.
std::string ExportColumn(const std::string& text);

// The lines of the aptitude-score export: the header "番号,氏名,Ｇ,…,Ｍ", then for each examinee
// line in order its number (field 0), its name (field 5) and its nine aptitude scores G to M,
// converted through `table` whatever the line's own 換算表 says. The number and the name are
// written unchanged, unless they hold a comma, a double quote, a CR or a LF: then they are
// enclosed in double quotes with inner quotes doubled, so the columns stay in place. Pure.
std::vector<std::string> BuildExportLines(const std::vector<std::string>& examineeLines,
                                          const ConversionTable& table);

// Writes export lines to `path` atomically, CR LF after every line. Throws MirdaError
// "ファイル %s を作成できません" or "ストリームへの書き込みエラー"; the previous file is then
// unchanged.
void WriteExportFile(const Path& path, const std::vector<std::string>& lines);

// Writes the export of the examinee lines of `file`, the same bytes as the two functions above
// give, to `path` atomically, examinee by examinee: neither the lines nor the export are held.
void WriteExportFile(const Path& path, const ExamineeFileText& file, const ConversionTable& table);
