// Table files that no one wrote on purpose: the loader either loads them or throws MirdaError,
// and never reads or writes out of bounds (the sanitizer build checks the latter).
#include "TempPath.h"
#include "scoring/TableLoader.h"
#include "text/FieldList.h"
#include "text/MirdaError.h"
#include "text/TextLines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace {

// Loads the text; returns true when it loaded, false when it failed with MirdaError.
bool Loads(ConversionTable& table, const std::string& text) {
    try {
        ApplyConversionTableText(table, text);
        return true;
    } catch (const MirdaError&) {
        return false;
    }
}

TEST(BadInput, RandomBytesNeverCrash) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<size_t> length(0, 400);
    int loaded = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text(length(random), '\0');
        for (char& c : text) {
            c = static_cast<char>(byte(random));
        }
        ConversionTable table;
        loaded += Loads(table, text) ? 1 : 0;
        DecodeFieldList(text);
    }
    EXPECT_GT(loaded, 0); // texts without two-field lines load
}

// Lines pieced together from what table files are made of, so the fuzzing reaches every block.
TEST(BadInput, ShuffledTablePiecesNeverCrash) {
    const std::vector<std::string> pieces{"T01K",       "T09GS",
                                          "T10GV",      "T11GN",
                                          "P01M",       "P04F",
                                          "JOB",        "t01k",
                                          "T01K ",      "0",
                                          "180",        "181",
                                          "-1",         "40",
                                          "41",         "$FF",
                                          "2147483648", "x",
                                          ",",          " ",
                                          "\"",         "\"\"",
                                          "\r",         "\n",
                                          "\r\n",       std::string(1, '\0'),
                                          "\t",         "\x81",
                                          "\x82\xA0",   "-2147483648",
                                          "0x7FFFFFFF", "1,2,3,4,5,6,7,8,9,10"};
    std::mt19937 random(42);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(1, 60);
    int failed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int n = count(random); n > 0; --n) {
            text += pieces[pick(random)];
        }
        ConversionTable table;
        failed += Loads(table, text) ? 0 : 1;
    }
    EXPECT_GT(failed, 0);
}

TEST(BadInput, HugeFileLoads) {
    std::string text = "T01K\r\n";
    const std::string block = "5,60\r\n\"unclosed,1\r\n180,7\n181,9\r";
    while (text.size() < (4u << 20)) { // some 400 times the size of a real table
        text += block;
    }
    text += "JOB\r\n40,last,1,2,3,3,3,2,2,2,2";
    const Path path = TempPath("huge.dat");
    std::ofstream(path.Bytes(), std::ios::binary) << text;
    ConversionTable table;
    LoadConversionTable(table, path);
    EXPECT_EQ(table.Cells[5], 60);
    EXPECT_EQ(table.Cells[180], 7);
    EXPECT_EQ(table.Cells[181], 0);
    EXPECT_EQ(table.Jobs[39].Name, "last");
    std::remove(path.CStr());
}

TEST(BadInput, VeryLongLineAndField) {
    ConversionTable table;
    EXPECT_TRUE(Loads(table, "T01K\r\n5," + std::string(1u << 20, '0') + "61"));
    EXPECT_EQ(table.Cells[5], 61);
    EXPECT_FALSE(Loads(table, "T01K\r\n5," + std::string(1u << 20, '9')));
    EXPECT_EQ(DecodeFieldList(std::string(1u << 20, ',')).size(), (1u << 20) + 1);
}

} // namespace
