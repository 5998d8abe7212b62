// A large data file given at start-up (`mirda FILE`) is read once the window has been painted,
// with a progress window; until it is taken the window takes no typing and no command, and
// closing it meanwhile writes nothing. A small one is read before the window shows.
#include "WindowFixture.h"
#include "WorkingFileSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>

#include <functional>
#include <optional>

namespace {

// More bytes than the window reads before it shows (1 MiB): its last examinee, 末尾, scored
// 180 on test 1 (converted 99 with the fixture's table), every other one 5 (converted 70).
constexpr int LargeClassSize = 40000;

std::vector<ExamineeRecord> LargeClass() {
    std::vector<ExamineeRecord> records(LargeClassSize - 1, Examinee("山田", "1"));
    records.push_back(Examinee("末尾", "40000", 1, "180"));
    return records;
}

// What the window held at its first painting, and `look` run just after that painting: queued
// from it behind what the window itself queues from it (the start of the read).
class AfterFirstPainting : public QObject {
public:
    explicit AfterFirstPainting(std::function<void(TForm1&)> look = nullptr)
        : look_(std::move(look)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~AfterFirstPainting() override { QApplication::instance()->removeEventFilter(this); }
    AfterFirstPainting(const AfterFirstPainting&) = delete;
    AfterFirstPainting& operator=(const AfterFirstPainting&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<TForm1*>(watched);
        if (window == nullptr || event->type() != QEvent::Paint || ExamineesHeld) {
            return false;
        }
        ExamineesHeld = window->Working().Count();
        Held = !window->centralWidget()->isEnabled() && !window->menuBar()->isEnabled();
        if (look_) {
            QMetaObject::invokeMethod(
                window, [this, window] { look_(*window); }, Qt::QueuedConnection);
        }
        return false;
    }

    std::optional<int32_t> ExamineesHeld;
    bool Held = false;

private:
    std::function<void(TForm1&)> look_;
};

class StartingFileTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        path_ = WorkPath("大きな組.csv");
        WriteDataFile(path_, LargeClass());
        ASSERT_GT(ReadBytes(path_).size(), size_t{1} << 20);
        startingFile_ = Path(path_);
    }
    QStringList Folder() const {
        return QDir(QString::fromStdString(WorkPath(""))).entryList(QDir::Files);
    }
    QProgressDialog* Progress() const {
        return window_->findChild<QProgressDialog*>(QStringLiteral("WorkProgress"));
    }

    std::string path_;
};

// The window shows before the read ends: empty, held, the progress window over it at once (its
// delay here 0); the clerk's typing and keys then change nothing. Read, the file's last
// examinee is on screen with its figures, and the window takes typing again.
TEST_F(StartingFileTest, ALargeFileIsReadAfterTheWindowShowsAndTheKeysWaitForIt) {
    startingFileTiming_.ProgressAfterMilliseconds = 0;
    const std::string before = ReadBytes(path_);
    QString progressLabel;
    AfterFirstPainting painting([&](TForm1& window) {
        EXPECT_TRUE(window.StartingFileWaits());
        if (const QProgressDialog* progress = Progress()) {
            progressLabel = progress->labelText();
            EXPECT_TRUE(progress->isVisible());
        }
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("ed_PName")),
                         QStringLiteral("abc"));
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier); // 入力終了
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier); // a new examinee
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier); // print
    });
    OpenWindow();

    EXPECT_EQ(painting.ExamineesHeld, std::optional<int32_t>(0)) << "painted before reading";
    EXPECT_TRUE(painting.Held);
    EXPECT_EQ(progressLabel,
              QString::fromStdString(path_) + QStringLiteral(" を読み込んでいます..."));
    EXPECT_EQ(Progress(), nullptr) << "gone with the read";
    EXPECT_EQ(window_->Working().Count(), LargeClassSize);
    EXPECT_EQ(Find<QLineEdit>("EditEx20")->text(), QStringLiteral("40000/40000"));
    EXPECT_EQ(Find<QLineEdit>("ed_PName")->text(), QStringLiteral("末尾"));
    EXPECT_EQ(Caption("LabelEx01K"), QStringLiteral("99"));
    EXPECT_TRUE(window_->Working().PendingEdits().empty());
    EXPECT_EQ(prompts_->DialogAnswers.size(), 1u) << "neither the start nor the print dialog ran";
    EXPECT_TRUE(Find<QLineEdit>("ed_PName")->isEnabled());
    EXPECT_TRUE(window_->menuBar()->isEnabled());
    // The window's focus, which it has whenever it is active (here the progress window took
    // the activation with it: the offscreen platform activates every window it shows).
    ASSERT_NE(window_->focusWidget(), nullptr);
    EXPECT_EQ(window_->focusWidget()->objectName(), QStringLiteral("ed_School"));
    window_.reset();
    EXPECT_EQ(ReadBytes(path_), before);
}

// Closed while it reads, the window goes at once and writes nothing: no Mirdatmp.csv, no lock
// beside the file, no settings; the read ends unseen.
TEST_F(StartingFileTest, ClosingWhileTheFileIsReadWritesNothing) {
    const std::string settings = ReadBytes(SettingsPath());
    const QStringList folder = Folder();
    bool closed = false;
    AfterFirstPainting painting([&](TForm1& window) {
        ASSERT_TRUE(window.StartingFileWaits());
        closed = window.close();
    });
    ShowWindow();
    EXPECT_EVENTUALLY(closed);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(window_->StartingFileWaits());
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_TRUE(prompts_->Errors.isEmpty());
    window_.reset(); // waits for the read to end
    EXPECT_EQ(Folder(), folder);
    EXPECT_EQ(ReadBytes(SettingsPath()), settings);
}

// A failure after the read (here the new file chosen instead of the refused one cannot be made)
// is shown before the start-up counts as done: until its box is answered, a signal ends the
// program as during any start-up box, instead of closing the window.
TEST_F(StartingFileTest, TheStartUpIsDoneOnlyOnceTheFailureAfterTheReadIsShown) {
    WriteBytes(path_, "not a data file\r\n");
    startingFileTiming_.ReadBeforeShowingBytes = 0; // read after the first painting all the same
    const QString unreachable = QString::fromStdString(WorkPath("無い/新しい組.csv"));
    ShowWindow(NewFileAnswer(unreachable));
    std::optional<qsizetype> errorsShownWhenDone;
    QObject::connect(window_.get(), &TForm1::StartupDone,
                     [&] { errorsShownWhenDone = prompts_->Errors.size(); });
    EXPECT_EVENTUALLY(errorsShownWhenDone.has_value());
    EXPECT_EQ(prompts_->CaptionedErrors.size(), 1) << "the refusal of the file";
    ASSERT_EQ(prompts_->Errors.size(), 1);
    EXPECT_TRUE(prompts_->Errors[0].endsWith(QStringLiteral(" を作成できません.")))
        << prompts_->Errors[0].toStdString();
    EXPECT_EQ(errorsShownWhenDone, std::optional<qsizetype>(1));
}

// Below the size read before showing, the file is taken before the window is first painted:
// that painting shows the examinee, and the window is never held nor shows a progress window.
TEST_F(StartingFileTest, ASmallFileIsTakenBeforeTheFirstPainting) {
    startingFileTiming_.ReadBeforeShowingBytes = int64_t{1} << 30;
    startingFileTiming_.ProgressAfterMilliseconds = 0;
    AfterFirstPainting painting;
    OpenWindow();
    EXPECT_EQ(painting.ExamineesHeld, std::optional<int32_t>(LargeClassSize));
    EXPECT_FALSE(painting.Held);
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_EQ(Find<QLineEdit>("ed_PName")->text(), QStringLiteral("末尾"));
}

} // namespace
