// Our PDF writer against Qt's PDF engine: the same pages drawn through QtCanvas into a
// QPdfWriter (as the program wrote its PDF files before) and through PdfCanvas into ReportPdf
// must look the same at 150 dpi but for anti-aliasing at edges, read as the same words, pass
// qpdf's check and embed their fonts as subsets with a ToUnicode map.
#include "TestSupport.h"

#include "PdfTools.h"
#include "QtTestSupport.h"
#include "SampleExaminee.h"
#include "graphics/GraphContext.h"
#include "graphics/ReportPage.h"
#include "graphics/ReportPages.h"
#include "graphics/ReportPdf.h"
#include "graphics/SummaryPage.h"
#include "scoring/ClassSummary.h"
#include "scoring/Computation.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <functional>

namespace {

// The largest difference of a channel that anti-aliasing makes at an edge: Qt's engine embeds
// the glyph outlines converted by its own subsetter, ours the font's own outlines.
constexpr int AntiAliasing = 96;

// The pages of a test: each draws on a canvas through either writer.
struct Pages {
    QPageLayout Layout;
    int DotsPerInch = 0;
    float PixelsPerMm = 0;
    // The report pages of these examinees (sheet, number, name), then the composed pages.
    struct Examinee {
        ScoreSheet Sheet;
        std::string Number;
        std::string Name;
    };
    std::vector<Examinee> Examinees;
    std::vector<ReportPages::PageComposer> Composed;
};

QByteArray QtEnginePdf(const Pages& pages) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("ミルダくん！"));
    writer.setResolution(pages.DotsPerInch);
    writer.setPageLayout(pages.Layout);
    ReportPages drawn(writer, pages.PixelsPerMm);
    for (const Pages::Examinee& examinee : pages.Examinees) {
        EXPECT_TRUE(drawn.AddPage(examinee.Sheet, examinee.Number, examinee.Name));
    }
    for (const ReportPages::PageComposer& compose : pages.Composed) {
        EXPECT_TRUE(drawn.AddComposedPage(compose));
    }
    EXPECT_TRUE(drawn.Finish());
    return buffer.data();
}

QByteArray OurPdf(const Pages& pages) {
    QByteArray bytes;
    ReportPdf pdf([&bytes](std::string_view piece) { bytes.append(piece.data(), piece.size()); },
                  pages.Layout, pages.DotsPerInch, pages.PixelsPerMm,
                  QStringLiteral("ミルダくん！"), QStringLiteral("test"));
    for (const Pages::Examinee& examinee : pages.Examinees) {
        pdf.AddPage(examinee.Sheet, examinee.Number, examinee.Name);
    }
    for (const ReportPages::PageComposer& compose : pages.Composed) {
        pdf.AddComposedPage(compose);
    }
    pdf.Finish();
    return bytes;
}

void ExpectLooksAsQtDrawsIt(const Pages& pages) {
    const QByteArray qt = QtEnginePdf(pages);
    const QByteArray ours = OurPdf(pages);
    const std::vector<QImage> expected = RasterisedPages(qt, 150);
    const std::vector<QImage> drawn = RasterisedPages(ours, 150);
    ASSERT_EQ(drawn.size(), expected.size());
    ASSERT_EQ(drawn.size(), pages.Examinees.size() + pages.Composed.size());
    for (size_t page = 0; page < drawn.size(); ++page) {
        const PageDifference difference = ComparePages(expected[page], drawn[page]);
        EXPECT_EQ(difference.DifferingAwayFromEdges, 0)
            << "page " << page + 1 << ", first at " << difference.FirstAwayFromEdges.toStdString();
        EXPECT_LE(difference.LargestDifference, AntiAliasing) << "page " << page + 1;
        EXPECT_GT(CountInkPixels(drawn[page], drawn[page].rect()), 20000) << "page " << page + 1;
    }
    EXPECT_EQ(PdfWords(ours), PdfWords(qt));
    const QpdfCheck check = CheckWithQpdf(ours);
    EXPECT_TRUE(check.Sound) << check.Output.toStdString();
    const std::vector<PdfFontRow> fonts = PdfFonts(ours);
    EXPECT_FALSE(fonts.empty());
    for (const PdfFontRow& font : fonts) {
        EXPECT_TRUE(font.Embedded && font.Subset && font.UnicodeMap) << font.Name.toStdString();
        EXPECT_EQ(font.Name.indexOf(QLatin1Char('+')), 6) << font.Name.toStdString();
    }
}

QPageLayout LandscapeA4(const QMarginsF& margins) {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, margins,
                       QPageLayout::Millimeter);
}

// The sample examinee on another table: other group names, every criterion from none to the
// whole column, and the levels that circle and strike through the most.
ScoreSheet OnAnotherTable() {
    ScoreSheet sheet = SampleExamineeSheet();
    for (size_t g = 0; g < JobCount; ++g) {
        sheet.Table.Jobs[g].Name = Sjis(g % 2 == 0 ? "別の表の職業（ア）" : "組立");
        for (size_t j = 0; j < AptitudeCount; ++j) {
            sheet.Table.Jobs[g].Criteria[j] =
                static_cast<int32_t>((g + 3 * j) % (CriterionColumnWidths[j] + 1));
        }
    }
    for (size_t a = 0; a < AptitudeCount; ++a) {
        sheet.AptLevel[a] = static_cast<int32_t>(a % LevelCount);
        sheet.AdjLevel[a] = static_cast<int32_t>((a + 2) % LevelCount);
    }
    return sheet;
}

TEST(ReportPdfTest, ReportPagesLookAsQtDrawsThem) {
    EnsureHeadlessGuiApplication();
    Pages pages{
        LandscapeA4({}), ReportPdf::DotsPerInch, PixelsPerMm(ReportPdf::DotsPerInch), {}, {}};
    pages.Examinees = {{SampleExamineeSheet(), SampleExamineeNumber(), SampleExamineeName()},
                       {OnAnotherTable(), "000123", Sjis("髙橋　ｶﾀｶﾅ\t①Ⅲ")},
                       {SampleExamineeSheet(), "", ""}};
    ExpectLooksAsQtDrawsIt(pages);
}

TEST(ReportPdfTest, PagesOfAPrinterWithMarginsLookAsQtDrawsThem) {
    EnsureHeadlessGuiApplication();
    ClassSummaryBuilder builder;
    builder.Add(SampleExamineeSheet());
    builder.Add(OnAnotherTable());
    const ClassSummary summary = builder.Summary(SampleExamineeSheet().Table.Jobs);
    const SummaryHeading heading{"2026/04/01", Sjis("三年一組"), Sjis("採点者")};
    Pages pages{LandscapeA4({12.7, 10, 8, 15}), 1200, 1.0F, {}, {}};
    pages.Examinees = {{SampleExamineeSheet(), SampleExamineeNumber(), SampleExamineeName()}};
    pages.Composed = {[&](Canvas& canvas, int32_t width, int32_t height, float) {
        ComposeSummaryPage(canvas, width, height, summary, heading);
    }};
    ExpectLooksAsQtDrawsIt(pages);
}

TEST(ReportPdfTest, EachTablesGroundIsOneFormThatItsPagesShare) {
    EnsureHeadlessGuiApplication();
    Pages pages{
        LandscapeA4({}), ReportPdf::DotsPerInch, PixelsPerMm(ReportPdf::DotsPerInch), {}, {}};
    for (int k = 0; k < 6; ++k) {
        pages.Examinees.push_back({k % 3 == 1 ? OnAnotherTable() : SampleExamineeSheet(),
                                   std::to_string(k), Sjis("受検者")});
    }
    const QByteArray pdf = UncompressedPdf(OurPdf(pages));
    EXPECT_EQ(pdf.count("/Subtype /Form"), 2);
    EXPECT_EQ(pdf.count("/X1 Do"), 4);
    EXPECT_EQ(pdf.count("/X2 Do"), 2);
}

// Each page is in the sink when AddPage returns, and what a page adds does not grow with the
// pages before it: a long document is never held in memory.
TEST(ReportPdfTest, WritesEachPageWhenItIsAdded) {
    EnsureHeadlessGuiApplication();
    std::string bytes;
    ReportPdf pdf([&bytes](std::string_view piece) { bytes.append(piece); }, QStringLiteral("t"),
                  QStringLiteral("t"));
    const ScoreSheet sheet = SampleExamineeSheet();
    std::vector<size_t> sizes;
    for (int page = 0; page < 40; ++page) {
        pdf.AddPage(sheet, std::to_string(page), SampleExamineeName());
        sizes.push_back(bytes.size());
        ASSERT_EQ(bytes.compare(bytes.size() - 7, 7, "endobj\n"), 0);
    }
    const auto second = static_cast<double>(sizes[2] - sizes[1]);
    // The same page costs the same at the end, but for the digits of its object numbers.
    EXPECT_NEAR(static_cast<double>(sizes[39] - sizes[38]), second, 16);
    EXPECT_LT(second, 8192);
    pdf.Finish();
    EXPECT_EQ(bytes.compare(bytes.size() - 6, 6, "%%EOF\n"), 0);
}

} // namespace
