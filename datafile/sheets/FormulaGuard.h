#pragma once

#include <string>
#include <string_view>

// Texts that a spreadsheet would take for a formula when it opens a CSV file: those that begin
// with "=", "+", "-", "@", a tab, a CR or a LF, or with their full-width forms "＝", "＋", "－",
// "＠". An export made for spreadsheets writes such a text with a leading "'"; the data file is
// never guarded. Texts are CP932.

// How the text cells of an export are written.
enum class TextCells {
    Guarded, // a text that begins like a formula gets a leading "'"
    Raw,     // every text as it stands
};

// True when the text needs the guard: it begins like a formula, or with one or more "'" and
// then like a formula (so that a guard can always be told from a text of that shape). Pure.
bool NeedsFormulaGuard(std::string_view cp932);

// The text as an export writes it: with a leading "'" when `cells` is Guarded and the text needs
// the guard, else unchanged. Pure.
std::string GuardedText(std::string_view cp932, TextCells cells = TextCells::Guarded);

// The text without the "'" that GuardedText added, so that WithoutFormulaGuard(GuardedText(t))
// is t for every text; a text that no guard made is returned unchanged. Pure.
std::string_view WithoutFormulaGuard(std::string_view cp932);
