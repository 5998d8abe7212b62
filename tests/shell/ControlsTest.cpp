/*
 * Checks the label, the edit field and the file chooser as widgets in a running Qt application.
 * Label tests compare computed text positions and single pixels of a rendered image. Edit field
 * tests send key and mouse events to a shown, active window and look at the focus, the selection
 * and the text that result. The file chooser is only prepared and measured, not opened.
 */
#include "shell/controls/EditEx.h"
#include "shell/controls/LabelEx.h"
#include "shell/services/QtPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct OriginCase {
    TAlignment Alignment;
    TTextLayout Layout;
    QSize Box;
    QSize Text;
    QPoint Expected;
};

class LabelTextPlacement : public ::testing::TestWithParam<OriginCase> {};

TEST_P(LabelTextPlacement, FollowsTheBoxAndTextSizes) {
    const OriginCase& c = GetParam();
    EXPECT_EQ(LabelTextOrigin(c.Alignment, c.Layout, c.Box, c.Text), c.Expected);
}

// Right and centred text keeps 3 pixels from the width: 32 - 6 - 3 = 23 and (33 - 12 - 3) / 2 = 9.
// Centre and bottom layouts fit a single pixel taken from the height: (16 - 12 - 1) / 2 = 1 and 16
// - 12 - 1 = 3. Left and top start at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelTextPlacement,
    ::testing::Values(
        OriginCase{taRightJustify, tlTop, {32, 16}, {6, 12}, {23, 3}},   // "-" in a score label
        OriginCase{taRightJustify, tlTop, {32, 16}, {40, 12}, {-11, 3}}, // wider than the box
        OriginCase{taCenter, tlTop, {32, 16}, {40, 12}, {-5, 3}},        // (32-40-3)/2 toward zero
        OriginCase{taCenter, tlTop, {33, 16}, {12, 12}, {9, 3}},
        OriginCase{taLeftJustify, tlCenter, {64, 16}, {10, 12}, {3, 1}},
        OriginCase{taLeftJustify, tlBottom, {64, 16}, {10, 12}, {3, 3}},
        OriginCase{taLeftJustify, tlCenter, {64, 20}, {10, 13}, {3, 3}}));

// grab() paints the widget into a pixmap without the widget being shown, so these tests need no
// visible window.
QImage Render(TLabelEx& label) {
    return label.grab().toImage();
}

TEST(TLabelExPainting, BevelsUseThePaletteAndFillTheBox) {
    TLabelEx label;
    label.resize(32, 16);
    const QPalette& p = label.palette();

    // A bevel is two rings of one pixel each. In a box of 32 by 16 the outer ring runs from (0, 0)
    // to (31, 15) and the inner one from (1, 1) to (30, 14); the pixel at (20, 8) lies inside both
    // and shows the fill.
    label.SetBevel(bvLowered);
    QImage image = Render(label);
    EXPECT_EQ(image.pixel(0, 0), p.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(31, 15), p.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(1, 1), p.color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(30, 14), p.color(QPalette::Midlight).rgb());
    EXPECT_EQ(image.pixel(20, 8), p.color(QPalette::Base).rgb());

    label.SetBevel(bvRaised);
    image = Render(label);
    EXPECT_EQ(image.pixel(0, 0), p.color(QPalette::Midlight).rgb());
    EXPECT_EQ(image.pixel(0, 15), p.color(QPalette::Midlight).rgb()); // the ring starts here
    EXPECT_EQ(image.pixel(1, 15), p.color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(1, 1), p.color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(30, 14), p.color(QPalette::Dark).rgb());

    label.SetBevel(bvNone);
    label.SetColor(QColor(10, 200, 30));
    image = Render(label);
    // Two points lie on the outer ring and two on the inner one, so a leftover bevel line on
    // either would show.
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 15), QPoint(1, 14), QPoint(30, 1)}) {
        EXPECT_EQ(image.pixel(corner), qRgb(10, 200, 30)) << corner.x() << "," << corner.y();
    }
}

TEST(TEditEx, EnteringByTabSelectsAllSoTypingReplaces) {
    QWidget window;
    auto* first = new TEditEx(&window);
    auto* second = new TEditEx(&window);
    second->move(0, 30);
    second->setText(QStringLiteral("120"));
    int exits = 0;
    QObject::connect(first, &TEditEx::Exit, [&exits] { ++exits; });
    window.show();
    window.activateWindow();
    // Widgets gain keyboard focus only in the active window, and activation arrives
    // asynchronously. Without this wait the focus checks below could fail at random.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    // Clears any earlier selection, so the one found after the Tab key must come from entering the
    // field.
    second->deselect();

    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), QStringLiteral("120"));
    QTest::keyClicks(second, QStringLiteral("95"));
    EXPECT_EQ(second->text(), QStringLiteral("95"));
    // Leaving the first field reports one exit; typing in the second adds none.
    EXPECT_EQ(exits, 1);
}

// Two fields in a shown window, the second holding a value and the first holding the focus.
class TEditExFocus : public ::testing::Test {
protected:
    // The window is the parent of both fields and deletes them, so the tests must not. An ASSERT
    // here ends SetUp and keeps the test body from running.
    void SetUp() override {
        first = new TEditEx(&window);
        second = new TEditEx(&window);
        second->setGeometry(0, 30, 120, 20);
        second->setText(QStringLiteral("4080"));
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        second->deselect();
    }

    QWidget window;
    TEditEx* first = nullptr;
    TEditEx* second = nullptr;
};

TEST_F(TEditExFocus, EnteringByMouseSelectsAllSoTypingReplaces) {
    // A click normally clears the selection and places the cursor, so selecting all has to outlast
    // the whole press and release that brings the focus.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), QStringLiteral("4080"));
    QTest::keyClicks(second, QStringLiteral("80"));
    EXPECT_EQ(second->text(), QStringLiteral("80"));

    // Once inside, a click places the cursor as in any edit.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(second->hasSelectedText());
}

TEST_F(TEditExFocus, DraggingIntoTheFieldSelectsWhatWasDragged) {
    int middle = 1; // where a click puts the cursor after "40"
    // Searches pixel by pixel because glyph widths depend on the font. The width check ends the
    // loop even if position 2 is not found.
    while (middle < second->width() && second->cursorPositionAt({middle, 10}) < 2) {
        ++middle;
    }
    const int start = 1;
    // This press also brings the focus into the field, but the drag that follows must win over
    // selecting all: "40" is expected, not "4080".
    QTest::mousePress(second, Qt::LeftButton, {}, QPoint(start, 10));
    QTest::mouseMove(second, QPoint(middle, 10));
    QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(middle, 10));
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->selectedText(), QStringLiteral("40"));
}

TEST_F(TEditExFocus, WithoutAutoSelectAClickOnlyPlacesTheCursor) {
    second->SetAutoSelect(false);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_TRUE(second->hasFocus());
    EXPECT_FALSE(second->hasSelectedText());
}

TEST(TEditEx, ChangingAlignmentKeepsTheText) {
    TEditEx field;
    field.setText(QStringLiteral("42"));
    field.SetAlignment(taRightJustify);
    // alignment() also carries a vertical flag, so the horizontal one is tested by mask, not by
    // equality.
    EXPECT_TRUE(field.alignment() & Qt::AlignRight);
    field.SetAlignment(taLeftJustify);
    EXPECT_TRUE(field.alignment() & Qt::AlignLeft);
    EXPECT_EQ(field.text(), QStringLiteral("42"));
    EXPECT_EQ(field.Alignment(), taLeftJustify);
}

} // namespace

namespace {

// File choosers open beside the given folder and wide enough for their columns (name, size,
// kind, date), within the screen.
TEST(FileChooser, OpensInItsFolderWideEnoughForItsColumns) {
    // Removes the folder and its contents when the test ends.
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("春の検査"));
    ASSERT_TRUE(QDir().mkpath(folder));
    FileChoice choice;
    choice.Folder = folder;
    choice.Filter = QStringLiteral("CSV (*.csv)");
    QFileDialog dialog;
    PrepareFileDialog(dialog, choice, QFileDialog::AcceptSave);
    // Canonical paths resolve symbolic links, so a temporary folder reached through a link still
    // compares equal.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder).canonicalPath());
    const QSize screen = dialog.screen()->availableGeometry().size();
    // The width must be 800 or, on a narrower screen, the screen's own width. The height may
    // exceed 480 but not fall below it unless the screen is lower.
    EXPECT_EQ(dialog.width(), std::min(800, screen.width()));
    EXPECT_GE(dialog.height(), std::min(480, screen.height()));
}

} // namespace
