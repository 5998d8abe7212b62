// The examinee on screen: showing a line of the working file, the position, clearing for a new
// examinee, committing (入力終了), the navigation buttons and "Delete".
#include "UMain.h"

#include "Computation.h"
#include "Cp932.h"
#include "ExamineeLine.h"
#include "MemoLines.h"
#include "app/FileTexts.h"
#include "controls/EditEx.h"
#include "controls/LabelEx.h"
#include "controls/RadioGroup.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

QString ScreenText(const std::string& cp932) {
    return QString::fromStdString(Cp932::ToUtf8(cp932));
}

std::string Cp932Text(const QString& text) {
    return Cp932::FromUtf8(text.toStdString());
}

} // namespace

void TForm1::ShowPosition() {
    const auto count = static_cast<int32_t>(sheet_.ExamineeLines.size());
    EditEx20->setText(count == 0
                          ? QStringLiteral("0/0")
                          : QStringLiteral("%1/%2").arg(sheet_.CurrentRecord + 1).arg(count));
}

void TForm1::ShowRecord() {
    ShowPosition();
    const auto count = static_cast<int32_t>(sheet_.ExamineeLines.size());
    if (sheet_.CurrentRecord >= 0 && sheet_.CurrentRecord < count) {
        ShowFields(
            ReadExamineeLine(sheet_.ExamineeLines[static_cast<size_t>(sheet_.CurrentRecord)]));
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
        field->setText(ScreenText(*text));
    }
    RadioGroup1->SetItemIndex(record.SexItem);
    RadioGroup2->SetItemIndex(record.HandItem);
    QStringList memo;
    for (const std::string& line : record.MemoLines) {
        memo.push_back(ScreenText(line));
    }
    Memo1->setPlainText(memo.join(QLatin1Char('\n')));
    sheet_.RawEntry = record.RawEntry;
    for (size_t k = 0; k < RawScoreFields.size(); ++k) {
        RawScoreFields[k]->setText(ScreenText(record.RawEntry[k]));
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
    for (TEditEx* field : RawScoreFields) {
        field->clear();
    }
    for (TLabelEx* label : ConvertedScoreLabels) {
        label->setText(QString());
    }
    for (TLabelEx* label : TrialSumLabels) {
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
    record.Number = Cp932Text(ed_PNum->text());
    record.School = Cp932Text(ed_School->text());
    record.Course = Cp932Text(ed_cause->text());
    record.Grade = Cp932Text(ed_Grade->text());
    record.Class = Cp932Text(ed_Class->text());
    record.Name = Cp932Text(ed_PName->text());
    record.Kana = Cp932Text(ed_Kana->text());
    record.Age = Cp932Text(ed_PAge->text());
    record.TableItem = RadioGroup3->ItemIndex();
    record.SexItem = RadioGroup1->ItemIndex();
    record.HandItem = RadioGroup2->ItemIndex();
    for (const QString& line : DisplayedLines(*Memo1)) {
        record.MemoLines.push_back(Cp932Text(line));
    }
    record.RawEntry = sheet_.RawEntry;

    const std::string line = BuildExamineeLine(record);
    auto& lines = sheet_.ExamineeLines;
    if (sheet_.CurrentRecord < static_cast<int32_t>(lines.size())) {
        lines[static_cast<size_t>(sheet_.CurrentRecord)] = line;
    } else {
        lines.push_back(line);
    }
    ShowRecord();
    SaveWorkingFile();
}

// Moving asks first when the examinee on screen has changes that are not committed.
void TForm1::GoToRecord(int32_t record) {
    sheet_.CurrentRecord = record;
    ShowRecord();
    UpdateResults();
}

void TForm1::SpeedButton1Click() {
    if (!SettleUncommittedChanges()) {
        return;
    }
    GoToRecord(0);
}

void TForm1::SpeedButton2Click() {
    if (!SettleUncommittedChanges()) {
        return;
    }
    GoToRecord(std::max(sheet_.CurrentRecord - 1, 0));
}

void TForm1::SpeedButton3Click() {
    if (!SettleUncommittedChanges()) {
        return;
    }
    const auto last = static_cast<int32_t>(sheet_.ExamineeLines.size()) - 1;
    GoToRecord(std::max(std::min(sheet_.CurrentRecord + 1, last), 0));
}

void TForm1::SpeedButton4Click() {
    if (!SettleUncommittedChanges()) {
        return;
    }
    GoToRecord(std::max(static_cast<int32_t>(sheet_.ExamineeLines.size()) - 1, 0));
}

void TForm1::SpeedButton5Click() {
    if (!SettleUncommittedChanges()) {
        return;
    }
    sheet_.CurrentRecord = static_cast<int32_t>(sheet_.ExamineeLines.size());
    ClearForNewRecord();
}

// The file is written whatever the deletion did, also after No.
void TForm1::sb_DeleteClick() {
    Guard([this] { DeleteRecord(); });
    SaveWorkingFile();
}

void TForm1::DeleteRecord() {
    auto& lines = sheet_.ExamineeLines;
    if (sheet_.CurrentRecord >= static_cast<int32_t>(lines.size())) {
        return;
    }
    if (prompts_->AskYesNo(this, FileTexts::DeleteCaption(), FileTexts::DeleteQuestion())) {
        lines.erase(lines.begin() + sheet_.CurrentRecord);
    }
    const auto count = static_cast<int32_t>(lines.size());
    if (sheet_.CurrentRecord == count && count > 0) {
        sheet_.CurrentRecord = count - 1;
    }
    ShowRecord();
    UpdateResults();
    if (lines.empty()) {
        ClearForNewRecord();
    }
}
