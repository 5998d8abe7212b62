#include "TableLoadMemo.h"
#include "MirdaError.h"
#include "TableLoader.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Test 1 raw 0 and 1 from the first file, raw 1 and 2 from the second: each load leaves cells
// of the other behind.
class TableLoadMemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(a_, "T01K\r\n0,10\r\n1,11\r\n");
        WriteBytes(c_, "T01K\r\n1,21\r\n2,22\r\n");
    }
    TempFolder folder_;
    const std::string a_ = folder_.Path("表A.dat");
    const std::string c_ = folder_.Path("表C.dat");
};

TEST_F(TableLoadMemoTest, SwitchingBackAndForthGivesWhatLoadingFromDiskGives) {
    auto remembered = std::make_unique<ConversionTable>();
    auto direct = std::make_unique<ConversionTable>();
    TableLoadMemo memo;
    for (const std::string& path : {a_, c_, a_, c_, a_, c_, a_}) {
        memo.LoadOver(*remembered, path);
        LoadConversionTable(*direct, path);
        EXPECT_EQ(remembered->Cells, direct->Cells) << path;
    }
    EXPECT_EQ(remembered->Cells[0], 10);
    EXPECT_EQ(remembered->Cells[1], 11);
    EXPECT_EQ(remembered->Cells[2], 22); // left by the second file

    // A load seen before is answered without reading the file; a new one reads it.
    WriteBytes(c_, "T01K\r\n1,99\r\n");
    memo.LoadOver(*remembered, c_);
    EXPECT_EQ(remembered->Cells[1], 21);
    remembered->Cells[5] = 5;
    memo.LoadOver(*remembered, c_);
    EXPECT_EQ(remembered->Cells[1], 99);
}

TEST_F(TableLoadMemoTest, AFailedLoadThrowsAndIsNotRemembered) {
    auto table = std::make_unique<ConversionTable>();
    TableLoadMemo memo;
    const std::string missing = folder_.Path("無い.dat");
    EXPECT_THROW(memo.LoadOver(*table, missing), MirdaError);
    WriteBytes(missing, "T01K\r\n0,7\r\n");
    memo.LoadOver(*table, missing);
    EXPECT_EQ(table->Cells[0], 7);
}

} // namespace
