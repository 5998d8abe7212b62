#pragma once

#include <string>
#include <string_view>
#include <vector>

// The value of header `name` in `lines`: the remainder, after its first "=", of the first line
// whose text before that "=" equals `name` with Latin letters compared without regard to case.
// Double-byte CP932 characters are compared and stepped over whole. Returns the empty text when
// no line matches. Pure.
std::string HeaderValue(const std::vector<std::string>& lines, std::string_view name);

// The same over the lines of a whole text (cut as SplitTextLines cuts them), reading only as far
// as the first matching line.
std::string HeaderValueInText(std::string_view text, std::string_view name);
