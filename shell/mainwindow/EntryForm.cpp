#include "shell/mainwindow/EntryForm.h"

#include "shell/controls/RadioGroup.h"
#include "shell/controls/RawScoreFilter.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

QString EntryState(const EntryField& entry) {
    switch (entry.Kind) {
    case EntryKind::Choice:
        return QString::number(static_cast<const TRadioGroup*>(entry.Control)->ItemIndex());
    case EntryKind::Memo:
        return static_cast<const QPlainTextEdit*>(entry.Control)->toPlainText();
    case EntryKind::Text:
    case EntryKind::RawScore:
        break;
    }
    return static_cast<const QLineEdit*>(entry.Control)->text();
}

void RestoreEntryState(const EntryField& entry, const QString& state) {
    switch (entry.Kind) {
    case EntryKind::Choice: {
        auto* group = static_cast<TRadioGroup*>(entry.Control);
        const QSignalBlocker quiet(group);
        group->SetItemIndex(state.toInt());
        return;
    }
    case EntryKind::Memo:
        static_cast<QPlainTextEdit*>(entry.Control)->setPlainText(state);
        return;
    case EntryKind::RawScore:
        // As the file holds it, also what typing could not bring (the file check reports it).
        SetUnfilteredText(static_cast<QLineEdit*>(entry.Control), state);
        return;
    case EntryKind::Text:
        break;
    }
    static_cast<QLineEdit*>(entry.Control)->setText(state);
}

void ClearEntry(const EntryField& entry) {
    switch (entry.Kind) {
    case EntryKind::Choice:
        return;
    case EntryKind::Memo:
        static_cast<QPlainTextEdit*>(entry.Control)->clear();
        return;
    case EntryKind::Text:
    case EntryKind::RawScore:
        break;
    }
    static_cast<QLineEdit*>(entry.Control)->clear();
}

void SetEntryReadOnly(const EntryField& entry, bool readOnly) {
    switch (entry.Kind) {
    case EntryKind::Choice:
        entry.Control->setEnabled(!readOnly);
        return;
    case EntryKind::Memo:
        static_cast<QPlainTextEdit*>(entry.Control)->setReadOnly(readOnly);
        return;
    case EntryKind::Text:
    case EntryKind::RawScore:
        break;
    }
    static_cast<QLineEdit*>(entry.Control)->setReadOnly(readOnly);
}
