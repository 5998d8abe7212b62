/*
 * Checks the help file, the window that shows it and the commands that open it. HelpWindow loads
 * one HTML file and shows a single topic at a time, picked by a context number whose anchor is
 * "context-" plus that number. The free functions work on state shared by the process: SetHelpFile
 * names the file, ShowHelpContext and ShowHelpContents show the window, and OpenHelpWindow returns
 * it or null. The test that opens this shared window also deletes it, because the next one would
 * find it otherwise.
 */
#include "shell/help/Help.h"
#include "shell/help/HelpWindow.h"
#include "text/MirdaError.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

QString ShownText(const HelpWindow& window) {
    return window.findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText();
}

// The extension of the file name gives way to .hlp, or .hlp is appended when there is none. A dot
// in a folder name does not count: /home/a.b/other becomes /home/a.b/other.hlp, not /home/a.hlp.
TEST(HelpFile, FollowsTheProgramsFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/mirda/mirda", "/opt/mirda/mirda.hlp"},
        {"/opt/mirda/mirda.exe", "/opt/mirda/mirda.hlp"},
        {"/home/a.b/other.exe", "/home/a.b/other.hlp"},
        {"/home/a.b/other", "/home/a.b/other.hlp"},
    };
    for (const auto& [program, help] : cases) {
        EXPECT_EQ(HelpFileOf(QString::fromUtf8(program)), QString::fromUtf8(help)) << program;
    }
}

TEST(HelpFile, TheBuildPutsItBesideTheProgram) {
    QFile built(QStringLiteral(BUILT_HELP_FILE));
    QFile source(QStringLiteral(HELP_SOURCE_FILE));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The comparison is byte for byte, so an outdated copy beside the program fails.
    EXPECT_EQ(built.readAll(), source.readAll());
}

// Each topic has an anchor of its own, and every link within the file leads to one: a context
// number given twice would send the links meant for one topic to the other.
TEST(HelpFile, EveryAnchorIsDefinedOnceAndEveryLinkLeadsToOne) {
    QFile source(QStringLiteral(HELP_SOURCE_FILE));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(source.readAll());
    QSet<QString> anchors;
    auto defined = QRegularExpression(QStringLiteral("<a name=\"([^\"]*)\"")).globalMatch(html);
    while (defined.hasNext()) {
        const QString anchor = defined.next().captured(1);
        EXPECT_FALSE(anchors.contains(anchor)) << anchor.toStdString() << " is defined twice";
        anchors.insert(anchor);
    }
    // A floor on the count keeps the test from passing emptily if the pattern stops matching, say
    // because name is no longer the first attribute of the tag.
    EXPECT_GE(anchors.size(), 15);
    int links = 0;
    auto linked = QRegularExpression(QStringLiteral("href=\"#([^\"]*)\"")).globalMatch(html);
    while (linked.hasNext()) {
        const QString target = linked.next().captured(1);
        EXPECT_TRUE(anchors.contains(target)) << "#" << target.toStdString() << " leads nowhere";
        ++links;
    }
    EXPECT_GE(links, 50);
}

class HelpWindowTest : public testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test runs on a window without its file.
    void SetUp() override { ASSERT_TRUE(Window.LoadHelpFile(QStringLiteral(HELP_SOURCE_FILE))); }
    HelpWindow Window;
};

TEST_F(HelpWindowTest, ContextOneIsTheMainTopic) {
    EXPECT_TRUE(Window.ShowContext(1));
    EXPECT_EQ(Window.CurrentTopic(), QStringLiteral("context-1"));
    EXPECT_TRUE(ShownText(Window).startsWith(QStringLiteral("ミルダくん！ヘルプ")));
}

TEST_F(HelpWindowTest, ContextTenIsStartingATestingOccasion) {
    EXPECT_TRUE(Window.ShowContext(10));
    EXPECT_EQ(Window.CurrentTopic(), QStringLiteral("context-10"));
    const QString text = ShownText(Window);
    EXPECT_TRUE(text.startsWith(QStringLiteral("検査の始め方"))) << text.left(40).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ﾌｧｲﾙの新規作成")));
    EXPECT_FALSE(text.contains(QStringLiteral("受検者の切り替えと削除")))
        << "a topic is shown alone";
}

TEST_F(HelpWindowTest, UnknownContextShowsTheContents) {
    // False reports the unknown number, yet a topic is still shown: the one of context 1.
    EXPECT_FALSE(Window.ShowContext(999));
    EXPECT_EQ(Window.CurrentTopic(), QStringLiteral("context-1"));
}

TEST_F(HelpWindowTest, ContentsListEveryTopicAndEveryIndexEntryLeadsToOne) {
    const auto* contents = Window.findChild<QTreeWidget*>(QStringLiteral("HelpContents"));
    ASSERT_NE(contents, nullptr);
    EXPECT_GE(contents->topLevelItemCount(), 8);
    const auto* index = Window.findChild<QListWidget*>(QStringLiteral("HelpIndex"));
    ASSERT_NE(index, nullptr);
    ASSERT_GE(index->count(), 20);
    for (int row = 0; row < index->count(); ++row) {
        const QString anchor = index->item(row)->data(Qt::UserRole).toString();
        // "context-50" loses its eight-character prefix and gives 50. "index" is shorter than the
        // prefix, leaves an empty text and converts to 0, so it is accepted by its name instead.
        EXPECT_TRUE(Window.ShowContext(anchor.mid(QStringLiteral("context-").size()).toInt()) ||
                    anchor == QStringLiteral("index"))
            << index->item(row)->text().toStdString() << " -> " << anchor.toStdString();
    }
}

TEST_F(HelpWindowTest, TablesTopicSaysTheShippedTablesAreSamples) {
    ASSERT_TRUE(Window.ShowContext(70));
    const QString text = ShownText(Window);
    EXPECT_TRUE(text.contains(QStringLiteral("見本データ")));
    EXPECT_TRUE(text.contains(QStringLiteral("MirdaA.dat")));
    EXPECT_TRUE(text.contains(QStringLiteral("MirdaC.dat")));
}

// The topic of several clerks on one file: the question when the file is in use and its three
// choices, the conflict question, the lock file and the merge of per-clerk files.
TEST_F(HelpWindowTest, SharingTopicSaysWhatEachQuestionOffers) {
    ASSERT_TRUE(Window.ShowContext(69));
    const QString text = ShownText(Window);
    EXPECT_TRUE(text.startsWith(QStringLiteral("複数の人で一つのデータファイルを使う")));
    for (const char* said : {"使用中のファイル", "「読み取り専用で開く」", "「それでも開く」",
                             "「キャンセル」", "同じ受検者の変更", "データファイル名.lock",
                             "ファイルがほかで変更されています", "mirda-cli merge"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;
    }
}

TEST_F(HelpWindowTest, LinksBetweenTopicsAreFollowed) {
    Window.ShowContext(1);
    auto* view = Window.findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    // Emitting the signal stands in for a click; the URL holds only a fragment, naming a topic in
    // the same file.
    emit view->anchorClicked(QUrl(QStringLiteral("#context-50")));
    EXPECT_EQ(Window.CurrentTopic(), QStringLiteral("context-50"));
}

TEST(HelpCommands, OpenTheOneHelpWindowAtTheAskedTopic) {
    SetHelpFile(QStringLiteral(HELP_SOURCE_FILE));
    ShowHelpContext(10);
    HelpWindow* window = OpenHelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CurrentTopic(), QStringLiteral("context-10"));

    ShowHelpContents();
    // The contents reuse the window already open: the pointer is the same and the topic changes.
    EXPECT_EQ(OpenHelpWindow(), window);
    EXPECT_EQ(window->CurrentTopic(), QStringLiteral("context-1"));
    window->close();
    // The test does not rely on close() to destroy the window. After the delete OpenHelpWindow
    // must give null, not the stale pointer.
    delete window;
    EXPECT_EQ(OpenHelpWindow(), nullptr);
}

TEST(HelpCommands, MissingHelpFileIsAnError) {
    QTemporaryDir folder;
    SetHelpFile(folder.filePath(QStringLiteral("mirda.hlp")));
    EXPECT_THROW(ShowHelpContext(10), MirdaError);
    EXPECT_THROW(ShowHelpContents(), MirdaError);
    // A failed load must leave no window behind, not even an empty one.
    EXPECT_EQ(OpenHelpWindow(), nullptr);
    // The file name outlives the test, so it is reset rather than left pointing into a folder
    // about to be removed.
    SetHelpFile(QString());
}

} // namespace
