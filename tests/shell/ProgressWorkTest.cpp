// Work done off the screen's thread: this thread goes on while it runs, a progress window shows
// only when the work outlasts its delay, and the work's end (or failure) comes back here.
#include "WindowFixture.h"

#include "shell/services/ProgressWork.h"

#include <QProgressDialog>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

constexpr int Never = 3600 * 1000;

// Work that runs until the test lets it end.
class HeldWork {
public:
    std::function<void()> Work() {
        return [this] {
            while (!released_) {
                std::this_thread::yield();
            }
            ended_ = true;
        };
    }
    void Release() { released_ = true; }
    bool Ended() const { return ended_; }

private:
    std::atomic<bool> released_{false};
    std::atomic<bool> ended_{false};
};

class ProgressWorkTest : public ::testing::Test {
protected:
    QProgressDialog* Progress() const {
        return window_.findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
    }
    std::unique_ptr<ProgressWork> Start(int progressAfter, std::function<void()> work) {
        return std::make_unique<ProgressWork>(&window_, QStringLiteral("作業中"), progressAfter,
                                              std::move(work), [this](std::exception_ptr failure) {
                                                  ++doneCalls_;
                                                  failure_ = std::move(failure);
                                              });
    }

    QWidget window_;
    int doneCalls_ = 0;
    std::exception_ptr failure_;
};

// Outlasting its delay, held work has the progress window shown, and this thread keeps going
// meanwhile; the window goes with the work, and the end comes back once.
TEST_F(ProgressWorkTest, TheProgressWindowShowsWhileWorkOutlastsItsDelay) {
    HeldWork held;
    const auto work = Start(1, held.Work());
    EXPECT_EVENTUALLY(Progress() != nullptr && Progress()->isVisible());
    EXPECT_EQ(Progress()->labelText(), QStringLiteral("作業中"));
    EXPECT_TRUE(work->Running());
    EXPECT_EQ(doneCalls_, 0);
    held.Release();
    EXPECT_EVENTUALLY(!work->Running());
    EXPECT_EQ(doneCalls_, 1);
    EXPECT_FALSE(failure_);
    EXPECT_EQ(Progress(), nullptr) << "gone with the work";
}

TEST_F(ProgressWorkTest, WorkWithinItsDelayShowsNoProgressAndItsFailureComesBack) {
    const auto work = Start(Never, [] { throw std::runtime_error("disk"); });
    EXPECT_EQ(doneCalls_, 0) << "the end comes back through the event loop";
    EXPECT_EVENTUALLY(!work->Running());
    EXPECT_EQ(doneCalls_, 1);
    ASSERT_TRUE(failure_);
    EXPECT_THROW(std::rethrow_exception(failure_), std::runtime_error);
    EXPECT_EQ(Progress(), nullptr);
}

// Abandoned, the work loses its progress window and its end is never told; destroying the
// object waits for the work to end.
TEST_F(ProgressWorkTest, AbandonedWorkEndsUnseen) {
    HeldWork held;
    auto work = Start(0, held.Work());
    EXPECT_NE(Progress(), nullptr) << "a delay of 0 shows the progress at once";
    work->Abandon();
    EXPECT_FALSE(work->Running());
    EXPECT_EQ(Progress(), nullptr);
    held.Release();
    work.reset();
    EXPECT_TRUE(held.Ended());
    QCoreApplication::processEvents();
    EXPECT_EQ(doneCalls_, 0);
}

TEST_F(ProgressWorkTest, DestroyedBeforeTheWorkEndsItWaitsForItAndTellsNoEnd) {
    HeldWork held;
    auto work = Start(Never, held.Work());
    std::thread releaser([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        held.Release();
    });
    work.reset();
    EXPECT_TRUE(held.Ended());
    releaser.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(doneCalls_, 0);
}

} // namespace
