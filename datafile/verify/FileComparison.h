#pragma once

#include "datafile/format/ExamineeLine.h"
#include "text/LineSpan.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Two keyings of one class compared (mirda-cli compare, the window's 照合): the examinees are
// paired by 受験番号, not by position, since answer sheets are keyed in any order; every field of
// a pair is compared by its kind (ExamineeFieldNames.h: raw scores as numbers, texts exactly).

// An examinee of one file: its position (0-based), 受験番号 and name (CP932).
struct ComparedExaminee {
    int32_t Position = 0;
    std::string Number;
    std::string Name;
};

// A field in which the two keyings of a pair differ, with both values as the files hold them.
struct FieldDifference {
    int Field = 0; // 0 to 30
    std::string First;
    std::string Second;
};

// A pair that differs: the examinee in each file and the fields, in line order.
struct ExamineeDifference {
    ComparedExaminee First;
    ComparedExaminee Second;
    std::vector<FieldDifference> Fields;
};

// A 受験番号 held by more than one examinee of one file, with their positions (0-based).
struct RepeatedNumber {
    std::string Number;
    std::vector<int32_t> Positions;
};

// What the comparison found. Examinees whose number is empty or held twice in either file cannot
// be paired; they are listed (WithoutNumber, Repeated) and take no further part. Empty lines are
// passed over.
struct FileComparison {
    std::vector<ComparedExaminee> OnlyInFirst;
    std::vector<ComparedExaminee> OnlyInSecond;
    std::array<std::vector<RepeatedNumber>, 2> Repeated;        // first file, second file
    std::array<std::vector<ComparedExaminee>, 2> WithoutNumber; // first file, second file
    std::vector<ExamineeDifference> Differences;                // in the first file's order
    std::vector<std::array<int32_t, 2>> Agreeing;               // positions of the pairs that agree

    bool Agree() const;
};

// Compares the examinee lines of two files. Pure.
FileComparison CompareExamineeLines(LineSpan first, LineSpan second);

// The fields in which two examinee lines differ, by each field's kind. Pure.
std::vector<FieldDifference> DifferingFields(const ExamineeFields& first,
                                             const ExamineeFields& second);
