// The main window's start under X11 with a window manager (run by tools/under-x11.sh; skipped on
// any other platform): the window manager tells the frame before the window is mapped, so the
// window is mapped in its final size and state and laid out for it once; nothing is resized
// once it has been painted, and the frame stands where the settings put it.
#include "WindowFixture.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWindow>

namespace {

// Counts, for the main window, its paintings of the whole window and its resizes from its
// showing on, each of which lays the window out again: all of them, and those after the first
// painting. An X server may expose a freshly mapped window twice when it is busy, so the
// paintings are not held to one: a second layout is what costs.
class StartWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = qobject_cast<TForm1*>(watched);
        if (window == nullptr) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            shown_ = true;
        } else if (event->type() == QEvent::Paint &&
                   static_cast<QPaintEvent*>(event)->region().contains(window->rect())) {
            ++WholePaintings;
        } else if (event->type() == QEvent::Resize && shown_) {
            ++ResizesOnceShown;
            ResizesAfterPainting += WholePaintings > 0 ? 1 : 0;
        }
        return false;
    }
    int WholePaintings = 0;
    int ResizesOnceShown = 0;
    int ResizesAfterPainting = 0;

private:
    bool shown_ = false;
};

class X11StartTest : public WindowTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            GTEST_SKIP() << "needs an X server with a window manager (tools/under-x11.sh)";
        }
        WindowTest::SetUp();
        QApplication::instance()->installEventFilter(&watch_);
    }
    void TearDown() override {
        QApplication::instance()->removeEventFilter(&watch_);
        if (window_ != nullptr) {
            window_->close();
        }
        WindowTest::TearDown();
    }
    // Opens the window and lets the window manager finish with it.
    void OpenAndSettle() {
        OpenWindow();
        QTest::qWait(700);
    }
    StartWatch watch_;
};

TEST_F(X11StartTest, ASavedFrameIsTheWindowsFrameFromItsFirstPainting) {
    WriteTable("mirda.ini", "[Window]\nLeft=40\nTop=30\nWidth=900\nHeight=700\nStatus=0\n");
    OpenAndSettle();
    EXPECT_FALSE(window_->isMaximized());
    EXPECT_FALSE(window_->windowHandle()->frameMargins().isNull()) << "a framing manager";
    EXPECT_EQ(window_->frameGeometry(), QRect(40, 30, 900, 700));
    EXPECT_GE(watch_.WholePaintings, 1);
    EXPECT_EQ(watch_.ResizesOnceShown, 1) << "to the saved size less the frame, before mapping";
}

TEST_F(X11StartTest, WithoutSettingsTheWindowIsMappedMaximisedAndPaintedOnce) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(SettingsPath())));
    OpenAndSettle();
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_GE(watch_.WholePaintings, 1);
    EXPECT_EQ(watch_.ResizesOnceShown, 1) << "once, to the maximised size, as offscreen";
    EXPECT_EQ(watch_.ResizesAfterPainting, 0);
}

} // namespace
