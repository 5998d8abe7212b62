// Changes on screen that 入力終了 has not committed: what the screen held when the examinee was
// shown, the mark that tells of changes since, and the question asked before they would be lost.
#include "shell/mainwindow/UMain.h"

#include "shell/controls/EditEx.h"
#include "shell/controls/RadioGroup.h"
#include "shell/services/FileTexts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>

// Every field of the examinee as the screen holds it, in the order of the entry form: the raw
// scores as typed (also in the field that still has the focus) and the memo as its text.
QStringList TForm1::ScreenState() const {
    QStringList state;
    for (const EntryField& entry : entryForm_) {
        state.push_back(EntryState(entry));
    }
    return state;
}

void TForm1::ConnectChangesMark() {
    changesMark_ = new QLabel(FileTexts::UncommittedMark());
    changesMark_->setObjectName(QStringLiteral("ChangesMark"));
    StatusBar1->addWidget(changesMark_);
    changesMark_->hide();
    const auto update = [this] { ShowChangesMark(); };
    for (const EntryField& entry : entryForm_) {
        switch (entry.Kind) {
        case EntryKind::Choice:
            connect(static_cast<TRadioGroup*>(entry.Control), &TRadioGroup::Click, this, update);
            break;
        case EntryKind::Memo:
            connect(Memo1, &QPlainTextEdit::textChanged, this, update);
            break;
        case EntryKind::Text:
        case EntryKind::RawScore:
            connect(static_cast<QLineEdit*>(entry.Control), &QLineEdit::textChanged, this, update);
            break;
        }
    }
    KeepShownState();
}

// The screen now shows the examinee as shown or committed.
void TForm1::KeepShownState() {
    shownState_ = ScreenState();
    ShowChangesMark();
}

bool TForm1::HasUncommittedChanges() const {
    return ScreenState() != shownState_;
}

void TForm1::ShowChangesMark() {
    if (changesMark_ != nullptr) {
        changesMark_->setVisible(HasUncommittedChanges());
    }
}

// Before the examinee on screen gives way: with changes, ask whether to commit them. はい
// commits as 入力終了 does, the field being typed in leaving first as for a click on the
// button; いいえ puts the examinee back as it was shown; キャンセル answers false and changes
// nothing.
bool TForm1::SettleUncommittedChanges() {
    if (!HasUncommittedChanges()) {
        return true;
    }
    switch (prompts_->AskYesNoCancel(this, FileTexts::UncommittedCaption(),
                                     FileTexts::UncommittedQuestion())) {
    case Prompts::Answer::Yes:
        Button1->setFocus(Qt::OtherFocusReason);
        Button1Click();
        return true;
    case Prompts::Answer::No:
        DiscardUncommittedChanges();
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    return false;
}

// The fields as they were shown, the table of their 換算表, and every result from them.
void TForm1::DiscardUncommittedChanges() {
    const QStringList shown = shownState_;
    const int tableItem = RadioGroup3->ItemIndex();
    for (size_t k = 0; k < entryForm_.size(); ++k) {
        RestoreEntryState(entryForm_[k], shown[static_cast<int>(k)]);
    }
    if (RadioGroup3->ItemIndex() != tableItem) {
        Guard([this] { LoadChosenTable(); });
    }
    for (int test = 0; test < TestCount; ++test) {
        StoreRawEntries(test);
    }
    ConvertStoredEntries();
    UpdateResults();
    WarnAboutAllEntries();
    KeepShownState();
}
