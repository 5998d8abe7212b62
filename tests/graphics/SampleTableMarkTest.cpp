// The mark of a page scored with a sample table: on the report, summary and comparison pages,
// drawn through the canvas, in the top band where no other text or box of the page reaches.
#include "RecordingCanvas.h"
#include "SampleExaminee.h"

#include "graphics/ComparisonPage.h"
#include "graphics/GraphTexts.h"
#include "graphics/ReportPage.h"
#include "graphics/SampleTableMark.h"
#include "graphics/SummaryPage.h"
#include "text/CoreTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

using CoreTexts::Sjis;

// Corners in pixels, with X2 and Y2 as the far edges.
struct Box {
    int32_t X1, Y1, X2, Y2;
};

// A text's cell by the recording canvas's metrics: half an em per byte, one em high.
Box CellOf(const DrawCall& call) {
    // The height is negative in the recorded state, hence the absolute value. Half an em per byte
    // fits CP932, where a full-width character has two bytes: four bytes at an em of 20 are 2 em,
    // or 40 pixels, wide.
    const int32_t em = std::abs(call.State.FontHeight);
    return {call.X1, call.Y1, call.X1 + static_cast<int32_t>(call.Text.size()) * em / 2,
            call.Y1 + em};
}

// The comparisons are strict, so boxes that only touch at an edge do not overlap.
bool Overlap(const Box& a, const Box& b) {
    return a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

using PageDrawing = std::function<void(RecordingCanvas&, int32_t, int32_t, bool)>;

// Whether the mark is drawn, and where: inside the page, framed, alone in the top band.
void ExpectMarkOnlyForSamples(const char* what, const PageDrawing& draw) {
    // From a small window to a large print, since rounding and minimum sizes could bring the mark
    // and its neighbours together at one width only.
    for (const int32_t width : {615, 1123, 3508, 7016}) {
        // A landscape page in the proportions of A4, rounded down: 1123 gives 794 and 3508 gives
        // 2480.
        const int32_t height = width * 1000 / 1414;
        RecordingCanvas plain;
        draw(plain, width, height, false);
        EXPECT_TRUE(plain.TextsEqual(Texts().SampleTableMark).empty()) << what << " " << width;

        RecordingCanvas canvas;
        draw(canvas, width, height, true);
        const std::vector<DrawCall> marks = canvas.TextsEqual(Texts().SampleTableMark);
        ASSERT_EQ(marks.size(), 1u) << what << " " << width;
        // The mark is drawn once more on a canvas of its own to learn its place; the page must
        // have put it at the same one.
        RecordingCanvas alone;
        const SampleTableMarkPlace place = DrawSampleTableMark(alone, width, height);
        // The frame begins half an em to the left of the text, as place.Left is where the text
        // starts.
        const Box frame{place.Left - place.FontHeight / 2, place.Top, place.Right, place.Bottom};
        EXPECT_EQ(marks[0].X1, place.Left);
        EXPECT_GT(frame.X1, width / 2) << "right half";
        EXPECT_LE(frame.X2, width);
        EXPECT_GE(frame.Y1, 0);
        EXPECT_LT(frame.Y2, height / 10) << "within the top tenth";
        // The text has to end within its own frame.
        EXPECT_LE(CellOf(marks[0]).X2, place.Right);
        for (const DrawCall& call : canvas.Calls()) {
            // The mark itself is left out, as it lies in the frame by design, and empty texts
            // cover nothing.
            if (call.Kind == CallKind::Text && call.Text != Texts().SampleTableMark &&
                !call.Text.empty()) {
                EXPECT_FALSE(Overlap(CellOf(call), frame))
                    << what << " " << width << ": " << call.Text;
            }
            // The page's border encloses the mark and the mark's own frame equals the box compared
            // with, so both would count as overlaps. The own frame is known by its upper left
            // corner.
            const bool pageFrame = call.Kind == CallKind::Rectangle && call.X1 == 0 &&
                                   call.Y1 == 0 && call.X2 == width && call.Y2 == height;
            const bool ownFrame =
                call.Kind == CallKind::Rectangle && call.X1 == frame.X1 && call.Y1 == frame.Y1;
            if (call.Kind == CallKind::Rectangle && !pageFrame && !ownFrame) {
                EXPECT_FALSE(Overlap({call.X1, call.Y1, call.X2, call.Y2}, frame))
                    << what << " " << width << ": a box at " << call.X1 << "," << call.Y1;
            }
        }
    }
}

TEST(SampleTableMark, StandsAloneAboveTheSheetsOfEveryPageScoredWithASampleTable) {
    ExpectMarkOnlyForSamples(
        "report page", [](RecordingCanvas& canvas, int32_t width, int32_t height, bool sample) {
            // The same examinee is drawn both times; only the Sample flag differs, so nothing else
            // can bring the mark.
            ScoreSheet sheet = SampleExamineeSheet();
            sheet.Table.Sample = sample;
            ComposeReportPage(canvas, width, height, 4.0f, sheet, "12345678",
                              Sjis("長い名前の受検者さん"));
        });
    ExpectMarkOnlyForSamples(
        "summary page", [](RecordingCanvas& canvas, int32_t width, int32_t height, bool sample) {
            ClassSummaryBuilder builder;
            ScoreSheet sheet = SampleExamineeSheet();
            sheet.Table.Sample = sample;
            builder.Add(sheet);
            // Sixty letters stretch the heading towards the mark, to show that a long class name
            // does not run into it.
            const SummaryHeading heading{"2003/02/14", Sjis(std::string(60, 'X').c_str()),
                                         Sjis("採点者の名前")};
            ComposeSummaryPage(canvas, width, height, builder.Summary(sheet.Table.Jobs), heading);
        });
    // Classes side by side: the mark when any of them was scored with a sample table.
    ExpectMarkOnlyForSamples(
        "comparison page", [](RecordingCanvas& canvas, int32_t width, int32_t height, bool sample) {
            ScoreSheet real = SampleExamineeSheet();
            ScoreSheet made = SampleExamineeSheet();
            made.Table.Sample = sample;
            std::vector<LabelledSummary> classes;
            ClassSummaryBuilder all;
            // The class with the flag stands in the middle, so looking at only the first or the
            // last class would miss it.
            for (const ScoreSheet* sheet : {&real, &made, &real}) {
                ClassSummaryBuilder one;
                one.Add(*sheet);
                // The total takes the unflagged sheet on each turn, even for the flagged class.
                // The mark must therefore come from a class's own summary, not from the total.
                all.Add(real);
                classes.push_back(
                    {Sjis("三年一組.csv"), Sjis("高校以上用"), one.Summary(sheet->Table.Jobs)});
            }
            const LabelledSummary together{Sjis("全体"), Sjis("高校以上用"),
                                           all.Summary(real.Table.Jobs)};
            ComposeComparisonPage(canvas, width, height, {classes, together, true});
        });
    ExpectMarkOnlyForSamples("comparison page 2", [](RecordingCanvas& canvas, int32_t width,
                                                     int32_t height, bool sample) {
        ScoreSheet made = SampleExamineeSheet();
        made.Table.Sample = sample;
        ClassSummaryBuilder one;
        one.Add(made);
        const LabelledSummary each{Sjis("三年一組.csv"), Sjis("高校以上用"),
                                   one.Summary(made.Table.Jobs)};
        // Twelve classes, so that there are enough for a second page, which is asked for by the
        // index 1 below and must carry the mark too.
        const std::vector<LabelledSummary> classes(12, each);
        ComposeComparisonPage(canvas, width, height, {classes, each, true}, 1);
    });
}

} // namespace
