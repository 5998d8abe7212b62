#pragma once

#include <cstdint>
#include <string>

// The fixed-width number and letter formats of the report graphics. Widths count CP932 bytes,
// so a full-width letter fills two positions; a longer value is never cut.

// The text padded on the left with spaces to `width` bytes ("%6s", "%4s", "%*s").
std::string PadLeft(const std::string& text, int width);

// The integer in decimal, "-" for a negative one, padded on the left to `width` ("%6d").
std::string PadNumber(int64_t value, int width);

// "(" + text padded to 4 + ")", the "(%4s)" of an apparatus trial.
std::string TrialText(const std::string& text);

// "( " + letter padded to 2 + " )", the "( %2s )" of an adjusted level.
std::string BracketedLetter(const std::string& letter);
