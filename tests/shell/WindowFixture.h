#pragma once

#include "ScriptedPrompts.h"
#include "shell/mainwindow/UMain.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Qt's QTRY_ macros report to QTest, not to GoogleTest: a failure of theirs would return from
// the test unseen. These handle events until the condition holds or five seconds pass, then
// check it as GoogleTest's EXPECT_ does.
constexpr int EventuallyMilliseconds = 5000;
#define EXPECT_EVENTUALLY(condition)                                                               \
    EXPECT_TRUE(                                                                                   \
        QTest::qWaitFor([&] { return static_cast<bool>(condition); }, EventuallyMilliseconds))     \
        << #condition
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                                     \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, EventuallyMilliseconds);     \
        EXPECT_EQ(actual, expected);                                                               \
    } while (false)

// A QString in GoogleTest's messages as its text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A real main window on the offscreen platform, with its conversion tables and settings file
// in a temporary folder and scripted prompts. The made-up tables give test 1 at raw score 5 the
// converted score 70 (MirdaA.dat) or 60 (MirdaC.dat). The current directory is a folder of
// its own inside the temporary one while the test runs. Both folders have Japanese names, so
// that every path the window handles crosses the path boundary as more than ASCII. The settings
// place the window at 800 x 600 in the normal state.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteTable(const char* fileName, const std::string& text);
    void RemoveTable(const char* fileName);
    std::string TablePath(const char* fileName) const;
    // Shows the window; its start-up dialog is answered by `startDialog` (cancelled when none).
    // Returns once the window is active and its starting file, if any, is read.
    void OpenWindow(std::function<int(QDialog&)> startDialog = nullptr);
    // Shows the window as OpenWindow does, but waits for nothing.
    void ShowWindow(std::function<int(QDialog&)> startDialog = nullptr);
    // Waits until the profile chart and the group table are drawn (they follow the window's
    // first painting).
    void WaitForPictures();
    std::string SettingsPath() const;
    std::string WorkPath(const char* fileName) const; // in the current directory, 作業

    template <typename Control> Control* Find(const char* name) const {
        auto* control = window_->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString Caption(const char* labelName) const { return Find<QLabel>(labelName)->text(); }
    QString FocusedName() const;

    // Puts the focus into the field, types the text over its content and presses Enter.
    void TypeAndEnter(const char* fieldName, const QString& text);
    void Focus(const char* controlName);

    Path startingFile_; // given to the window as `mirda FILE` would, when not empty
    StartingFileTiming startingFileTiming_; // when the window reads it
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/ミルダ検査-XXXXXX")};
    QString previousDirectory_;
    ScriptedPrompts* prompts_ = nullptr; // owned by the window
    std::unique_ptr<TForm1> window_;
};
