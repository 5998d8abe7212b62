#pragma once

#include <cstdint>
#include <string>

// Numbers as a PDF file writes them: integers in full, reals to three decimals with the trailing
// zeros dropped ("0.12", "3762.5", "-1"), never in exponent form. A content stream holds
// thousands of them per page, so they are written by hand into the caller's buffer.

// Room that PutInteger and PutReal need at most.
constexpr size_t NumberRoom = 24;

// Writes `value` at `at` and returns the end of what it wrote.
char* PutInteger(char* at, int64_t value);
// Writes `value` rounded to three decimals at `at` and returns the end; a value that rounds to
// zero is "0". Values beyond ±9e12 are held at that bound.
char* PutReal(char* at, double value);

void AppendInteger(std::string& out, int64_t value);
void AppendReal(std::string& out, double value);

// `value` rounded to three decimals, as PutReal writes it.
double RoundedReal(double value);
