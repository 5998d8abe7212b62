// The kept pictures of the main window against a whole redraw on white, pixel for pixel.
#include "TestSupport.h"

#include "QtTestSupport.h"
#include "SampleExaminee.h"
#include "graphics/QtCanvas.h"
#include "graphics/ScreenPictures.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <random>

namespace {

// Takes the right and bottom as gaps from the picture's edges: 640 x 950 with 6, 6, 8 and 16 gives
// the rectangle (6, 6, 632, 934).
GraphContext ContextIn(QSize size, int32_t left, int32_t top, int32_t rightGap, int32_t bottomGap) {
    GraphContext context;
    context.Left = left;
    context.Top = top;
    context.Right = size.width() - rightGap;
    context.Bottom = size.height() - bottomGap;
    return context;
}

// The reference picture: drawn from nothing each time, without any kept part. A new QImage has
// undefined pixels, so it has to be filled before drawing.
QImage WholePicture(QSize size, const std::function<void(Canvas&)>& draw) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    draw(canvas);
    return image;
}

// The sample table, and a second one whose groups stand in another order under other names
// with every criterion from none to the whole column.
std::vector<ConversionTable> TwoTables(std::mt19937& random) {
    ConversionTable other = SampleExamineeSheet().Table;
    for (size_t g = 0; g < JobCount; ++g) {
        TJob& job = other.Jobs[g];
        job.Name = Sjis(g % 3 == 0 ? "別の表の職業" : "組");
        for (size_t j = 0; j < AptitudeCount; ++j) {
            // Both ends of the distribution are included, so 0 and the full column width can
            // occur.
            std::uniform_int_distribution<int32_t> criterion(0, CriterionColumnWidths[j]);
            job.Criteria[j] = criterion(random);
        }
    }
    return {SampleExamineeSheet().Table, other};
}

// Draws the two levels of an aptitude independently, so pairs occur that scoring might not give.
void RandomLevels(ScoreSheet& sheet, std::mt19937& random) {
    std::uniform_int_distribution<int32_t> level(0, LevelCount - 1);
    for (size_t a = 0; a < AptitudeCount; ++a) {
        sheet.AptLevel[a] = level(random);
        sheet.AdjLevel[a] = level(random);
    }
}

TEST(ScreenPicturesTest, GroupTableIsAWholeRedrawOverExamineesTableSwitchesAndSizes) {
    EnsureHeadlessGuiApplication();
    // A fixed seed makes a failure repeatable with the same examinees.
    std::mt19937 random(14);
    const std::vector<ConversionTable> tables = TwoTables(random);
    ScoreSheet sheet = SampleExamineeSheet();
    // Kept over all sizes and examinees on purpose: anything left over from an earlier drawing
    // would show as a difference.
    GroupTablePicture kept;
    for (const QSize size : {QSize(640, 950), QSize(400, 600), QSize(1000, 1480)}) {
        const GraphContext context = ContextIn(size, 6, 6, 8, 16);
        // Not filled with white here, so Draw itself must cover the whole picture, margins
        // included.
        QImage shown(size, QImage::Format_RGB32);
        for (int examinee = 0; examinee < 24; ++examinee) {
            // The table changes after every five examinees: 0 to 4 use the first, 5 to 9 the
            // second, 10 to 14 the first again. This tests both new levels on a kept table and the
            // switch back to an earlier one.
            sheet.Table = tables[static_cast<size_t>(examinee / 5 % 2)];
            RandomLevels(sheet, random);
            kept.Draw(shown, context, sheet);
            ASSERT_EQ(shown, WholePicture(size,
                                          [&](Canvas& canvas) {
                                              DrawGroupMatchTable(canvas, context, sheet);
                                          }))
                << size.width() << " examinee " << examinee;
        }
    }
}

TEST(ScreenPicturesTest, ProfileIsAWholeRedrawOverExamineesAndSizes) {
    EnsureHeadlessGuiApplication();
    std::mt19937 random(10);
    std::uniform_int_distribution<int32_t> score(20, 180);
    ProfilePicture kept;
    // The sizes grow and then change their proportions, while the margins around the chart stay
    // the same.
    for (const QSize size : {QSize(353, 141), QSize(600, 400), QSize(900, 260)}) {
        GraphContext context = ContextIn(size, 56, 8, 10, 16);
        QImage shown(size, QImage::Format_RGB32);
        for (int examinee = 0; examinee < 16; ++examinee) {
            // New values for both halves of the scores, so the whole profile moves from one
            // examinee to the next.
            for (int32_t& value : context.Scores) {
                value = score(random);
            }
            kept.Draw(shown, context);
            ASSERT_EQ(
                shown,
                WholePicture(size, [&](Canvas& canvas) { DrawAptitudeProfile(canvas, context); }))
                << size.width() << " examinee " << examinee;
        }
    }
}

// Nothing is drawn again until a result, the table or the size changes.
TEST(ScreenPicturesTest, DrawsOnlyWhenSomethingShownChanged) {
    EnsureHeadlessGuiApplication();
    ScoreSheet sheet = SampleExamineeSheet();
    const QSize size(640, 950);
    const GraphContext context = ContextIn(size, 6, 6, 8, 16);
    QImage shown(size, QImage::Format_RGB32);
    GroupTablePicture kept;
    // Draw returns whether it had to draw: true for the first picture, false when nothing has
    // changed since.
    EXPECT_TRUE(kept.Draw(shown, context, sheet));
    EXPECT_FALSE(kept.Draw(shown, context, sheet));
    // Picks a level that surely differs from the present one: 0 becomes 1, anything else 0.
    sheet.AdjLevel[3] = sheet.AdjLevel[3] == 0 ? 1 : 0;
    EXPECT_TRUE(kept.Draw(shown, context, sheet));
    // Only one name inside the table changes, so comparing levels alone would leave the old name
    // on the screen.
    sheet.Table.Jobs[39].Name = Sjis("新しい名前");
    EXPECT_TRUE(kept.Draw(shown, context, sheet));
    EXPECT_FALSE(kept.Draw(shown, context, sheet));
    // The context stays the same here; the larger image alone must cause a redraw.
    QImage larger(QSize(700, 1000), QImage::Format_RGB32);
    EXPECT_TRUE(kept.Draw(larger, context, sheet));

    ProfilePicture profile;
    GraphContext chart = ContextIn(QSize(353, 141), 56, 8, 10, 16);
    QImage picture(QSize(353, 141), QImage::Format_RGB32);
    EXPECT_TRUE(profile.Draw(picture, chart));
    EXPECT_FALSE(profile.Draw(picture, chart));
    // The last of the 18 scores, which a comparison of only the first nine would miss.
    chart.Scores[17] = 120;
    EXPECT_TRUE(profile.Draw(picture, chart));
}

} // namespace
