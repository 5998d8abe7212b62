#pragma once

#include <string_view>

// The two conversion tables as items of the 換算表 choice.
constexpr int JuniorHighItem = 0; // "中学生用": MirdaC.dat, written "C"
constexpr int HighSchoolItem = 1; // "高校以上用": MirdaA.dat, written "A"
constexpr int OldestJuniorHighAge = 14;

// The table an age chooses: JuniorHighItem for an age of 1 to 14 read by the defaulting integer
// rule, HighSchoolItem for anything else (0, negative, above 14, empty, not a number). Pure.
int TableItemForAge(std::string_view ageText);
