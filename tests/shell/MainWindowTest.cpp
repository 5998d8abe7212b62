#include "WindowFixture.h"

#include "shell/controls/PictureBox.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace {

// Letters are smoothed, so a colour counts where its own channel dominates.
bool Reddish(QColor c) {
    return c.red() > 150 && c.green() < 120 && c.blue() < 120;
}

bool Bluish(QColor c) {
    return c.blue() > 150 && c.red() < 120 && c.green() < 120;
}

template <typename Predicate>
bool AnyInColumn(const QImage& image, int x, int top, int bottom, Predicate matches) {
    for (int y = top; y <= bottom; ++y) {
        if (matches(image.pixelColor(x, y))) {
            return true;
        }
    }
    return false;
}

TEST_F(WindowTest, EnterInFirstRawScoreConvertsRecomputesAndMovesOn) {
    OpenWindow();
    TypeAndEnter("EditEx1", QStringLiteral("5"));

    EXPECT_EQ(FocusedName(), QStringLiteral("EditEx2"));
    EXPECT_EQ(Find<QLineEdit>("EditEx1")->text(), QStringLiteral("5")); // Enter not typed in
    EXPECT_EQ(window_->Sheet().RawEntry[0], "5");
    EXPECT_EQ(Caption("LabelEx01K"), QStringLiteral("70"));
    EXPECT_EQ(Caption("LabelExKS"), QStringLiteral("70"));
    EXPECT_EQ(Caption("LabelExKC"), QStringLiteral("80"));
    EXPECT_EQ(Caption("LabelExSum"), QStringLiteral("156"));
    EXPECT_TRUE(prompts_->Errors.isEmpty());
}

TEST_F(WindowTest, EnterFollowsTheTabOrder) {
    OpenWindow();
    const std::pair<const char*, const char*> moves[] = {
        {"ed_School", "ed_cause"}, {"ed_PAge", "ed_PNum"},   {"EditEx11", "EditEx12"},
        {"EditEx14", "EditEx15"},  {"EditEx17", "EditEx18"}, {"EditEx19", "Button1"},
    };
    for (const auto& [from, to] : moves) {
        Focus(from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(FocusedName(), QString::fromLatin1(to)) << "from " << from;
    }
}

// Enter in a window of its own (a dialog, the help window) is that window's: the main window's
// rule neither moves its focus nor swallows the key.
TEST_F(WindowTest, EnterActsOnlyInsideTheMainWindow) {
    OpenWindow();
    QWidget other;
    auto* first = new QLineEdit(&other);
    auto* second = new QLineEdit(&other);
    second->move(0, 30);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    first->setFocus(Qt::OtherFocusReason);
    int returns = 0;
    QObject::connect(first, &QLineEdit::returnPressed, [&returns] { ++returns; });
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST_F(WindowTest, EnterInTheMemoMovesOnWithoutALineBreak) {
    OpenWindow();
    Focus("Memo1");
    auto* memo = Find<QPlainTextEdit>("Memo1");
    QTest::keyClicks(memo, QStringLiteral("abc"));
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(FocusedName(), QStringLiteral("EditEx1"));
}

TEST_F(WindowTest, TrialsOfTheFirstApparatusTestAddUp) {
    OpenWindow();
    TypeAndEnter("EditEx12", QStringLiteral("50"));
    TypeAndEnter("EditEx13", QStringLiteral("50"));
    TypeAndEnter("EditEx14", QStringLiteral("44"));
    EXPECT_EQ(Caption("LabelExP01"), QStringLiteral("144"));
    EXPECT_EQ(Caption("LabelExP01M"), QStringLiteral("33"));
    EXPECT_EQ(Caption("LabelExMS"), QStringLiteral("33"));

    TypeAndEnter("EditEx14", QStringLiteral("45"));
    EXPECT_EQ(Caption("LabelExP01"), QStringLiteral("145"));
    EXPECT_EQ(Caption("LabelExP01M"), QStringLiteral("-"));
    EXPECT_EQ(Caption("LabelExMS"), QStringLiteral("0"));
    EXPECT_EQ(window_->Sheet().RawEntry[11], "50");
    EXPECT_EQ(window_->Sheet().RawEntry[13], "45");
}

TEST_F(WindowTest, OutOfRangeRawScoresShowADash) {
    WriteTable("MirdaA.dat", "T01K\n0,11\n180,99\n");
    OpenWindow();
    // A minus sign and letters cannot be typed (the field keeps the digits alone): "abc" leaves
    // the field empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("180"), QStringLiteral("99")},
        {QStringLiteral("181"), QStringLiteral("-")},
        {QString(), QStringLiteral("11")},
        {QStringLiteral("abc"), QStringLiteral("11")},
    };
    for (const auto& [raw, shown] : cases) {
        TypeAndEnter("EditEx1", raw);
        EXPECT_EQ(Caption("LabelEx01K"), shown) << raw.toStdString();
        EXPECT_EQ(Caption("LabelExKS"), shown == QStringLiteral("-") ? QStringLiteral("0") : shown);
    }
}

TEST_F(WindowTest, WithoutTablesTheWindowOpensQuietlyWithZeroScores) {
    RemoveTable("MirdaA.dat");
    OpenWindow();
    EXPECT_TRUE(prompts_->Errors.isEmpty());
    EXPECT_EQ(Caption("LabelEx01K"), QStringLiteral("0"));
    EXPECT_EQ(Caption("LabelExGC"), QStringLiteral("8"));
    EXPECT_EQ(Caption("LabelExMC"), QStringLiteral("12"));
    EXPECT_EQ(Caption("LabelExSum"), QStringLiteral("86"));
    EXPECT_EQ(Find<QLineEdit>("EditEx20")->text(), QStringLiteral("0"));
}

// Q at 95 is a plain red Ｃ above; its adjusted 103 a circled blue Ｃ below.
TEST_F(WindowTest, LevelStripCirclesOnlyTheUpperC) {
    WriteTable("MirdaA.dat", "T04Q\n10,95\n");
    OpenWindow();
    TypeAndEnter("EditEx4", QStringLiteral("10"));
    ASSERT_EQ(Caption("LabelExQS"), QStringLiteral("95"));
    ASSERT_EQ(Caption("LabelExQC"), QStringLiteral("103"));

    const QImage strip = Find<TImage>("Image2")->Picture();
    const int circleLeft = 32 * 3 + 11;
    EXPECT_TRUE(AnyInColumn(strip, circleLeft, 12, 23, Bluish));
    EXPECT_FALSE(AnyInColumn(strip, circleLeft, 0, 11, Reddish));
    EXPECT_TRUE(AnyInColumn(strip, circleLeft + 6, 0, 11, Reddish)); // the letter itself
    EXPECT_FALSE(AnyInColumn(strip, 11, 12, 23, Bluish));            // G: no circle around its Ｅ
}

TEST_F(WindowTest, WindowKeepsItsMinimumSizeAndImage1FollowsTheHeight) {
    OpenWindow();
    WaitForPictures();
    window_->resize(700, 500);
    EXPECT_EQ(window_->size(), QSize(800, 600));
    auto* image1 = Find<TImage>("Image1");
    auto* image3 = Find<TImage>("Image3");
    const QSize small = image1->size();

    window_->resize(1000, 800);
    EXPECT_EVENTUALLY_EQ(image1->height(), small.height() + 200);
    EXPECT_EQ(image1->width(), small.width());
    EXPECT_EQ(image1->Picture().size(), image1->size());
    EXPECT_EQ(image3->size(), QSize(640, 950));
    EXPECT_EQ(image3->Picture().size(), QSize(640, 950));

    // The sunken frame follows the new bottom edge: button shadow on the left, highlight below.
    const QImage& chart = image1->Picture();
    EXPECT_EQ(chart.pixel(0, chart.height() - 2), window_->palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(chart.pixel(5, chart.height() - 1), window_->palette().color(QPalette::Light).rgb());
}

} // namespace

namespace {

int DarkPixels(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    return count;
}

// What the window shows in its first painting, read while it paints.
struct FirstPainting : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<TForm1*>(watched);
        if (window != nullptr && event->type() == QEvent::Paint && !Seen) {
            Seen = true;
            const auto caption = [window](const char* name) {
                return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
            };
            Sum = caption("LabelExSum");
            AdjustedG = caption("LabelExGC");
            AdjustedM = caption("LabelExMC");
            const QImage& strip = window->findChild<TImage*>(QStringLiteral("Image2"))->Picture();
            LevelLetters = AnyInColumn(strip, 32 * 8 + 17, 0, 11, Reddish);
            PicturesWaited = window->PicturesWait();
        }
        return false;
    }
    bool Seen = false;
    QString Sum, AdjustedG, AdjustedM;
    bool LevelLetters = false;
    bool PicturesWaited = false;
};

// The figures are right from the first painting on (a window without tables scores zero raw
// scores as 8 to 12, 86 in all), the level strip too; the profile chart and the group table,
// which cost more than all the rest, are drawn just after it.
TEST_F(WindowTest, TheFirstPaintingShowsTheFiguresAndThePicturesFollow) {
    RemoveTable("MirdaA.dat");
    FirstPainting painting;
    QApplication::instance()->installEventFilter(&painting);
    OpenWindow();
    QApplication::instance()->removeEventFilter(&painting);
    ASSERT_TRUE(painting.Seen);
    EXPECT_EQ(painting.Sum, QStringLiteral("86"));
    EXPECT_EQ(painting.AdjustedG, QStringLiteral("8"));
    EXPECT_EQ(painting.AdjustedM, QStringLiteral("12"));
    EXPECT_TRUE(painting.LevelLetters);
    EXPECT_TRUE(painting.PicturesWaited);
    WaitForPictures();
    const QImage& chart = Find<TImage>("Image1")->Picture();
    EXPECT_GT(DarkPixels(chart, QRect(56, 8, chart.width() - 66, chart.height() - 24)), 100);
}

// The chart is drawn inside the sunken frame and the group table onto the white Image3.
TEST_F(WindowTest, ResultsDrawTheProfileChartAndTheGroupTable) {
    OpenWindow();
    WaitForPictures();
    const QImage& chart = Find<TImage>("Image1")->Picture();
    const QImage& groups = Find<TImage>("Image3")->Picture();
    EXPECT_GT(DarkPixels(chart, QRect(56, 8, chart.width() - 66, chart.height() - 24)), 100);
    EXPECT_GT(DarkPixels(groups, groups.rect()), 1000);
    EXPECT_EQ(groups.pixel(groups.width() - 1, groups.height() - 1), qRgb(255, 255, 255));
}

// Resized off the screen, the pictures wait, and are drawn at the new size once the window
// shows them again: the chart inside its sunken frame at the new bottom edge.
TEST_F(WindowTest, PicturesResizedOffTheScreenAreDrawnWhenShownAgain) {
    OpenWindow();
    auto* image1 = Find<TImage>("Image1");
    const int shownHeight = image1->height();
    window_->hide();
    EXPECT_EVENTUALLY(!window_->windowHandle()->isExposed());
    window_->resize(1000, 800);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    ASSERT_EQ(image1->height(), shownHeight + 200);
    WaitForPictures();

    const QImage& chart = image1->Picture();
    EXPECT_EQ(chart.size(), image1->size());
    EXPECT_GT(DarkPixels(chart, QRect(56, 8, chart.width() - 66, chart.height() - 24)), 100);
    EXPECT_EQ(chart.pixel(0, chart.height() - 2), window_->palette().color(QPalette::Dark).rgb());
    EXPECT_EQ(chart.pixel(5, chart.height() - 1), window_->palette().color(QPalette::Light).rgb());
}

} // namespace
