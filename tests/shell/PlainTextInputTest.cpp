// Texts from files and from the user are shown as plain text, and a single-line field never
// takes a line break or another control character, however it comes in.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "shell/about/UAbort.h"
#include "shell/controls/LabelEx.h"
#include "shell/controls/SingleLineFilter.h"
#include "shell/newfile/UNewFile.h"
#include "shell/services/QtPrompts.h"
#include "text/Cp932.h"
#include "text/TextLines.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>

#include <functional>

namespace {

const QString Markup = QStringLiteral("<a href=\"file:///etc\">リンク</a><img src=\"/x.png\">");

// Runs `ask`, which opens one message box; reads how the box shows its text and closes it.
Qt::TextFormat FormatOfMessageBox(const std::function<void()>& ask) {
    Qt::TextFormat format = Qt::AutoText;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible()) {
                auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                format = label != nullptr ? label->textFormat() : box->textFormat();
                EXPECT_EQ(box->text(), Markup);
                poll.stop();
                box->done(QMessageBox::No);
            }
        }
    });
    poll.start(5);
    ask();
    return format;
}

TEST(PlainText, EveryMessageBoxAndQuestionShowsItsTextAsItStands) {
    QtPrompts prompts;
    const std::function<void()> asks[] = {
        [&] { prompts.ShowError(nullptr, Markup, Markup); },
        [&] {
            prompts.ShowCaptionedError(nullptr, QStringLiteral("不正なファイル"), Markup, Markup);
        },
        [&] { prompts.AskYesNo(nullptr, QStringLiteral("確認"), Markup); },
    };
    for (const auto& ask : asks) {
        EXPECT_EQ(FormatOfMessageBox(ask), Qt::PlainText);
    }
}

TEST(PlainText, LabelsThatShowTextFromFilesShowItAsItStands) {
    TLabelEx label;
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    const TAboutBox box;
    for (const char* name : {"ProductName", "Version", "Comments"}) {
        auto* shown = box.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_EQ(shown->textFormat(), Qt::PlainText) << name;
    }
}

// Puts the text into the field in each way the user can: pasting, dropping, typing over a
// selection (insert), and as the program sets it; returns what the field holds each time.
QStringList EveryWayIn(QLineEdit& field, const QString& text) {
    QStringList held;
    field.clear();
    QGuiApplication::clipboard()->setText(text);
    field.paste();
    held << field.text();

    field.clear();
    QMimeData dropped;
    dropped.setText(text);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    // Delivered to the field itself: outside a real drag the application routes no drops.
    static_cast<QObject&>(field).event(&drop);
    held << field.text();

    field.clear();
    field.insert(text);
    held << field.text();
    field.setText(text);
    held << field.text();
    return held;
}

TEST(SingleLineFilter, KeepsControlCharactersOutAndTheCursorInPlace) {
    QLineEdit field;
    KeepSingleLine(&field);
    for (const QString& held : EveryWayIn(field, QStringLiteral("山田\r\n太郎\t\x1f\x7f!"))) {
        EXPECT_EQ(held, QStringLiteral("山田太郎!"));
    }
    field.setText(QStringLiteral("a") + QChar(0) + QStringLiteral("b") + QChar(0x85));
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    field.setCursorPosition(1);
    field.insert(QStringLiteral("\r\nX\n"));
    EXPECT_EQ(field.text(), QStringLiteral("aXb"));
    EXPECT_EQ(field.cursorPosition(), 2);
}

// A character CP932 cannot hold would become "?" in the data file: it is kept out however it
// comes, each refused character told once; a surrogate pair is one character.
TEST(SingleLineFilter, KeepsOutWhatCp932CannotHoldAndTellsWhich) {
    QLineEdit field;
    KeepSingleLine(&field);
    QStringList told;
    QObject::connect(qobject_cast<const SingleLineFilter*>(field.validator()),
                     &SingleLineFilter::CharactersRefused,
                     [&told](const QString& characters) { told << characters; });
    const QString typed = QStringLiteral("𠮷野🍣é\r\n髙橋①𠮷");
    for (const QString& held : EveryWayIn(field, typed)) {
        EXPECT_EQ(held, QStringLiteral("野髙橋①"));
    }
    ASSERT_FALSE(told.isEmpty());
    for (const QString& characters : told) {
        EXPECT_EQ(characters, QStringLiteral("𠮷🍣é"));
    }
    field.setText(QStringLiteral("ab"));
    field.setCursorPosition(1);
    field.insert(QStringLiteral("🍣X"));
    EXPECT_EQ(field.text(), QStringLiteral("aXb"));
    EXPECT_EQ(field.cursorPosition(), 2);
}

TEST(SingleLineFilter, GuardsEverySingleLineFieldOfTheNewFileDialog) {
    TFNewFileDlg dialog;
    for (const char* name : {"Edit1", "Edit2", "Ed_FileName"}) {
        auto* field = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        field->setEnabled(true);
        EXPECT_EQ(EveryWayIn(*field, QStringLiteral("a\r\nb")).join(QLatin1Char('|')),
                  QStringLiteral("ab|ab|ab|ab"))
            << name;
    }
}

class SingleLineWindowTest : public WindowTest {};

TEST_F(SingleLineWindowTest, APastedLineBreakNeverSplitsAnExamineeInTheFile) {
    OpenWindow();
    for (QLineEdit* field : window_->findChildren<QLineEdit*>()) {
        EXPECT_NE(dynamic_cast<const SingleLineFilter*>(field->validator()), nullptr)
            << field->objectName().toStdString();
    }
    auto* name = Find<QLineEdit>("ed_PName");
    name->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("山田\r\n太郎"));
    name->paste();
    Find<QPlainTextEdit>("Memo1")->setPlainText(QStringLiteral("遅刻\n再検査") + QChar(0) +
                                                QStringLiteral("要"));
    ClickButton(window_.get(), "Button1");

    const std::vector<std::string> lines = SplitTextLines(ReadBytes(WorkPath("Mirdatmp.csv")));
    ASSERT_EQ(lines.size(), 6u);
    const ExamineeRecord examinee = ReadExamineeLine(lines[5]);
    EXPECT_EQ(examinee.Name, Cp932::FromUtf8("山田太郎"));
    EXPECT_EQ(examinee.MemoLines,
              (std::vector<std::string>{Cp932::FromUtf8("遅刻"), Cp932::FromUtf8("再検査要")}));
}

// 𠮷 in a name and an emoji in the memo never reach the file as "?": both are kept out as they
// come in, and the status bar names them.
TEST_F(SingleLineWindowTest, ACharacterTheFileCannotHoldIsRefusedAndTheStatusBarSaysWhy) {
    OpenWindow();
    auto* name = Find<QLineEdit>("ed_PName");
    name->setFocus();
    name->insert(QStringLiteral("𠮷田 太郎"));
    auto* status = Find<QStatusBar>("StatusBar1");
    EXPECT_EQ(status->currentMessage(),
              QStringLiteral(
                  "「𠮷」はデータファイルの文字コード (CP932) にない文字のため入力できません"));
    auto* memo = Find<QPlainTextEdit>("Memo1");
    memo->setFocus();
    memo->insertPlainText(QStringLiteral("遅刻😀\n再検査"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("遅刻\n再検査"));
    EXPECT_TRUE(status->currentMessage().startsWith(QStringLiteral("「😀」")));
    ClickButton(window_.get(), "Button1");

    const std::vector<std::string> lines = SplitTextLines(ReadBytes(WorkPath("Mirdatmp.csv")));
    ASSERT_EQ(lines.size(), 6u);
    const ExamineeRecord examinee = ReadExamineeLine(lines[5]);
    EXPECT_EQ(examinee.Name, Cp932::FromUtf8("田 太郎"));
    EXPECT_EQ(examinee.MemoLines,
              (std::vector<std::string>{Cp932::FromUtf8("遅刻"), Cp932::FromUtf8("再検査")}));
}

} // namespace
