// The read-only state of the window: a working file the clerk may view but not write (the clerk
// may not write it, or another clerk holds it and this one chose to only read it). The
// examinees can be shown, moved through, printed and exported; nothing on screen can be changed
// and no command writes the working file. The status bar and the caption say so, with why.
#include "shell/mainwindow/UMain.h"

#include "datafile/io/AtomicFile.h"
#include "graphics/QtBoundary.h"
#include "shell/mainwindow/EntryForm.h"
#include "shell/services/FileTexts.h"

#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

void TForm1::CreateReadOnlyMark() {
    readOnlyMark_ = new QLabel(StatusBar1);
    readOnlyMark_->setObjectName(QStringLiteral("ReadOnlyMark"));
    readOnlyMark_->setTextFormat(Qt::PlainText);
    StatusBar1->addPermanentWidget(readOnlyMark_);
    readOnlyMark_->hide();
}

// Read-only with `reason` shown beside the mark, or writable again. The fields take no typing,
// the choices no click, and 入力終了 (also Ctrl+S), "Delete" and 照合 (whose 確定 and 追加 write
// the file) are off; データの点検 only reads and stays on.
void TForm1::SetReadOnly(bool readOnly, const QString& reason) {
    readOnly_ = readOnly;
    for (const EntryField& entry : entryForm_) {
        SetEntryReadOnly(entry, readOnly);
    }
    Button1->setEnabled(!readOnly);
    sb_Delete->setEnabled(!readOnly);
    File_Verify->setEnabled(!readOnly);
    readOnlyMark_->setText(FileTexts::ReadOnlyMark(reason));
    readOnlyMark_->setVisible(readOnly);
    ShowCaption();
}

bool TForm1::IsReadOnly() const {
    return readOnly_;
}

// The working file is read-only while another clerk holds it and this one chose to only read
// it, or when a save would be refused before writing: the clerk may not write the file or its
// folder, or the file is marked read-only.
void TForm1::UpdateReadOnly() {
    if (!heldByOther_.isEmpty()) {
        SetReadOnly(true, heldByOther_);
        return;
    }
    const Path& fileName = workingFile_.FileName();
    const std::optional<std::string> refusal =
        fileName.Empty() ? std::nullopt : SaveRefusal(fileName);
    SetReadOnly(refusal.has_value(),
                refusal ? FileTexts::NotWritable(TextToQString(*refusal)) : QString());
}
