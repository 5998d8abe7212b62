#pragma once

#include <QString>

class QWidget;

// How a field of the examinee line is shown on screen and read back from it.
enum class EntryKind {
    Text,     // a line edit holding the field's text
    Choice,   // a radio group whose item the field's letter selects (ChoiceItemOfField)
    Memo,     // the memo, whose lines the field holds as a field list
    RawScore, // a raw-score field, its text also kept as the sheet's raw entry
};

// One field of the examinee line and the control on screen that shows it. The window lists the
// 31 fields once (TForm1::CreateEntryForm); showing, committing, the uncommitted-changes state and
// the raw scores' exit handlers all go through that list.
struct EntryField {
    int LineField = 0; // 0 to 30, the field's place in the examinee line
    EntryKind Kind = EntryKind::Text;
    QWidget* Control = nullptr;
    bool KeptForNext = false; // stays on screen when a new examinee is started
};

// The control's content as the uncommitted-changes state keeps it: the text, the chosen item's
// number or the memo's plain text.
QString EntryState(const EntryField& entry);

// Puts a state taken by EntryState back into the control (without its signals for a choice).
void RestoreEntryState(const EntryField& entry, const QString& state);

// Empties the control: no text, or item as it is for a choice.
void ClearEntry(const EntryField& entry);

// Lets the control take the clerk's changes, or not: a text takes no typing, a choice no click.
void SetEntryReadOnly(const EntryField& entry, bool readOnly);
