#include "scoring/Sections.h"

#include <cstddef>

const std::array<Section, SectionCount> SectionTable{{
    {"T01K", 1, 0, AptK, 180, 0, "LabelEx01K"},
    {"T02K", 1, 1, AptK, 90, 181, "LabelEx02K"},
    {"T03P", 1, 2, AptP, 36, 272, "LabelEx03P"},
    {"T04Q", 1, 3, AptQ, 70, 309, "LabelEx04Q"},
    {"T05P", 1, 4, AptP, 24, 380, "LabelEx05P"},
    {"T06S", 1, 5, AptS, 24, 405, "LabelEx06S"},
    {"T07N", 1, 6, AptN, 30, 430, "LabelEx07N"},
    {"T08V", 1, 7, AptV, 40, 461, "LabelEx08V"},
    {"T09GS", 1, 8, AptG, 28, 502, "LabelEx09G"},
    {"T09GS", 2, 8, AptS, 28, 531, "LabelEx09S"},
    {"T10GV", 1, 9, AptG, 48, 560, "LabelEx10G"},
    {"T10GV", 2, 9, AptV, 48, 609, "LabelEx10V"},
    {"T11GN", 1, 10, AptG, 20, 658, "LabelEx11G"},
    {"T11GN", 2, 10, AptN, 20, 679, "LabelEx11N"},
    {"P01M", 1, 11, AptM, 144, 700, "LabelExP01M"},
    {"P02M", 1, 12, AptM, 144, 845, "LabelExP02M"},
    {"P03F", 1, 13, AptF, 50, 990, "LabelExP03F"},
    {"P04F", 1, 14, AptF, 50, 1041, "LabelExP04F"},
}};

const std::array<Test, TestCount> TestTable{{
    {0, 1, 0, 1},
    {1, 1, 1, 1},
    {2, 1, 2, 1},
    {3, 1, 3, 1},
    {4, 1, 4, 1},
    {5, 1, 5, 1},
    {6, 1, 6, 1},
    {7, 1, 7, 1},
    {8, 1, 8, 2},
    {9, 1, 10, 2},
    {10, 1, 12, 2},
    {11, 3, 14, 1},
    {14, 3, 15, 1},
    {17, 1, 16, 1},
    {18, 1, 17, 1},
}};

const std::array<AptitudeSections, AptitudeCount> AptitudeSectionTable{{
    {3, {8, 10, 12}},
    {2, {7, 11, 0}},
    {2, {6, 13, 0}},
    {1, {3, 0, 0}},
    {2, {5, 9, 0}},
    {2, {2, 4, 0}},
    {2, {0, 1, 0}},
    {2, {16, 17, 0}},
    {2, {14, 15, 0}},
}};

int TestOfRawEntry(int rawEntry) {
    for (int test = 0; test < TestCount; ++test) {
        const Test& entry = TestTable[static_cast<size_t>(test)];
        if (rawEntry >= entry.FirstRawEntry && rawEntry < entry.FirstRawEntry + entry.RawEntries) {
            return test;
        }
    }
    return -1;
}
