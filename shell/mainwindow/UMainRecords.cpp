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
#include "text/FieldList.h"
#include "text/FieldListEncoding.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

void TForm1::ShowPosition() {
    EditEx20->setText(TextToQString(workingFile_.PositionText()));
    FitPositionBox();
}

void TForm1::ShowRecord() {
    ShowPosition();
    if (const std::string_view* line = workingFile_.CurrentLine()) {
        ShowFields(SplitExamineeLine(*line));
    }
    ConvertStoredEntries();
    WarnAboutAllEntries();
    KeepShownState();
}

// The examinee's fields and the controls that show them, in the order of the examinee line.
void TForm1::CreateEntryForm() {
    using Kind = EntryKind;
    entryForm_ = {{0, Kind::Text, ed_PNum},
                  {1, Kind::Text, ed_School, true},
                  {2, Kind::Text, ed_cause, true},
                  {3, Kind::Text, ed_Grade, true},
                  {4, Kind::Text, ed_Class, true},
                  {5, Kind::Text, ed_PName},
                  {6, Kind::Text, ed_Kana},
                  {7, Kind::Text, ed_PAge},
                  {8, Kind::Choice, RadioGroup3, true},
                  {9, Kind::Choice, RadioGroup1, true},
                  {10, Kind::Choice, RadioGroup2, true},
                  {MemoField, Kind::Memo, Memo1}};
    for (int k = 0; k < RawEntryCount; ++k) {
        entryForm_.push_back(
            {FirstRawField + k, Kind::RawScore, rawScoreFields_[static_cast<size_t>(k)]});
    }
}

// Every field is filled before the table of field 8 is loaded, so that a table that cannot be
// loaded is reported while the screen already shows this examinee whole.
void TForm1::ShowFields(const ExamineeFields& fields) {
    const int tableItem = RadioGroup3->ItemIndex();
    for (const EntryField& entry : entryForm_) {
        const std::string& field = fields[static_cast<size_t>(entry.LineField)];
        switch (entry.Kind) {
        case EntryKind::Choice:
            RestoreEntryState(entry, QString::number(ChoiceItemOfField(entry.LineField, field)));
            break;
        case EntryKind::Memo: {
            QStringList memo;
            for (const std::string& line : DecodeFieldList(field)) {
                memo.push_back(TextToQString(line));
            }
            RestoreEntryState(entry, memo.join(QLatin1Char('\n')));
            break;
        }
        case EntryKind::RawScore:
            sheet_.RawEntry[static_cast<size_t>(entry.LineField - FirstRawField)] = field;
            RestoreEntryState(entry, TextToQString(field));
            break;
        case EntryKind::Text:
            RestoreEntryState(entry, TextToQString(field));
            break;
        }
    }
    if (RadioGroup3->ItemIndex() != tableItem) {
        Guard([this] { RadioGroup3Click(); });
    }
}

// The examinee line's fields as the screen holds them: the raw scores as last converted, the
// memo's lines as it displays them.
ExamineeFields TForm1::ScreenFields() const {
    ExamineeFields fields;
    for (const EntryField& entry : entryForm_) {
        std::string& field = fields[static_cast<size_t>(entry.LineField)];
        switch (entry.Kind) {
        case EntryKind::Choice:
            field = ChoiceLetterOfField(entry.LineField, EntryState(entry).toInt());
            break;
        case EntryKind::Memo: {
            std::vector<std::string> lines;
            for (const QString& line : DisplayedLines(*Memo1)) {
                lines.push_back(QStringToText(line));
            }
            field = EncodeFieldList(lines);
            break;
        }
        case EntryKind::RawScore:
            field = sheet_.RawEntry[static_cast<size_t>(entry.LineField - FirstRawField)];
            break;
        case EntryKind::Text:
            field = QStringToText(EntryState(entry));
            break;
        }
    }
    return fields;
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
    for (const EntryField& entry : entryForm_) {
        if (!entry.KeptForNext) {
            ClearEntry(entry);
        }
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
    WarnAboutAllEntries();
    KeepShownState();
}

// 入力終了: the examinee on screen replaces its line, or joins the list as a new one, and the
// whole file is written.
void TForm1::Button1Click() {
    if (IsReadOnly()) {
        return;
    }
    workingFile_.Commit(BuildExamineeLine(ScreenFields()));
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

// The file is saved whatever the deletion did, also after No (with nothing to write, nothing
// is written).
void TForm1::sb_DeleteClick() {
    if (IsReadOnly()) {
        return;
    }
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
