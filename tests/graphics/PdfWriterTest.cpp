// The PDF file layer: numbers, the cross-reference table, and the fonts it refuses.
#include "TestSupport.h"

#include "graphics/pdf/PdfDocument.h"
#include "graphics/pdf/PdfFontFile.h"
#include "graphics/pdf/PdfNumbers.h"
#include "text/MirdaError.h"

#include <limits>

namespace {

TEST(PdfNumbersTest, RealsToThreeDecimalsWithoutTrailingZeros) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.0004, "0"},
        {-0.0004, "0"},
        {0.0005, "0"},
        {0.0015, "0.002"},
        {1, "1"},
        {-1, "-1"},
        {0.12, "0.12"},
        {3762.5, "3762.5"},
        {1063.62741, "1063.627"},
        {-7.0999, "-7.1"},
        {0.866667, "0.867"},
        {1e20, "9000000000000"},
        {-1e20, "-9000000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {2147483647, "2147483647"},
    };
    for (const auto& c : cases) {
        std::string text;
        AppendReal(text, c.Value);
        EXPECT_EQ(text, c.Text) << c.Value;
    }
    std::string integers;
    for (const int64_t value : {int64_t{0}, int64_t{-5}, INT64_MIN, INT64_MAX}) {
        AppendInteger(integers, value);
        integers += ' ';
    }
    EXPECT_EQ(integers, "0 -5 -9223372036854775808 9223372036854775807 ");
}

// Every entry of the cross-reference table points at its object, and the trailer at the table.
TEST(PdfFileTest, CrossReferencesPointAtTheirObjects) {
    std::string pdf;
    PdfFile file([&pdf](std::string_view bytes) { pdf.append(bytes); });
    const int later = file.Reserve();
    const int first = file.Reserve();
    file.WriteObject(first, "<</Refers " + std::to_string(later) + " 0 R>>");
    file.WriteStream(later, "", std::string(5000, 'q'));
    const int root = file.Reserve();
    file.WriteObject(root, "<</Type/Catalog>>");
    file.Finish(root, first);
    ASSERT_EQ(pdf.size(), file.Size());
    const size_t table = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
    ASSERT_EQ(pdf.compare(table, 9, "xref\n0 4\n"), 0);
    for (int number = 1; number <= 3; ++number) {
        const std::string entry = pdf.substr(table + 9 + 20 * static_cast<size_t>(number), 20);
        EXPECT_EQ(entry.substr(10), " 00000 n \n");
        const size_t offset = std::stoul(entry.substr(0, 10));
        EXPECT_EQ(pdf.compare(offset, 8, std::to_string(number) + " 0 obj\n"), 0) << number;
    }
    EXPECT_NE(pdf.find("/Root 3 0 R/Info 2 0 R"), std::string::npos);
    EXPECT_LT(pdf.size(), 400u) << "the stream is compressed";
}

TEST(PdfFileTest, AnObjectReservedAndNeverWrittenIsAFault) {
    PdfFile file([](std::string_view) {});
    const int root = file.Reserve();
    file.Reserve();
    file.WriteObject(root, "<<>>");
    EXPECT_THROW(file.WriteObject(root, "<<>>"), std::logic_error);
    EXPECT_THROW(file.Finish(root, root), std::logic_error);
}

// A font is embedded only from the file that holds it: a family that fontconfig does not know
// (it would offer another font) or a file whose head table differs from the one that shaped
// the text is refused, with the family's name.
TEST(PdfFontTest, RefusesAFamilyItCannotFindAndAFileOfOtherGlyphs) {
    try {
        PdfFontFile::Find("No Such Family 7f3a");
        ADD_FAILURE() << "no error";
    } catch (const MirdaError& error) {
        EXPECT_NE(std::string(error.what()).find("No Such Family 7f3a"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(Sjis("のファイルが見つかりません")),
                  std::string::npos);
    }
    const auto gothic = PdfFontFile::Find("IPAGothic");
    EXPECT_GT(gothic->GlyphCount(), 10000u);
    EXPECT_EQ(gothic->Advance(gothic->GlyphOf(U'適')), static_cast<int32_t>(gothic->UnitsPerEm()));
    PdfDocument document([](std::string_view) {}, PdfPageFormat{}, PdfDocumentInfo{});
    std::string head = PdfFontFile::Find("IPAPGothic")->Table("head");
    head[30] ^= 1; // the font's last modification date
    EXPECT_THROW(document.Font("IPAPGothic", head), MirdaError);
    head[30] ^= 1;
    EXPECT_EQ(&document.Font("IPAPGothic", head), &document.Font("IPAPGothic", head));
}

} // namespace
