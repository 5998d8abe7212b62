// Work done off the screen's thread: the windows keep painting, and a progress window shows
// only when the work outlasts a blink.
#include "shell/services/ProgressWork.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Whether the progress window was on the screen at any check while `work` ran.
bool ProgressShownDuring(QWidget& parent, const std::function<void()>& work) {
    bool shown = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const auto* progress = parent.findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
        shown = shown || (progress != nullptr && progress->isVisible());
    });
    look.start(10);
    RunShowingProgress(&parent, QStringLiteral("作業中"), work);
    return shown;
}

TEST(ProgressWorkTest, ShowsProgressOnlyWhenTheWorkOutlastsABlink) {
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto sleepFor = [](int milliseconds) {
        return [milliseconds] {
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        };
    };
    EXPECT_FALSE(ProgressShownDuring(window, sleepFor(BlinkMilliseconds / 5)));
    EXPECT_TRUE(ProgressShownDuring(window, sleepFor(BlinkMilliseconds * 3)));
    EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr) << "gone with the work";
}

TEST(ProgressWorkTest, TheWorksFailureComesBackToTheCaller) {
    QWidget window;
    EXPECT_THROW(RunShowingProgress(&window, QStringLiteral("作業中"),
                                    [] { throw std::runtime_error("disk"); }),
                 std::runtime_error);
    int done = 0;
    RunShowingProgress(&window, QStringLiteral("作業中"), [&done] { ++done; });
    EXPECT_EQ(done, 1);
}

} // namespace
