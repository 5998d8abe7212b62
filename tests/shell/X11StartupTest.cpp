// The main window's start under X11 with a window manager (run by tools/under-x11.sh; skipped on
// any other platform): the window manager tells the frame before the window is mapped, so the
// window is mapped in its final size and state and laid out for it once; nothing is resized
// once it has been painted, and the frame stands where the settings put it. Where the frame
// stands is asked of the X server and the window manager, not of Qt: the window's place and size
// (xwininfo) widened by the frame the manager put around it (_NET_FRAME_EXTENTS, xprop).
#include "WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <optional>
#include <ostream>

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

namespace {

// What an X tool prints about `window`, or an empty text when it fails.
QString AskX(const QString& tool, QStringList arguments, WId window) {
    QProcess process;
    arguments.prepend(QStringLiteral("0x") + QString::number(window, 16));
    arguments.prepend(QStringLiteral("-id"));
    process.start(tool, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The numbers of the first line of `text` that matches `pattern` (its captures), or none.
std::optional<std::vector<int>> Numbers(const QString& text, const QString& pattern) {
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (int k = 1; k <= match.lastCapturedIndex(); ++k) {
        numbers.push_back(match.captured(k).toInt());
    }
    return numbers;
}

// The frame of `window` as the window manager has it: the window's place on the screen and its
// size, widened by the extents of the frame around it (left, right, top, bottom). None while
// either is unknown.
std::optional<QRect> ManagersFrame(WId window) {
    const QString info = AskX(QStringLiteral("xwininfo"), {}, window);
    const auto x = Numbers(info, QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)"));
    const auto y = Numbers(info, QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)"));
    const auto width = Numbers(info, QStringLiteral("\\n\\s*Width:\\s+(\\d+)"));
    const auto height = Numbers(info, QStringLiteral("\\n\\s*Height:\\s+(\\d+)"));
    const auto extents =
        Numbers(AskX(QStringLiteral("xprop"), {QStringLiteral("_NET_FRAME_EXTENTS")}, window),
                QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    if (!x || !y || !width || !height || !extents) {
        return std::nullopt;
    }
    const std::vector<int>& e = *extents;
    return QRect(x->front() - e[0], y->front() - e[2], width->front() + e[0] + e[1],
                 height->front() + e[2] + e[3]);
}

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
    const std::optional<QRect> frame = ManagersFrame(window_->winId());
    ASSERT_TRUE(frame.has_value()) << "xwininfo and xprop tell the frame";
    EXPECT_EQ(*frame, QRect(40, 30, 900, 700));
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

// The settings keep the frame as the window manager has it at closing: its corner, where the
// frame was moved to, and its size.
TEST_F(X11StartTest, ClosingKeepsTheManagersFrame) {
    WriteTable("mirda.ini", "[Window]\nLeft=40\nTop=30\nWidth=900\nHeight=700\nStatus=0\n");
    OpenAndSettle();
    window_->move(300, 200);
    std::optional<QRect> frame;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            frame = ManagersFrame(window_->winId());
            return frame && frame->topLeft() == QPoint(300, 200);
        },
        EventuallyMilliseconds));
    ASSERT_TRUE(frame.has_value());
    ASSERT_EQ(frame->topLeft(), QPoint(300, 200)) << "the frame moved";
    ASSERT_NE(frame->size(), window_->size()) << "a framing manager";
    QTest::qWait(300); // the window takes the X server's notices of the move before closing
    ASSERT_TRUE(window_->close());
    QFile file(QString::fromStdString(SettingsPath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string settings = file.readAll().toStdString();
    const std::string bounds = "Left=300\r\nTop=200\r\nWidth=" + std::to_string(frame->width()) +
                               "\r\nHeight=" + std::to_string(frame->height()) + "\r\n";
    EXPECT_NE(settings.find(bounds), std::string::npos) << settings << "\nwanted\n" << bounds;
}

} // namespace
