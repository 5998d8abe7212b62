// 照合: two clerks key the same answer sheets into two files. The second clerk's file is
// compared with the working file by 受験番号; the examinees that agree are recorded as verified
// at once, and the dialog walks those that differ (and those only the second file holds). Each
// examinee settled there is put on the screen and committed as 入力終了 commits it, so the file
// written is the one a clerk typing the right values would have written, and the record of
// verified examinees beside the working file takes it in.
#include "shell/mainwindow/UMain.h"

#include "datafile/format/ExamineeFieldNames.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/verify/FileComparison.h"
#include "graphics/QtBoundary.h"
#include "shell/checking/UVerify.h"
#include "shell/services/ErrorReport.h"
#include "shell/services/FileTexts.h"
#include "shell/services/VerifyTexts.h"
#include "text/LineSpan.h"

#include <QFileInfo>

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

// The position of the one examinee line with this 受験番号, or -1.
int32_t PositionOfNumber(LineSpan lines, const std::string& number) {
    int32_t found = -1;
    for (size_t k = 0; k < lines.size(); ++k) {
        if (SplitExamineeLine(lines[k])[NumberField] == number) {
            if (found >= 0) {
                return -1;
            }
            found = static_cast<int32_t>(k);
        }
    }
    return found;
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
    dialog.SetWalk(WalkOf(comparison, firstLines, secondLines),
                   NotesOf(comparison, QFileInfo(path).fileName()));
    dialog.SetResolver([this](const VerifyItem& item, const ExamineeFields& fields) {
        bool committed = false;
        Guard([&] { committed = CommitResolved(item, fields); });
        return committed;
    });
    prompts_->RunDialog(dialog);
}

// The settled examinee on the screen, committed by 入力終了 itself: replacing the line with its
// 受験番号 (found again, in case the file moved on), or added as a new examinee.
bool TForm1::CommitResolved(const VerifyItem& item, const ExamineeFields& fields) {
    const int32_t position = PositionOfNumber(workingFile_.ExamineeLines(), item.Number);
    if (item.First.has_value() != (position >= 0)) {
        throw AppError(VerifyTexts::NumberMoved(TextToQString(item.Number)));
    }
    if (item.First) {
        workingFile_.MoveTo(position);
        ShowRecord();
    } else {
        workingFile_.Move(RecordMove::New);
        ClearForNewRecord();
    }
    ShowFields(fields);
    ConvertStoredEntries();
    UpdateResults();
    Button1Click();
    RecordVerified({std::string(*workingFile_.CurrentLine())});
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
