// The settings file through the window: placement, state and data folder from one run to the
// next.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

class SettingsTest : public WindowTest {
protected:
    std::string Settings() const { return ReadBytes(SettingsPath()); }
};

TEST_F(SettingsTest, WithoutAFileTheWindowIsCentredThenMaximised) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(SettingsPath())));
    OpenWindow();
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_EQ(window_->Settings().Status, 2);
    EXPECT_EQ(window_->Settings().DataFolder.Bytes(), TablePath(""));

    window_->showNormal();
    const QSize screen = window_->screen()->geometry().size();
    QTRY_COMPARE(window_->size(), QSize(800, 600));
    EXPECT_EQ(window_->pos(), QPoint((screen.width() - 800) / 2, (screen.height() - 600) / 2));
}

// Left, Top, Width and Height are the frame's edges when written and when applied: the window
// comes back to the pixel where it was closed (the offscreen windows have a 2-pixel frame).
TEST_F(SettingsTest, ClosingKeepsPlaceSizeStateAndFolderForTheNextStart) {
    const std::string path = WorkPath("三年一組.csv");
    OpenWindow(NewFileAnswer(QString::fromStdString(path)));
    EXPECT_FALSE(window_->isMaximized());
    EXPECT_EQ(window_->frameGeometry().topLeft(), QPoint(40, 30));
    window_->move(60, 50);
    window_->resize(900, 700);
    const QRect closed = window_->frameGeometry();
    ASSERT_EQ(closed.topLeft(), QPoint(60, 50));
    const QMargins frame = window_->windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull()) << "a platform that draws frames";
    ASSERT_TRUE(window_->close());
    EXPECT_EQ(Settings(),
              "[Window]\r\nLeft=60\r\nTop=50\r\nWidth=" + std::to_string(closed.width()) +
                  "\r\nHeight=" + std::to_string(closed.height()) +
                  "\r\nStatus=0\r\n[Data]\r\nPath=" + WorkPath("") + "\r\n");

    for (int start = 0; start < 2; ++start) { // and again: nothing creeps
        OpenWindow();
        EXPECT_EQ(window_->frameGeometry(), closed);
        EXPECT_EQ(window_->size(), QSize(900, 700));
        EXPECT_EQ(window_->Settings().DataFolder.Bytes(),
                  start == 0 ? WorkPath("") : TablePath(""));
        ASSERT_TRUE(window_->close());
    }
}

// Maximised at closing: the maximised bounds and Status 2 are kept, and the next start
// maximises again.
TEST_F(SettingsTest, MaximisedWindowComesBackMaximised) {
    OpenWindow();
    window_->showMaximized();
    QTRY_VERIFY(window_->isMaximized());
    const QRect maximised = window_->frameGeometry();
    ASSERT_TRUE(window_->close());
    const std::string written = Settings();
    EXPECT_NE(written.find("Status=2\r\n"), std::string::npos);
    EXPECT_NE(written.find("Width=" + std::to_string(maximised.width()) + "\r\n"),
              std::string::npos);
    EXPECT_NE(written.find("Path=\r\n"), std::string::npos); // Mirdatmp.csv has no folder

    OpenWindow();
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_EQ(window_->Settings().DataFolder.Bytes(), TablePath(""));
}

TEST_F(SettingsTest, MinimisedWindowComesBackMinimised) {
    WriteTable("mirda.ini", "[Window]\nLeft=40\nTop=30\nWidth=800\nHeight=600\nStatus=1\n");
    OpenWindow();
    EXPECT_EQ(window_->Settings().Status, 1);
    EXPECT_TRUE(window_->windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(window_->isMaximized());
}

TEST_F(SettingsTest, UnwritableSettingsAreReportedAndTheWindowClosesAllTheSame) {
    OpenWindow();
    const std::string folder = WorkPath("");
    window_->SetSettingsFile(Path(folder));
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(prompts_->Errors,
              QStringList{QString::fromStdString(folder) + QStringLiteral(" に書き込めません.")});
}

} // namespace
