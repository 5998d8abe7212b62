// The settings file through the window: placement, state and data folder from one run to the
// next.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include <QAction>
#include <QDialog>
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
    EXPECT_EVENTUALLY_EQ(window_->size(), QSize(800, 600));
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
    EXPECT_EVENTUALLY(window_->isMaximized());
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

// A place saved at another scale, on a larger monitor or of a size no screen has: the frame comes
// back inside the screen's free area with the navigation buttons on it; the next close keeps the
// fitted frame.
TEST_F(SettingsTest, ASavedPlaceLargerThanTheScreenIsFittedIntoIt) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(available, QRect(0, 0, 1280, 1024));
    const struct {
        const char* Saved;
        QRect Frame;
    } cases[] = {
        {"Left=200\nTop=100\nWidth=1920\nHeight=1160\n", QRect(0, 0, 1280, 1024)},
        {"Left=900\nTop=700\nWidth=804\nHeight=624\n", QRect(476, 400, 804, 624)},
        {"Left=-3000\nTop=-10\nWidth=804\nHeight=624\n", QRect(0, 0, 804, 624)},
        {"Left=10\nTop=20\nWidth=99999999\nHeight=99999999\n", QRect(0, 0, 1280, 1024)},
    };
    for (const auto& c : cases) {
        WriteTable("mirda.ini", std::string("[Window]\n") + c.Saved + "Status=0\n");
        OpenWindow();
        EXPECT_EQ(window_->frameGeometry(), c.Frame) << c.Saved;
        const QRect lastButton(Find<QWidget>("SpeedButton5")->mapToGlobal(QPoint(0, 0)),
                               Find<QWidget>("SpeedButton5")->size());
        EXPECT_TRUE(available.contains(lastButton)) << c.Saved;
        ASSERT_TRUE(window_->close());
        EXPECT_NE(Settings().find("Left=" + std::to_string(c.Frame.x()) +
                                  "\r\nTop=" + std::to_string(c.Frame.y()) + "\r\n"),
                  std::string::npos)
            << Settings();
    }
}

// The preview windows (here the summary) open at four fifths of the free area the first time,
// then at the size the last one was closed at, also in the next run.
TEST_F(SettingsTest, PreviewWindowsRememberTheirSize) {
    OpenWindow();
    QSize opened;
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        opened = dialog.size();
        dialog.resize(900, 640);
        return static_cast<int>(QDialog::Accepted);
    });
    Find<QAction>("File_Summary")->trigger();
    EXPECT_EQ(opened, QSize(1024, 819));
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        opened = dialog.size();
        return static_cast<int>(QDialog::Accepted);
    });
    Find<QAction>("File_Summary")->trigger();
    EXPECT_EQ(opened, QSize(900, 640));
    ASSERT_TRUE(window_->close());
    EXPECT_NE(Settings().find("[Preview]\r\nWidth=900\r\nHeight=640\r\n"), std::string::npos)
        << Settings();

    OpenWindow();
    prompts_->DialogAnswers.push_back([&](QDialog& dialog) {
        opened = dialog.size();
        return static_cast<int>(QDialog::Accepted);
    });
    Find<QAction>("File_Summary")->trigger();
    EXPECT_EQ(opened, QSize(900, 640));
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
