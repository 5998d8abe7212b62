// One data file, several clerks, through the real window: the question when another holds the
// file and the read-only window, a stale lock taken over, the lock given up, the same file
// reached another way, a commit that keeps an outside change, the question when one examinee
// changed on both sides, and the reload of outside changes while nothing is typed, noticed by
// the watcher alone and by the poll alone.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include "shell/app/TerminationSignal.h"
#include "text/Cp932.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string HostName() {
    char name[256] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

const std::vector<ExamineeRecord> Two = {Examinee("一郎", "1"), Examinee("二郎", "2")};
const std::vector<ExamineeRecord> Three = {Examinee("一郎", "1"), Examinee("二郎", "2"),
                                           Examinee("三郎", "3")};

// The window's look every few seconds, for file systems that send no notice of changes.
constexpr qint64 PollMilliseconds = 2000;

// Times shown in this computer's time zone, set to UTC for the scope.
class UtcTimes {
public:
    UtcTimes() {
        if (const char* zone = std::getenv("TZ")) {
            previous_ = zone;
        }
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcTimes() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    UtcTimes(const UtcTimes&) = delete;
    UtcTimes& operator=(const UtcTimes&) = delete;

private:
    std::optional<std::string> previous_;
};

class SharedFileTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        path_ = WorkPath("二年三組.csv");
        lock_ = path_ + ".lock";
        WriteDataFile(path_, Two);
    }
    // Opens the file (at `path`, the fixture's file when none) from the start dialog, answering
    // the question of a held file with `choice` when one is given.
    void Start(std::optional<int> choice = std::nullopt, std::string path = {}) {
        if (path.empty()) {
            path = path_;
        }
        OpenWindow([this, choice, path](QDialog& dialog) {
            prompts_->OpenFileAnswers.push_back(Q(path));
            if (choice) {
                prompts_->ChoiceAnswers.push_back(*choice);
            }
            return OpenExistingAnswer()(dialog);
        });
    }
    void HoldElsewhere() {
        WriteBytes(lock_, "user=tanaka\nhost=職員室-PC\npid=4242\nsince=1766212500\n");
    }
    bool Locked() const { return access(lock_.c_str(), F_OK) == 0; }
    bool LockedByUs() const {
        return Locked() && ReadBytes(lock_).find("\npid=" + std::to_string(getpid()) + "\n") !=
                               std::string::npos;
    }
    QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }
    QString Note() const { return Find<QLabel>("SharingNote")->text(); }
    std::vector<std::string> LinesOnDisk() const {
        return ReadExamineeFile(Path(path_)).Content->ExamineeLines;
    }
    ino_t Inode() const {
        struct stat info {};
        stat(path_.c_str(), &info);
        return info.st_ino;
    }
    // Another program's change: the file written again with these examinees, as a new file
    // renamed over it, or `inPlace`, into the file itself (same inode).
    void ChangeOutside(const std::vector<ExamineeRecord>& records, bool inPlace = false,
                       std::string path = {}) {
        if (path.empty()) {
            path = path_;
        }
        WriteDataFile(path + ".new", records);
        if (inPlace) {
            WriteBytes(path, ReadBytes(path + ".new"));
            ASSERT_EQ(unlink((path + ".new").c_str()), 0);
        } else {
            ASSERT_EQ(rename((path + ".new").c_str(), path.c_str()), 0);
        }
    }
    std::string QuestionOf(const QString& since) const {
        return (QStringLiteral("使用中のファイル|") + Q(path_) +
                QStringLiteral("\n\nは tanaka さんが 職員室-PC で使用中です（") + since +
                QStringLiteral("）。\n\n読み取り専用で開く: 見るだけで、入力も削除もできません。\n"
                               "それでも開く: 両方で入力できます。保存のたびにファイルを読み直し、"
                               "相手の入力を残します。|読み取り専用で開く/それでも開く/キャンセル"))
            .toStdString();
    }

    std::string path_;
    std::string lock_;
};

// 読み取り専用で開く: the file can be viewed and moved through, nothing can be typed or
// committed, the caption and the status bar say so, and closing writes nothing.
TEST_F(SharedFileTest, AFileHeldElsewhereOpensReadOnlyWhenChosen) {
    HoldElsewhere();
    const std::string lockText = ReadBytes(lock_);
    const ino_t inode = Inode();
    Start(0);
    ASSERT_EQ(prompts_->ChoiceQuestions.size(), 1);
    const QString question = prompts_->ChoiceQuestions[0];
    EXPECT_TRUE(
        question.startsWith(QStringLiteral("使用中のファイル|") + Q(path_) +
                            QStringLiteral("\n\nは tanaka さんが 職員室-PC で使用中です（")))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith(QStringLiteral("|読み取り専用で開く/それでも開く/キャンセル")))
        << question.toStdString();

    EXPECT_TRUE(window_->IsReadOnly());
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("二郎"));
    EXPECT_TRUE(window_->windowTitle().endsWith(QStringLiteral(" (読み取り専用)")));
    EXPECT_EQ(Find<QLabel>("ReadOnlyMark")->text(),
              QStringLiteral("読み取り専用: tanaka さんが 職員室-PC で使用中"));
    EXPECT_TRUE(Find<QLabel>("ReadOnlyMark")->isVisible());
    EXPECT_FALSE(Find<QPushButton>("Button1")->isEnabled());
    EXPECT_FALSE(Find<QToolButton>("sb_Delete")->isEnabled());
    EXPECT_TRUE(Find<QLineEdit>("ed_PName")->isReadOnly());
    EXPECT_TRUE(Find<QLineEdit>("EditEx1")->isReadOnly());

    ClickButton(window_.get(), "SpeedButton1");
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("一郎"));
    Focus("EditEx1");
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier); // 入力終了's key
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(Inode(), inode);
    EXPECT_EQ(ReadBytes(lock_), lockText);
    EXPECT_TRUE(prompts_->Errors.isEmpty());
}

// The question says since when the other holds the file, in this computer's time, or that it
// is not known.
TEST_F(SharedFileTest, TheQuestionSaysSinceWhenTheFileIsHeld) {
    const UtcTimes utc;
    const struct {
        const char* Lock;
        QString Since;
    } cases[] = {
        {"user=tanaka\nhost=職員室-PC\npid=4242\nsince=1766212500\n",
         QStringLiteral("2025/12/20 06:35 から")},
        {"user=tanaka\nhost=職員室-PC\npid=4242\n", QStringLiteral("いつからか不明")},
    };
    for (const auto& c : cases) {
        WriteBytes(lock_, c.Lock);
        Start(2);
        ASSERT_EQ(prompts_->ChoiceQuestions.size(), 1) << c.Lock;
        EXPECT_EQ(prompts_->ChoiceQuestions[0].toStdString(), QuestionOf(c.Since));
        EXPECT_EQ(ReadBytes(lock_), c.Lock);
        window_.reset();
    }
}

// An import is not written over a file another holds; one whose write fails leaves the window
// on its file, read-only as it was.
TEST_F(SharedFileTest, AnImportNeitherReplacesAHeldFileNorMakesTheWindowWritable) {
    const std::string roster = std::string(MIRDA_IMPORT_FIXTURES) + "名簿_表計算.csv";
    HoldElsewhere();
    Start(0);
    ASSERT_TRUE(window_->IsReadOnly());
    const std::string before = ReadBytes(path_);
    const auto import = [&](const std::string& output) {
        prompts_->OpenFileAnswers.push_back(Q(roster));
        prompts_->SaveFileAnswers.push_back(Q(output));
        Find<QAction>("File_Import")->trigger();
    };
    prompts_->YesNoAnswers = {true, true}; // the summary, the overwrite
    import(path_);
    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_EQ(prompts_->Errors[0],
              Q(path_) + QStringLiteral(" は tanaka さんが 職員室-PC で使用中です。別の名前を選んで"
                                        "ください"));
    EXPECT_EQ(ReadBytes(path_), before);

    prompts_->YesNoAnswers = {true};
    import(WorkPath("無いフォルダ/一年二組.csv"));
    EXPECT_EQ(prompts_->Errors.size(), 2);
    EXPECT_TRUE(window_->IsReadOnly());
    EXPECT_FALSE(Find<QPushButton>("Button1")->isEnabled());
    EXPECT_EQ(window_->Working().FileName().Bytes(), path_);
}

// それでも開く: the lock names this window from then on and goes when it closes; キャンセル
// opens nothing.
TEST_F(SharedFileTest, OpenedAllTheSameTheLockIsTakenOverAndCancelOpensNothing) {
    HoldElsewhere();
    Start(1);
    EXPECT_FALSE(window_->IsReadOnly());
    EXPECT_TRUE(Find<QPushButton>("Button1")->isEnabled());
    EXPECT_TRUE(LockedByUs());
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(Locked());

    HoldElsewhere();
    const std::string lockText = ReadBytes(lock_);
    Start(2);
    EXPECT_TRUE(window_->Working().FileName().Empty());
    EXPECT_EQ(ReadBytes(lock_), lockText);
}

// それでも開く where the lock cannot be taken over (here a folder stands where the lock file would
// be, and nothing replaces it): the clerk is told, and the file opens read-only.
TEST_F(SharedFileTest, OpenedAllTheSameWithoutTheLockTheFileOpensReadOnly) {
    ASSERT_EQ(mkdir(lock_.c_str(), 0755), 0);
    const ino_t inode = Inode();
    Start(1);
    ASSERT_EQ(prompts_->ChoiceQuestions.size(), 1);
    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_EQ(prompts_->Errors[0],
              Q(path_) + QStringLiteral(" は だれか さんが 不明なコンピューター "
                                        "で使用中です。ロックを引き継げなかった"
                                        "ので、読み取り専用で開きます"));
    EXPECT_TRUE(window_->IsReadOnly());
    EXPECT_FALSE(Find<QPushButton>("Button1")->isEnabled());
    EXPECT_EQ(Find<QLabel>("ReadOnlyMark")->text(),
              QStringLiteral("読み取り専用: だれか さんが 不明なコンピューター で使用中"));
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(Inode(), inode);
    struct stat info {};
    EXPECT_TRUE(stat(lock_.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

// The working file opened again another way (a link to it, another spelling) is the same file:
// no question about this window's own lock, even with 読み取り専用で開く ready as its answer,
// and the lock stays this window's. Another clerk's lock is met through a link as well.
TEST_F(SharedFileTest, TheWorkingFileReachedAnotherWayIsTheSameFile) {
    const std::string link = WorkPath("近道.csv");
    ASSERT_EQ(symlink(path_.c_str(), link.c_str()), 0);
    Start();
    ASSERT_TRUE(LockedByUs());
    const std::string lockText = ReadBytes(lock_);
    for (const std::string& other :
         {link, WorkPath("") + "../作業/./二年三組.csv", std::string("二年三組.csv")}) {
        prompts_->ChoiceAnswers = {0};
        prompts_->OpenFileAnswers.push_back(Q(other));
        Find<QAction>("File_Open")->trigger();
        EXPECT_EQ(window_->Working().FileName().Bytes(), other);
        EXPECT_TRUE(prompts_->ChoiceQuestions.isEmpty()) << other;
        EXPECT_FALSE(window_->IsReadOnly()) << other;
        EXPECT_EQ(ReadBytes(lock_), lockText) << other;
    }
    prompts_->ChoiceAnswers.clear();
    EXPECT_TRUE(window_->close());
    EXPECT_FALSE(Locked());
    EXPECT_NE(access((link + ".lock").c_str(), F_OK), 0);

    HoldElsewhere();
    Start(0, link);
    EXPECT_EQ(prompts_->ChoiceQuestions.size(), 1);
    EXPECT_TRUE(window_->IsReadOnly());
}

// A lock left by a crash on this computer (its process has ended) is taken over without a
// question; the lock goes when another file is opened, and on SIGTERM, SIGHUP and SIGINT
// (Ctrl+C in the terminal) as on any close.
TEST_F(SharedFileTest, AStaleLockIsTakenOverAndTheLockGoesWithTheFile) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    WriteBytes(lock_, "user=tanaka\nhost=" + HostName() + "\npid=" + std::to_string(child) + "\n");
    Start();
    EXPECT_TRUE(prompts_->ChoiceQuestions.isEmpty());
    EXPECT_FALSE(window_->IsReadOnly());
    EXPECT_TRUE(LockedByUs());

    const std::string other = WorkPath("二年四組.csv");
    WriteDataFile(other, Two);
    prompts_->OpenFileAnswers.push_back(Q(other));
    Find<QAction>("File_Open")->trigger();
    EXPECT_FALSE(Locked());
    EXPECT_EQ(access((other + ".lock").c_str(), F_OK), 0);

    for (const int ending : {SIGTERM, SIGHUP, SIGINT}) {
        if (ending != SIGTERM) {
            Start();
        }
        const std::string held = window_->Working().FileName().Bytes() + ".lock";
        ASSERT_EQ(access(held.c_str(), F_OK), 0) << strsignal(ending);
        CloseOnTerminationSignal(window_.get());
        kill(getpid(), ending);
        EXPECT_EVENTUALLY(!window_->isVisible()) << strsignal(ending);
        EXPECT_NE(access(held.c_str(), F_OK), 0) << strsignal(ending);
    }
    for (const int ending : {SIGTERM, SIGHUP, SIGINT}) {
        signal(ending, SIG_DFL); // the window that took them is gone
    }
}

// Typing on screen while another program changes the file: the status bar says so, and the
// commit takes the other's change with this examinee's.
TEST_F(SharedFileTest, ACommitAfterAnOutsideChangeKeepsIt) {
    Start();
    TypeAndEnter("ed_PName", QStringLiteral("次郎"));
    ChangeOutside({Examinee("一郎", "1"), Examinee("二郎", "2"), Examinee("三郎", "3")});
    EXPECT_EVENTUALLY_EQ(
        Note(), QStringLiteral("ファイルがほかで変更されています。入力終了のときに読み直します"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("次郎"));

    ClickButton(window_.get(), "Button1");
    const std::vector<std::string> lines = LinesOnDisk();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(ReadExamineeLine(lines[1]).Name, Cp932::FromUtf8("次郎"));
    EXPECT_EQ(ReadExamineeLine(lines[2]).Name, Cp932::FromUtf8("三郎"));
    EXPECT_EQ(Text("EditEx20"), QStringLiteral("2/3"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("次郎"));
    EXPECT_TRUE(Note().endsWith(
        QStringLiteral(" ほかで変更されたファイルを読み直し、この画面の変更を加えて保存しました")))
        << Note().toStdString();
    EXPECT_TRUE(prompts_->ChoiceQuestions.isEmpty());
}

TEST_F(SharedFileTest, WhileNothingIsTypedAnOutsideChangeIsShownAtOnce) {
    Start();
    ChangeOutside({Examinee("〇〇", "0"), Examinee("一郎", "1"), Examinee("二郎", "2"),
                   Examinee("三郎", "3")});
    EXPECT_EVENTUALLY_EQ(Text("EditEx20"), QStringLiteral("3/4"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("二郎"));
    EXPECT_TRUE(Note().endsWith(QStringLiteral(" ほかで変更されたファイルを読み直しました")));

    ChangeOutside({Examinee("一郎", "1")}); // this examinee gone: its neighbour shows
    EXPECT_EVENTUALLY_EQ(Text("EditEx20"), QStringLiteral("1/1"));
    EXPECT_EQ(Text("ed_PName"), QStringLiteral("一郎"));
    EXPECT_TRUE(prompts_->Errors.isEmpty());
}

struct OutsideChangeCase {
    const char* What;
    bool Cp932Name;   // the working file's name is CP932, which Qt cannot name
    bool InPlace;     // written into the file itself, not a new file renamed over it
    bool WatcherOnly; // the poll stopped; otherwise the watcher looks at nothing
};

// The watcher and the poll each notice an outside change alone: the poll (the one that serves
// network shares) within its few seconds, the watcher at once. A file whose name Qt cannot name
// (CP932) is watched through its folder, and a change in place of it is found by the poll,
// which looks by the path's own bytes.
TEST_F(SharedFileTest, TheWatcherAloneAndThePollAloneEachNoticeAnOutsideChange) {
    const std::vector<OutsideChangeCase> cases{
        {"poll, new file", false, false, false},
        {"poll, in place", false, true, false},
        {"watcher, new file", false, false, true},
        {"watcher, in place", false, true, true},
        {"CP932 name, poll, in place", true, true, false},
        {"CP932 name, watcher, new file", true, false, true},
    };
    for (const OutsideChangeCase& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string path = c.Cp932Name ? WorkPath("") + Cp932::FromUtf8("三組.csv") : path_;
        WriteDataFile(path, Two);
        startingFile_ = Path(path);
        OpenWindow();
        ASSERT_EQ(window_->Working().FileName().Bytes(), path) << c.What;
        ASSERT_EQ(Text("EditEx20"), QStringLiteral("2/2")) << c.What;
        if (c.WatcherOnly) {
            Find<QTimer>("ChangePoll")->stop();
        } else {
            auto* watcher = Find<QFileSystemWatcher>("FileWatcher");
            const QStringList watched = watcher->files() + watcher->directories();
            ASSERT_FALSE(watched.isEmpty()) << c.What;
            watcher->removePaths(watched);
        }
        QElapsedTimer clock;
        clock.start();
        ChangeOutside(Three, c.InPlace, path);
        EXPECT_EVENTUALLY_EQ(Text("EditEx20"), QStringLiteral("2/3"));
        if (c.WatcherOnly) {
            EXPECT_LT(clock.elapsed(), PollMilliseconds) << c.What;
        }
        EXPECT_EQ(Text("ed_PName"), QStringLiteral("二郎")) << c.What;
        EXPECT_TRUE(Note().endsWith(QStringLiteral(" ほかで変更されたファイルを読み直しました")))
            << c.What;
        window_.reset();
    }
}

struct ConflictCase {
    const char* What;
    bool Deleting;
    int Answer;
    const char* OnDisk;   // test 1's raw score of 二郎 in the file at the end, "" when deleted
    const char* OnScreen; // test 1's raw score on screen
};

// The same examinee changed outside and here: the question shows what differs, field by field,
// and each answer does what it says.
TEST_F(SharedFileTest, AnExamineeChangedOnBothSidesIsDecidedByTheClerk) {
    const std::vector<ConflictCase> cases{
        {"commit, this screen's kept", false, 0, "7", "7"},
        {"commit, the file's kept", false, 1, "9", "9"},
        {"commit cancelled", false, 2, "9", "7"},
        {"delete, deleted", true, 0, "", "5"},          // 一郎 shows
        {"delete, the file's kept", true, 1, "9", "5"}, // 一郎, where the deletion left it
    };
    for (const ConflictCase& c : cases) {
        WriteDataFile(path_, Two);
        Start();
        if (c.Deleting) {
            prompts_->YesNoAnswers.push_back(true);
        } else {
            TypeAndEnter("EditEx1", QStringLiteral("7"));
        }
        // The outside change and the click come together, before the window looks at the file.
        ChangeOutside({Examinee("一郎", "1"), Examinee("二郎", "2", 1, "9")});
        prompts_->ChoiceAnswers.push_back(c.Answer);
        ClickButton(window_.get(), c.Deleting ? "sb_Delete" : "Button1");

        ASSERT_EQ(prompts_->ChoiceQuestions.size(), 1) << c.What;
        const QString expected =
            c.Deleting
                ? QStringLiteral("同じ受検者の変更|受験番号 2（二郎） を削除しようとしましたが、"
                                 "ほかで変更されています。削除しますか？\n\n"
                                 "検査1: 読んだとき「5」 ファイル「9」|"
                                 "削除する/ファイルの内容を残す/キャンセル")
                : QStringLiteral("同じ受検者の変更|受験番号 2（二郎） は、この画面で変更"
                                 "している間にほかでも変更されました。どちらを残しますか"
                                 "？\n\n検査1: この画面「7」 ファイル「9」|"
                                 "この画面の内容を残す/ファイルの内容を残す/キャンセル");
        EXPECT_EQ(prompts_->ChoiceQuestions[0], expected) << c.What;
        const std::vector<std::string> lines = LinesOnDisk();
        if (*c.OnDisk == '\0') {
            EXPECT_EQ(lines.size(), 1u) << c.What;
        } else {
            ASSERT_EQ(lines.size(), 2u) << c.What;
            EXPECT_EQ(ReadExamineeLine(lines[1]).RawEntry[0], c.OnDisk) << c.What;
        }
        EXPECT_EQ(Text("EditEx1"), QString::fromLatin1(c.OnScreen)) << c.What;
        if (c.Answer == 2) {
            EXPECT_EQ(Note(), QStringLiteral("保存していません。もう一度 入力終了 すると、また"
                                             "確かめます"))
                << c.What;
        }
        window_.reset();
    }
}

} // namespace
