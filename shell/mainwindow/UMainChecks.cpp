// The entry checks on screen: each raw-score field knows the raw scores the loaded table lists
// (its tooltip says them), leaving a field whose value lies beyond them or is no number marks
// the field and names it in the status bar until it is corrected, and the age is held against
// the rule that chooses the table. They warn only: the conversion and 入力終了 stay as they are.
// Also データの点検, the same check before the whole-class print, and the count of verified
// examinees of the record beside the working file.
#include "shell/mainwindow/UMain.h"

#include "datafile/verify/EntryChecks.h"
#include "datafile/verify/FileCheck.h"
#include "graphics/QtBoundary.h"
#include "scoring/RawScoreRange.h"
#include "shell/checking/UCheck.h"
#include "shell/controls/EditEx.h"
#include "shell/controls/FieldWarning.h"
#include "shell/controls/RadioGroup.h"
#include "shell/controls/RawScoreFilter.h"
#include "shell/services/VerifyTexts.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

namespace {

constexpr int NoField = -1;

} // namespace

void TForm1::ConnectChecks() {
    entryNote_ = new QLabel();
    entryNote_->setObjectName(QStringLiteral("EntryNote"));
    entryNote_->setTextFormat(Qt::PlainText);
    StatusBar1->addWidget(entryNote_, 1);
    verifiedCount_ = new QLabel();
    verifiedCount_->setObjectName(QStringLiteral("VerifiedCount"));
    StatusBar1->addPermanentWidget(verifiedCount_);
    verifiedCount_->hide();
    // After the exit handlers connected before these (UMain.cpp), which store and convert.
    for (int k = 0; k < RawEntryCount; ++k) {
        TEditEx* field = rawScoreFields_[static_cast<size_t>(k)];
        FilterRawScores(field)->SetRefusalHandler(
            [this](const QString& refused) { RefusedAtTyping(refused); });
        const int test = TestOfRawEntry(k);
        connect(field, &TEditEx::Exit, this, [this, test, k] {
            Guard([this, test, k] {
                WarnAboutTest(test);
                ShowEntryWarnings(FirstRawField + k);
            });
        });
    }
    connect(ed_PAge, &TEditEx::Exit, this, [this] {
        Guard([this] {
            WarnAboutAge();
            ShowEntryWarnings(AgeField);
        });
    });
    connect(RadioGroup3, &TRadioGroup::Click, this, [this] { Guard([this] { WarnAboutAge(); }); });
    connect(File_Check, &QAction::triggered, this,
            [this] { Guard([this] { File_CheckExecute(); }); });
    connect(File_Verify, &QAction::triggered, this,
            [this] { Guard([this] { File_VerifyExecute(); }); });
}

void TForm1::ShowRawScoreRanges() {
    for (int k = 0; k < RawEntryCount; ++k) {
        const int test = TestOfRawEntry(k);
        const RawScoreRange range = TestRawScoreRange(sheet_.Table, test);
        const bool trials = TestTable[static_cast<size_t>(test)].RawEntries > 1;
        rawScoreFields_[static_cast<size_t>(k)]->setToolTip(
            VerifyTexts::RawScoreRangeTip(range.Lowest, range.Highest, trials));
    }
}

// The test's raw entries as last stored (on leaving their field) against the table.
void TForm1::WarnAboutTest(int test) {
    const Test& entry = TestTable[static_cast<size_t>(test)];
    RawEntryTexts entries;
    for (size_t k = 0; k < entries.size(); ++k) {
        entries[k] = sheet_.RawEntry[k];
    }
    for (int k = entry.FirstRawEntry; k < entry.FirstRawEntry + entry.RawEntries; ++k) {
        entryWarnings_.erase(FirstRawField + k);
    }
    for (const CheckFinding& finding : CheckTestEntries(sheet_.Table, test, entries)) {
        for (const int field : finding.Fields) {
            entryWarnings_[field] = TextToQString(finding.Message);
        }
    }
}

// An empty age is no warning on screen (a new examinee starts so); the file check reports it.
void TForm1::WarnAboutAge() {
    entryWarnings_.erase(AgeField);
    for (const CheckFinding& finding :
         CheckAge(QStringToText(ed_PAge->text()), RadioGroup3->ItemIndex())) {
        if (finding.Kind != CheckKind::AgeMissing) {
            entryWarnings_[AgeField] = TextToQString(finding.Message);
        }
    }
    ShowEntryWarnings(NoField);
}

void TForm1::WarnAboutAllEntries() {
    entryWarnings_.clear();
    for (int test = 0; test < TestCount; ++test) {
        WarnAboutTest(test);
    }
    WarnAboutAge();
}

// Every field marked as its warning says; the status bar names the field just left, or else the
// first field still warned about.
void TForm1::ShowEntryWarnings(int leftField) {
    for (int k = 0; k < RawEntryCount; ++k) {
        MarkFieldWarning(rawScoreFields_[static_cast<size_t>(k)],
                         entryWarnings_.count(FirstRawField + k) != 0);
    }
    MarkFieldWarning(ed_PAge, entryWarnings_.count(AgeField) != 0);
    const auto left = entryWarnings_.find(leftField);
    entryNote_->setText(left != entryWarnings_.end() ? left->second
                        : entryWarnings_.empty()     ? QString()
                                                     : entryWarnings_.begin()->second);
}

void TForm1::RefusedAtTyping(const QString& refused) {
    entryNote_->setText(VerifyTexts::DigitsOnly(refused));
}

FileCheck TForm1::CheckWorkingFile() const {
    return CheckExamineeLines(workingFile_.ExamineeLines(), std::nullopt, tableFolders_,
                              verification_ ? &*verification_ : nullptr);
}

// The examinees as committed; the examinee on screen and the file stay as they are.
void TForm1::File_CheckExecute() {
    TFCheck dialog(TFCheck::Purpose::Browse, this);
    dialog.SetCheck(CheckWorkingFile());
    if (prompts_->RunDialog(dialog) == TFCheck::ShowChosen) {
        ShowCheckedExaminee(dialog.ChosenPosition());
    }
}

// A class is not printed with a slip in it unasked: with findings, the list comes first.
bool TForm1::MayPrintDespiteCheck() {
    const FileCheck check = CheckWorkingFile();
    if (check.Clean()) {
        return true;
    }
    TFCheck dialog(TFCheck::Purpose::BeforePrint, this);
    dialog.SetCheck(check);
    const int result = prompts_->RunDialog(dialog);
    if (result == TFCheck::ShowChosen) {
        ShowCheckedExaminee(dialog.ChosenPosition());
    }
    return result == QDialog::Accepted;
}

// As the navigation buttons move: asking first about changes not committed.
void TForm1::ShowCheckedExaminee(int position) {
    if (!SettleUncommittedChanges()) {
        return;
    }
    workingFile_.MoveTo(position);
    ShowRecord();
    UpdateResults();
}

void TForm1::ReadVerificationRecord() {
    verification_.reset();
    ShowVerifiedCount();
    if (!workingFile_.FileName().Empty()) {
        verification_ = VerificationRecord::ReadBeside(workingFile_.FileName());
    }
    ShowVerifiedCount();
}

void TForm1::ShowVerifiedCount() {
    verifiedCount_->setVisible(verification_.has_value());
    if (verification_) {
        verifiedCount_->setText(VerifyTexts::VerifiedCount(
            verification_->CountVerified(workingFile_.ExamineeLines()), workingFile_.Count()));
    }
}
