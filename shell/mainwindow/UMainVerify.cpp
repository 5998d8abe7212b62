// 照合: two clerks key the same answer sheets into two files. The second clerk's file is
// compared with the working file by 受験番号; the examinees that agree are recorded as verified
// at once, and the dialog walks those that differ (and those only the second file holds). Each
// examinee settled there is put on the screen and committed as 入力終了 commits it, so the file
// written is the one a clerk typing the right values would have written; once the file holds
// the settled line, the record of verified examinees beside the working file takes it in.
#include "shell/mainwindow/UMain.h"

#include "datafile/format/ExamineeFieldNames.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/tables/TableChoice.h"
#include "datafile/verify/FileComparison.h"
#include "graphics/QtBoundary.h"
#include "shell/checking/UVerify.h"
#include "shell/services/ErrorReport.h"
#include "shell/services/FileTexts.h"
#include "shell/services/VerifyTexts.h"
#include "text/LineSpan.h"

#include <QFileInfo>

#include <algorithm>

namespace {

std::vector<int> FieldsHeld(const ExamineeFields& fields) {
    std::vector<int> held;
    for (int field = 0; field < ExamineeFieldCount; ++field) {
        if (!fields[static_cast<size_t>(field)].empty()) {
            held.push_back(field);
        }
    }
    return held;
}

std::vector<VerifyItem> WalkOf(const FileComparison& comparison, LineSpan first, LineSpan second) {
    std::vector<VerifyItem> items;
    for (const ExamineeDifference& pair : comparison.Differences) {
        VerifyItem item{pair.First.Number,
                        pair.First.Name,
                        SplitExamineeLine(first[static_cast<size_t>(pair.First.Position)]),
                        SplitExamineeLine(second[static_cast<size_t>(pair.Second.Position)]),
                        {}};
        for (const FieldDifference& field : pair.Fields) {
            item.Fields.push_back(field.Field);
        }
        items.push_back(std::move(item));
    }
    for (const ComparedExaminee& only : comparison.OnlyInSecond) {
        VerifyItem item{only.Number,
                        only.Name,
                        std::nullopt,
                        SplitExamineeLine(second[static_cast<size_t>(only.Position)]),
                        {}};
        item.Fields = FieldsHeld(item.Second);
        items.push_back(std::move(item));
    }
    return items;
}

QStringList NotesOf(const FileComparison& comparison, const QString& secondName) {
    QStringList notes;
    if (!comparison.OnlyInFirst.empty()) {
        notes.push_back(
            VerifyTexts::OnlyInFirstNote(static_cast<int>(comparison.OnlyInFirst.size())));
    }
    const QString names[] = {VerifyTexts::FirstKeying(), secondName};
    for (size_t side = 0; side < 2; ++side) {
        for (const RepeatedNumber& repeated : comparison.Repeated[side]) {
            notes.push_back(VerifyTexts::RepeatedNote(names[side], TextToQString(repeated.Number),
                                                      static_cast<int>(repeated.Positions.size())));
        }
        if (!comparison.WithoutNumber[side].empty()) {
            notes.push_back(VerifyTexts::WithoutNumberNote(
                names[side], static_cast<int>(comparison.WithoutNumber[side].size())));
        }
    }
    return notes;
}

// The positions of the examinee lines with this 受験番号.
std::vector<size_t> PositionsOfNumber(LineSpan lines, const std::string& number) {
    std::vector<size_t> positions;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (SplitExamineeLine(lines[k])[NumberField] == number) {
            positions.push_back(k);
        }
    }
    return positions;
}

std::vector<ExamineeFields> FieldsOfNumber(LineSpan lines, const std::string& number) {
    std::vector<ExamineeFields> held;
    for (const size_t position : PositionsOfNumber(lines, number)) {
        held.push_back(SplitExamineeLine(lines[position]));
    }
    return held;
}

// `base` with the values settled for the item's fields put in.
ExamineeFields WithSettled(ExamineeFields base, const VerifyItem& item,
                           const std::vector<std::string>& settled) {
    for (size_t k = 0; k < item.Fields.size() && k < settled.size(); ++k) {
        base[static_cast<size_t>(item.Fields[k])] = settled[k];
    }
    return base;
}

bool SettlesField(const VerifyItem& item, int field) {
    return std::find(item.Fields.begin(), item.Fields.end(), field) != item.Fields.end();
}

// Whether a settled age chooses the table, as leaving the age field does for a clerk typing it:
// when no table was chosen in the walk (a table row settled, or for an examinee to add, its
// table changed from the second clerk's) and the table of the line settled upon, `before`, is
// the one its own age chose. A table a clerk chose against the age (a pupil of 15 scored
// 中学生用) stands, as the clerk's click after the age would.
bool AgeChoosesTable(const VerifyItem& item, const ExamineeFields& before,
                     const ExamineeFields& settled) {
    const bool tableChosen =
        item.First ? SettlesField(item, TableField) : settled[TableField] != before[TableField];
    return SettlesField(item, AgeField) && !tableChosen &&
           ChoiceItemOfField(TableField, before[TableField]) == TableItemForAge(before[AgeField]);
}

// True when `file`, with nothing left to write, holds `settled` as the one line of its 受験番号.
bool FileHoldsSettledLine(const WorkingFile& file, const std::string& number,
                          const std::string& settled) {
    const std::vector<size_t> positions = PositionsOfNumber(file.ExamineeLines(), number);
    return file.UnsavedChanges() == 0 && positions.size() == 1 &&
           file.ExamineeLines()[positions.front()] == settled;
}

} // namespace

// A read-only working file is not verified: 確定 and 追加 would have to write it.
void TForm1::File_VerifyExecute() {
    if (IsReadOnly() || !SettleUncommittedChanges()) {
        return;
    }
    FileChoice choice;
    choice.Caption = VerifyTexts::SecondFileCaption();
    choice.Folder = DataFileFolder();
    choice.Filter = FileTexts::DataFileFilter();
    const QString path = prompts_->ChooseOpenFile(this, choice);
    if (path.isEmpty()) {
        return;
    }
    const ExamineeFileReading second = ReadExamineeFile(QStringToPath(path));
    if (second.Rejection) {
        prompts_->ShowError(this, ErrorReportText(second.Rejection->Message),
                            TextToQString(second.Rejection->Detail));
        return;
    }
    const FileIdentity& working = workingFile_.LastStamp().Identity;
    if (working.Device == second.Stamp.Identity.Device &&
        working.Inode == second.Stamp.Identity.Inode) {
        prompts_->ShowError(this, VerifyTexts::SameFileRefused(), QString());
        return;
    }
    const std::vector<std::string>& secondLines = second.Content->ExamineeLines;
    const LineSpan firstLines = workingFile_.ExamineeLines();
    const FileComparison comparison = CompareExamineeLines(firstLines, secondLines);
    std::vector<std::string> agreeing;
    for (const auto& pair : comparison.Agreeing) {
        agreeing.emplace_back(firstLines[static_cast<size_t>(pair[0])]);
    }
    RecordVerified(agreeing);

    TFVerify dialog(this);
    dialog.SetFileReader([this](const std::string& number) {
        return FieldsOfNumber(workingFile_.ExamineeLines(), number);
    });
    dialog.SetResolver([this](const VerifyItem& item, const std::vector<std::string>& settled) {
        bool committed = false;
        Guard([&] { committed = CommitResolved(item, settled); });
        return committed;
    });
    dialog.SetWalk(WalkOf(comparison, firstLines, secondLines),
                   NotesOf(comparison, QFileInfo(path).fileName()));
    prompts_->RunDialog(dialog);
}

// The settled examinee on the screen, committed by 入力終了 itself: the settled values put into
// the line the file holds now under its 受験番号 (found again: the file may have moved on, and
// what other clerks wrote to the fields not settled stays), or added as a new examinee; a settled
// age then chooses the table as leaving the age field does (AgeChoosesTable). It counts
// as verified only when the file then holds exactly the settled line and no edit waits to be
// written: a save that failed or was cancelled, or a conflict where the clerk kept the line on
// disk, leaves it unverified. An examinee the file no longer holds is not put back, one to add
// that it holds now not added twice; a window that may not write commits nothing.
bool TForm1::CommitResolved(const VerifyItem& item, const std::vector<std::string>& settled) {
    if (IsReadOnly()) {
        throw AppError(VerifyTexts::ReadOnlyNow());
    }
    const std::vector<size_t> positions =
        PositionsOfNumber(workingFile_.ExamineeLines(), item.Number);
    if (positions.size() != (item.First ? 1U : 0U)) {
        throw AppError(positions.empty() ? VerifyTexts::Deleted(TextToQString(item.Number))
                                         : VerifyTexts::NumberMoved(TextToQString(item.Number)));
    }
    ExamineeFields base = item.Second; // an examinee to add: each field it holds is settled
    if (item.First) {
        base = SplitExamineeLine(workingFile_.ExamineeLines()[positions.front()]);
        workingFile_.MoveTo(static_cast<int32_t>(positions.front()));
        ShowRecord();
    } else {
        workingFile_.Move(RecordMove::New);
        ClearForNewRecord();
    }
    const ExamineeFields settledFields = WithSettled(base, item, settled);
    ShowFields(settledFields);
    if (AgeChoosesTable(item, base, settledFields)) {
        ed_PAgeExit();
    }
    ConvertStoredEntries();
    UpdateResults();
    const std::string line = BuildExamineeLine(ScreenFields()); // what 入力終了 commits
    Button1Click();
    if (!FileHoldsSettledLine(workingFile_, item.Number, line)) {
        throw AppError(VerifyTexts::NotWritten(TextToQString(item.Number)));
    }
    RecordVerified({line});
    return true;
}

// The lines given are verified now; the record beside the working file is written at once.
void TForm1::RecordVerified(const std::vector<std::string>& lines) {
    if (lines.empty() || workingFile_.FileName().Empty()) {
        return;
    }
    if (!verification_) {
        verification_.emplace();
    }
    const std::string now = VerificationTimeNow();
    for (const std::string& line : lines) {
        verification_->Verify(line, now);
    }
    verification_->WriteBeside(workingFile_.FileName(), workingFile_.ExamineeLines());
    ShowVerifiedCount();
}
