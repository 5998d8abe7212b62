// The read-only state of the window: a working file the clerk may view but not write (another
// holds it and the clerk chose to only read it). The examinees can be shown, moved through,
// printed and exported; nothing on screen can be changed and no command writes the working
// file. The status bar and the caption say so, with why.
#include "shell/mainwindow/UMain.h"

#include "shell/services/FileTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
// the choices no click, and 入力終了 (also Ctrl+S) and "Delete" are off.
void TForm1::SetReadOnly(bool readOnly, const QString& reason) {
    readOnly_ = readOnly;
    for (const EntryField& entry : entryForm_) {
        switch (entry.Kind) {
        case EntryKind::Text:
        case EntryKind::RawScore:
            static_cast<QLineEdit*>(entry.Control)->setReadOnly(readOnly);
            break;
        case EntryKind::Memo:
            Memo1->setReadOnly(readOnly);
            break;
        case EntryKind::Choice:
            entry.Control->setEnabled(!readOnly);
            break;
        }
    }
    Button1->setEnabled(!readOnly);
    sb_Delete->setEnabled(!readOnly);
    readOnlyMark_->setText(FileTexts::ReadOnlyMark(reason));
    readOnlyMark_->setVisible(readOnly);
    ShowCaption();
}

bool TForm1::IsReadOnly() const {
    return readOnly_;
}
