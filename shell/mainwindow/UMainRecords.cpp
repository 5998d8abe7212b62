// The examinee on screen: showing a line of the working file, the position, clearing for a new
// examinee, committing (入力終了), the navigation buttons and "Delete".
#include "shell/mainwindow/UMain.h"

#include "datafile/WorkingFile.h"
#include "datafile/format/ExamineeLine.h"
#include "graphics/QtBoundary.h"
#include "scoring/Computation.h"
#include "shell/controls/EditEx.h"
#include "shell/controls/LabelEx.h"
#include "shell/controls/RadioGroup.h"
#include "shell/mainwindow/MemoLines.h"
#include "shell/services/FileTexts.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

void TForm1::ShowPosition() {
    EditEx20->setText(TextToQString(workingFile_.PositionText()));
}

void TForm1::ShowRecord() {
    ShowPosition();
    if (const std::string* line = workingFile_.CurrentLine()) {
        ShowFields(ReadExamineeLine(*line));
    }
    ConvertStoredEntries();
    KeepShownState();
}

// Every field is filled before the table of field 8 is loaded, so that a table that cannot be
// loaded is reported while the screen already shows this examinee whole.
void TForm1::ShowFields(const ExamineeRecord& record) {
    const std::pair<QLineEdit*, const std::string*> texts[] = {
        {ed_PNum, &record.Number}, {ed_School, &record.School}, {ed_cause, &record.Course},
        {ed_Grade, &record.Grade}, {ed_Class, &record.Class},   {ed_PName, &record.Name},
        {ed_Kana, &record.Kana},   {ed_PAge, &record.Age}};
    for (const auto& [field, text] : texts) {
        field->setText(TextToQString(*text));
    }
    RadioGroup1->SetItemIndex(record.SexItem);
    RadioGroup2->SetItemIndex(record.HandItem);
    QStringList memo;
    for (const std::string& line : record.MemoLines) {
        memo.push_back(TextToQString(line));
    }
    Memo1->setPlainText(memo.join(QLatin1Char('\n')));
    sheet_.RawEntry = record.RawEntry;
    for (size_t k = 0; k < rawScoreFields_.size(); ++k) {
        rawScoreFields_[k]->setText(TextToQString(record.RawEntry[k]));
    }
    const bool tableChanges = RadioGroup3->ItemIndex() != record.TableItem;
    {
        const QSignalBlocker quiet(RadioGroup3);
        RadioGroup3->SetItemIndex(record.TableItem);
    }
    if (tableChanges) {
        Guard([this] { RadioGroup3Click(); });
    }
}

void TForm1::ConvertStoredEntries() {
    for (int test = 0; test < TestCount; ++test) {
        ConvertTest(sheet_, test);
        ShowConvertedScores(test);
    }
}

// School, course, year, class and the three choices stay for the next examinee.
void TForm1::ClearForNewRecord() {
    ShowPosition();
    for (QLineEdit* field : {static_cast<QLineEdit*>(ed_PName), static_cast<QLineEdit*>(ed_Kana),
                             static_cast<QLineEdit*>(ed_PAge), ed_PNum}) {
        field->clear();
    }
    Memo1->clear();
    for (TEditEx* field : rawScoreFields_) {
        field->clear();
    }
    for (TLabelEx* label : convertedScoreLabels_) {
        label->setText(QString());
    }
    for (TLabelEx* label : trialSumLabels_) {
        label->setText(QString());
    }
    sheet_.RawEntry.fill(std::string());
    sheet_.ConvScore.fill(0);
    UpdateResults();
    KeepShownState();
}

// 入力終了: the examinee on screen replaces its line, or joins the list as a new one, and the
// whole file is written.
void TForm1::Button1Click() {
    ExamineeRecord record;
    record.Number = QStringToText(ed_PNum->text());
    record.School = QStringToText(ed_School->text());
    record.Course = QStringToText(ed_cause->text());
    record.Grade = QStringToText(ed_Grade->text());
    record.Class = QStringToText(ed_Class->text());
    record.Name = QStringToText(ed_PName->text());
    record.Kana = QStringToText(ed_Kana->text());
    record.Age = QStringToText(ed_PAge->text());
    record.TableItem = RadioGroup3->ItemIndex();
    record.SexItem = RadioGroup1->ItemIndex();
    record.HandItem = RadioGroup2->ItemIndex();
    for (const QString& line : DisplayedLines(*Memo1)) {
        record.MemoLines.push_back(QStringToText(line));
    }
    record.RawEntry = sheet_.RawEntry;

    workingFile_.Commit(BuildExamineeLine(record));
    ShowRecord();
    SaveWorkingFile();
}

// Moving asks first when the examinee on screen has changes that are not committed.
void TForm1::GoToRecord(RecordMove move) {
    if (!SettleUncommittedChanges()) {
        return;
    }
    workingFile_.Move(move);
    ShowRecord();
    UpdateResults();
}

void TForm1::SpeedButton1Click() {
    GoToRecord(RecordMove::First);
}

void TForm1::SpeedButton2Click() {
    GoToRecord(RecordMove::Previous);
}

void TForm1::SpeedButton3Click() {
    GoToRecord(RecordMove::Next);
}

void TForm1::SpeedButton4Click() {
    GoToRecord(RecordMove::Last);
}

void TForm1::SpeedButton5Click() {
    if (!SettleUncommittedChanges()) {
        return;
    }
    workingFile_.Move(RecordMove::New);
    ClearForNewRecord();
    // Typing goes on in the new examinee's first field, never in a field of the one before.
    ed_School->setFocus(Qt::OtherFocusReason);
}

// The file is written whatever the deletion did, also after No.
void TForm1::sb_DeleteClick() {
    Guard([this] { DeleteRecord(); });
    SaveWorkingFile();
}

void TForm1::DeleteRecord() {
    if (workingFile_.OnNewExaminee()) {
        return;
    }
    if (prompts_->AskYesNo(this, FileTexts::DeleteCaption(), FileTexts::DeleteQuestion())) {
        workingFile_.DeleteCurrent();
    }
    ShowRecord();
    UpdateResults();
    if (workingFile_.Count() == 0) {
        ClearForNewRecord();
    }
}
