// Keys of the main window: the record buttons and 入力終了 from the keyboard, print and help,
// the menus' access keys, the position box that only shows, and Escape on the help window and
// the preview.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "shell/help/HelpWindow.h"
#include "shell/printing/UPreview.h"
#include "text/Cp932.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <map>

namespace {

class KeysTest : public WindowTest {
protected:
    void Start() {
        path_ = WorkPath("三年一組.csv");
        WriteDataFile(path_, {Examinee("一郎", "1"), Examinee("二郎", "2"), Examinee("三郎", "3")});
        OpenWindow([this](QDialog& dialog) {
            prompts_->OpenFileAnswers.push_back(QString::fromStdString(path_));
            return OpenExistingAnswer()(dialog);
        });
    }
    QString Position() const { return Find<QLineEdit>("EditEx20")->text(); }
    void Press(const char* focused, QKeyCombination key) {
        Focus(focused);
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    std::string path_;
};

// Pressed in an edit field, which would otherwise take Ctrl+Home and Ctrl+End for itself.
TEST_F(KeysTest, RecordKeysMoveFromAnyField) {
    Start();
    const struct {
        QKeyCombination Key;
        const char* Position;
    } presses[] = {
        {Qt::CTRL | Qt::Key_Home, "1/3"}, {Qt::CTRL | Qt::Key_PageDown, "2/3"},
        {Qt::CTRL | Qt::Key_End, "3/3"},  {Qt::CTRL | Qt::Key_PageUp, "2/3"},
        {Qt::CTRL | Qt::Key_N, "4/3"},
    };
    for (const char* field : {"EditEx1", "ed_PName"}) {
        for (const auto& press : presses) {
            Press(field, press.Key);
            EXPECT_EQ(Position(), QString::fromLatin1(press.Position))
                << QKeySequence(press.Key).toString().toStdString() << " in " << field;
        }
    }
}

// Ctrl+S commits as a click on 入力終了 does, with the score still in its focused field.
TEST_F(KeysTest, CommitKeyStoresTheFieldBeingTypedIn) {
    Start();
    Focus("EditEx1");
    auto* field = Find<QLineEdit>("EditEx1");
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("180"));
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadExamineeLine(window_->Working().ExamineeLines()[2]).RawEntry[0], "180");
    EXPECT_EQ(ReadExamineeLine(ReadExamineeFile(Path(path_)).Content->ExamineeLines[2]).RawEntry[0],
              "180");
    EXPECT_EQ(FocusedName(), QStringLiteral("Button1"));
}

TEST_F(KeysTest, KeysAreShownAndPrintAndHelpHaveTheirs) {
    OpenWindow();
    const std::pair<const char*, const char*> tips[] = {
        {"SpeedButton1", "最初の受検者 (Ctrl+Home)"}, {"SpeedButton2", "前の受検者 (Ctrl+PgUp)"},
        {"SpeedButton3", "次の受検者 (Ctrl+PgDown)"}, {"SpeedButton4", "最後の受検者 (Ctrl+End)"},
        {"SpeedButton5", "新しい受検者 (Ctrl+N)"},
    };
    for (const auto& [button, tip] : tips) {
        EXPECT_EQ(Find<QToolButton>(button)->toolTip(), QString::fromUtf8(tip));
    }
    EXPECT_EQ(Find<QPushButton>("Button1")->toolTip(), QStringLiteral("入力終了 (Ctrl+S)"));
    EXPECT_EQ(Find<QAction>("File_Print")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(Find<QAction>("H1")->shortcut(), QKeySequence(Qt::Key_F1));
}

// The underlined letter chooses an item of an open menu (with Alt, a menu of the menu bar) only
// when no other item of that menu has the same letter: with two, the key would move between them
// and choose neither. 印刷ﾌﾟﾚﾋﾞｭｰ keeps its V.
TEST_F(KeysTest, NoTwoItemsOfAMenuShareAnAccessKey) {
    OpenWindow();
    std::vector<QWidget*> menus{window_->menuBar()};
    for (QMenu* menu : window_->findChildren<QMenu*>()) {
        menus.push_back(menu);
    }
    ASSERT_GE(menus.size(), 3u) << "the menu bar, ﾌｧｲﾙ and ﾍﾙﾌﾟ";
    for (const QWidget* menu : menus) {
        std::map<int, QString> itemOfKey;
        for (const QAction* item : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (key.isEmpty()) {
                continue;
            }
            const auto [held, first] = itemOfKey.emplace(key[0].toCombined(), item->text());
            EXPECT_TRUE(first) << item->text().toStdString() << " and "
                               << held->second.toStdString() << " share "
                               << key.toString().toStdString();
        }
    }
    EXPECT_EQ(QKeySequence::mnemonic(Find<QAction>("File_Preview")->text()),
              QKeySequence(Qt::ALT | Qt::Key_V));
}

// The position box takes neither the focus nor text.
TEST_F(KeysTest, ThePositionBoxOnlyShows) {
    Start();
    auto* position = Find<QLineEdit>("EditEx20");
    EXPECT_TRUE(position->isReadOnly());
    EXPECT_EQ(position->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(position, Qt::LeftButton);
    EXPECT_NE(FocusedName(), QStringLiteral("EditEx20"));
    QTest::keyClicks(position, QStringLiteral("x92"));
    EXPECT_EQ(position->text(), QStringLiteral("3/3"));
}

// Ctrl+N from wherever the clerk typed leaves the focus in the new examinee's first field, so
// that typing never goes on in a field of the examinee before.
TEST_F(KeysTest, TheNewExamineeKeyPutsTheFocusInTheFirstField) {
    Start();
    for (const char* field : {"EditEx19", "Memo1", "ed_PNum"}) {
        Press(field, Qt::CTRL | Qt::Key_N);
        EXPECT_EQ(Position(), QStringLiteral("4/3"));
        EXPECT_EQ(FocusedName(), QStringLiteral("ed_School")) << "from " << field;
        ClickButton(window_.get(), "SpeedButton4");
    }
}

// In 備考, Ctrl+Enter starts a new line; Enter alone moves on and adds none.
TEST_F(KeysTest, ControlEnterStartsANewLineInTheMemo) {
    Start();
    auto* memo = Find<QPlainTextEdit>("Memo1");
    memo->clear();
    Focus("Memo1");
    QTest::keyClicks(memo, QStringLiteral("ab"));
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral("cd"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(FocusedName(), QStringLiteral("Memo1"));
    QTest::keyClick(memo, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab\ncd\n"));
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab\ncd\n"));
    EXPECT_NE(FocusedName(), QStringLiteral("Memo1"));
}

TEST(EscapeKey, ClosesTheHelpWindowAndThePreview) {
    HelpWindow help;
    ASSERT_TRUE(help.LoadHelpFile(QStringLiteral(HELP_SOURCE_FILE)));
    TFPreview preview;
    for (QWidget* window : {static_cast<QWidget*>(&help), static_cast<QWidget*>(&preview)}) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
}

} // namespace
