// The program's own message boxes as a clerk answers them from the keyboard.
#include "shell/services/QtPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `ask`, which opens one message box, and presses Return on it once it shows.
bool AnswerWithReturn(const std::function<bool()>& ask) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible()) {
                poll.stop();
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
        }
    });
    poll.start(5);
    return ask();
}

// Return takes the default button: はい for an ordinary question, いいえ for one whose はい
// replaces or loses something.
TEST(QtPrompts, ReturnAnswersNoWhereNoIsTheDefault) {
    QtPrompts prompts;
    EXPECT_TRUE(AnswerWithReturn(
        [&] { return prompts.AskYesNo(nullptr, QStringLiteral("確認"), QStringLiteral("?")); }));
    EXPECT_FALSE(AnswerWithReturn([&] {
        return prompts.AskYesNoDefaultNo(nullptr, QStringLiteral("確認"),
                                         QStringLiteral("a.csvを上書きしてもよろしいですか？"));
    }));
}

} // namespace
