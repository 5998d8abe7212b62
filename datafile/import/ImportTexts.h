#pragma once

#include <string>
#include <vector>

// Japanese texts of the spreadsheet import, as CP932 bytes (converted once, on first use).
// "%s" and "%d" mark where Fill puts its values.
namespace ImportTexts {

// Replaces each "%s" or "%d" of a CP932 pattern, in order, by the next value. Pure.
std::string Fill(const std::string& pattern, const std::vector<std::string>& values);

// Errors: nothing can be imported.
const std::string& UnknownEncoding();   // neither UTF-8 nor CP932
const std::string& EmptyInput();        // no row at all
const std::string& UnclosedQuote();     // "%d": row where a quoted cell opens and never closes
const std::string& ShortHeader();       // a saved data file without its five first lines
const std::string& BadDataVar();        // "%s": the DataVar line as read
const std::string& HeaderCharacter();   // "%d": row, "%s": U+XXXX
const std::string& NoRosterKeyColumn(); // a roster without 受験番号 and 氏名
const std::string& NothingImported();   // every row was left out

// Reasons a row is left out.
const std::string& BlankRow();
const std::string& NoNumberOrName();
const std::string& UnknownValue();      // "%s": column title, "%s": the value
const std::string& MissingCharacter();  // "%s": column title, "%s": U+XXXX
const std::string& ExtraFields();       // "%d": fields holding values beyond the 31st
const std::string& LineBreak();         // "%s": column title (a line break inside a cell)
const std::string& UnclosedMemoQuote(); // a 備考 cell whose memo lines cannot be split
const std::string& HeaderLineBreak();   // "%d": row (a line break inside a header cell)

// Notes.
const std::string& OtherColumnTitles(); // the fifth line is not the fixed title line
const std::string& FilledIn();          // "%s": column title, "%s": the value used

// Summary lines.
const std::string& KindSavedDataFile();
const std::string& KindRoster();
const std::string& EncodingLine(); // "%s": the encoding's name
const std::string& ImportedLine(); // "%d": examinees
const std::string& UsedColumnsLine();
const std::string& IgnoredColumnsLine();
const std::string& LeftOutLine(); // "%d": rows
const std::string& RowLine();     // "%d": row, "%s": reason or note
const std::string& ListSeparator();

} // namespace ImportTexts
