#pragma once

#include "scoring/ConversionTable.h"
#include "text/Path.h"

#include <string>
#include <string_view>

// Reads the conversion table file at `path` into `table`, overwriting only
// the cells and groups the file names. Throws MirdaError "ファイル %s は開けません" when the file
// cannot be opened (nothing changed), or the errors of ApplyConversionTableText.
void LoadConversionTable(ConversionTable& table, const Path& path);

// True when the text is a sample table's: its first line begins with "見本データ" (the sample
// tables say there that their values are made up). Pure.
bool IsSampleTableText(std::string_view text);

// The text of the conversion table file at `path`, read whole. Throws MirdaError
// "ファイル %s は開けません" when it cannot be read.
std::string ReadConversionTableText(const Path& path);

// Applies the text of a table file to `table`, line by line; Listed then marks the cells this
// text wrote, and no others, and Sample tells whether IsSampleTableText holds. Throws MirdaError
// "'%s' は整数ではありません" or "リストのインデックスが範囲を超えています (%d)" at the failing
// line; the lines before it, and the part of that line read before the failure, stay applied.
void ApplyConversionTableText(ConversionTable& table, std::string_view text);
