#pragma once

#include <QValidator>

class QLineEdit;

// Keeps control characters (CR, LF, NUL, tab and the rest of C0 and C1, DEL) out of a
// single-line field, however they come: typed, pasted, dropped or set by the program. A line
// break in a name would otherwise split one examinee into two lines of the data file. Keeps out
// the characters CP932 cannot hold (𠮷, an emoji) too, which the data file would turn into "?",
// and tells which in CharactersRefused.
class SingleLineFilter : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Removes the control characters and the characters CP932 lacks from `input`, moving
    // `position` with the text before it.
    State validate(QString& input, int& position) const override;

signals:
    // Characters CP932 cannot hold were kept out of the field: each of them, once.
    void CharactersRefused(const QString& characters);
};

// The text without control characters; a tab stays when `keepTabs` (the memo's lines).
QString WithoutControlCharacters(const QString& text, bool keepTabs = false);

// Gives the field a SingleLineFilter (owned by the field) unless it has one.
void KeepSingleLine(QLineEdit* field);
