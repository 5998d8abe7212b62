#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits one line of CP932 text into its comma-separated fields: blanks and control characters
// (codes 1 to 32) around fields are skipped, a field may be quoted with doubled inner quotes, a
// blank separates fields like a comma, a trailing comma adds one empty field, and double-byte
// characters are stepped over whole (a lead byte before a byte that cannot stand second, such as
// a comma or a quote, is a character of its own). A NUL byte ends the text. Returns the fields in
// order.
std::vector<std::string> DecodeFieldList(std::string_view line);

// Splits as DecodeFieldList does, but puts the first `maxFields` fields into `fields` as views:
// into `line` itself, or into `scratch` (cleared first) for a quoted field whose doubled quotes
// were undone. The views stay valid while both texts are unchanged. Returns the number of
// fields the line holds, which may exceed `maxFields`.
size_t DecodeFieldViews(std::string_view line, std::string& scratch, std::string_view* fields,
                        size_t maxFields);

// Field `index` (0 the first) of the line as DecodeFieldViews splits it, the empty text when the
// line has fewer fields; the split stops there. The view lies in `line` or in `scratch`.
std::string_view DecodeFieldAt(std::string_view line, size_t index, std::string& scratch);
