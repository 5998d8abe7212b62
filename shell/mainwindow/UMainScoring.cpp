// Live scoring: the exit handlers of the raw-score fields, the choice of the conversion table,
// and the refresh of every result shown. The arithmetic is the scoring core's.
#include "shell/mainwindow/UMain.h"

#include "datafile/tables/TableChoice.h"
#include "graphics/QtBoundary.h"
#include "graphics/ScreenPictures.h"
#include "graphics/UGraphBase.h"
#include "scoring/Computation.h"
#include "scoring/TableLoader.h"
#include "shell/controls/EditEx.h"
#include "shell/controls/LabelEx.h"
#include "shell/controls/LevelStrip.h"
#include "shell/controls/PictureBox.h"
#include "shell/controls/RadioGroup.h"
#include "shell/mainwindow/ProfileFit.h"
#include "shell/services/AppTexts.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStatusBar>

namespace {

constexpr int LevelStripFontPixels = 11; // 8 points at 96 pixels per inch

QString NumberText(int64_t value) {
    return QString::number(value);
}

// Apparatus tests 1 and 2 show the sum of their trials beside their trial fields.
int TrialSumIndex(int test) {
    return test == 11 ? 0 : test == 12 ? 1 : -1;
}

} // namespace

void TForm1::StoreRawEntries(int test) {
    const Test& entry = TestTable[static_cast<size_t>(test)];
    for (int k = entry.FirstRawEntry; k < entry.FirstRawEntry + entry.RawEntries; ++k) {
        sheet_.RawEntry[static_cast<size_t>(k)] =
            QStringToText(rawScoreFields_[static_cast<size_t>(k)]->text());
    }
}

void TForm1::ShowConvertedScores(int test) {
    const Test& entry = TestTable[static_cast<size_t>(test)];
    const int sum = TrialSumIndex(test);
    if (sum >= 0) {
        trialSumLabels_[static_cast<size_t>(sum)]->setText(NumberText(TestRawScore(sheet_, test)));
    }
    for (int s = entry.FirstSection; s < entry.FirstSection + entry.Sections; ++s) {
        convertedScoreLabels_[static_cast<size_t>(s)]->setText(
            TextToQString(ConvertedScoreText(sheet_, s)));
    }
}

// One test's field (or trial fields) left: store, convert, show, recompute.
void TForm1::ConvertEntry(int test) {
    StoreRawEntries(test);
    ConvertTest(sheet_, test);
    ShowConvertedScores(test);
    UpdateResults();
}

void TForm1::ConvertAllEntries() {
    for (int test = 0; test < TestCount; ++test) {
        StoreRawEntries(test);
        ConvertTest(sheet_, test);
        ShowConvertedScores(test);
    }
}

// The pictures follow at once, unless they wait for the window's painting (FormResize).
void TForm1::UpdateResults() {
    ShowResults();
    if (pictureState_ == PictureState::Drawn || pictureState_ == PictureState::Queued) {
        DrawPictures();
    }
}

void TForm1::ShowResults() {
    ComputeAptitudes(sheet_);
    ShowResultLabels();
    DrawLevels();
    LabelExSum->setText(NumberText(TotalAdjustedScore(sheet_)));
    ProfileViewContext.Scores = ProfileScores(sheet_);
}

void TForm1::DrawPictures() {
    pictureState_ = PictureState::Drawn;
    DrawProfileChart();
    DrawGroupTable();
}

void TForm1::ShowResultLabels() {
    for (size_t a = 0; a < AptitudeCount; ++a) {
        aptitudeScoreLabels_[a]->setText(NumberText(sheet_.AptScore[a]));
        adjustedScoreLabels_[a]->setText(NumberText(sheet_.AdjScore[a]));
    }
}

// The level letters of Image2, redrawn only when a level or a letter changed.
void TForm1::DrawLevels() {
    const std::tuple drawn{sheet_.AptLevel, sheet_.AdjLevel, sheet_.LevelLetter};
    if (levelsDrawn_ == drawn) {
        return;
    }
    QFont stripFont = font();
    stripFont.setPixelSize(LevelStripFontPixels);
    DrawLevelStrip(Image2->Picture(), sheet_, stripFont);
    levelsDrawn_ = drawn;
    Image2->update();
}

// The profile chart on a white Image1, inside the sunken frame. The grid is kept for the size;
// only the score lines are drawn again, and nothing when no score changed.
void TForm1::DrawProfileChart() {
    if (profileWaitsForFit_) {
        ProfileViewContext = WholeProfileContext(ProfileViewContext, Image1->width());
        profileWaitsForFit_ = false;
    }
    if (profilePicture_.Draw(Image1->Picture(), ProfileViewContext)) {
        DrawSunkenFrame();
    }
}

// The occupational group table on a white Image3, its table-dependent parts kept.
void TForm1::DrawGroupTable() {
    if (groupPicture_.Draw(Image3->Picture(), GroupViewContext, sheet_)) {
        Image3->update();
    }
}

// The ranges of the raw scores come from the table: the tooltips and the warnings follow it.
// Also when the load fails part way: the sample mark follows the table as far as it was loaded.
void TForm1::LoadChosenTable() {
    const auto showKind = qScopeGuard([this] { ShowTableKind(); });
    LoadConversionTable(sheet_.Table, TablePathOf(RadioGroup3->ItemIndex(), tableFolders_));
    ShowRawScoreRanges();
    WarnAboutAllEntries();
}

void TForm1::CreateSampleTableMark() {
    sampleTableMark_ = new QLabel(AppTexts::SampleTableMark(), StatusBar1);
    sampleTableMark_->setObjectName(QStringLiteral("SampleTableMark"));
    sampleTableMark_->setStyleSheet(QStringLiteral("color: #b00000;"));
    StatusBar1->addPermanentWidget(sampleTableMark_);
    sampleTableMark_->hide();
}

// While the loaded table is a sample one, the status bar says so.
void TForm1::ShowTableKind() {
    sampleTableMark_->setVisible(sheet_.Table.Sample);
}

// A table chosen (by the user or by the age): load it, convert every field again, recompute.
void TForm1::RadioGroup3Click() {
    LoadChosenTable();
    ConvertAllEntries();
    UpdateResults();
}

// Leaving the age field chooses the table by age (1 to 14: junior high school). A change of
// choice acts as a click, whose error ends this handler too; then the chosen table is loaded
// once more.
void TForm1::ed_PAgeExit() {
    const int wanted = TableItemForAge(QStringToText(ed_PAge->text()));
    if (RadioGroup3->ItemIndex() != wanted) {
        {
            const QSignalBlocker quiet(RadioGroup3);
            RadioGroup3->SetItemIndex(wanted);
        }
        RadioGroup3Click();
    }
    LoadChosenTable();
}
