#pragma once

#include "shell/controls/SingleLineFilter.h"

#include <functional>

class QLineEdit;

// Keeps what is typed into a raw-score field to digits: a full-width digit (typed with the input
// method on) becomes its ASCII digit as it comes, and any other character typed, pasted or
// dropped is refused, the rest of the edit kept, and handed to the refusal handler, so that the
// window can say why. Only what an edit brings is filtered: a text the program puts into the
// field (SetUnfilteredText) stands as it is, so that an entry of a file that is not a number is
// shown as the file holds it (the file check reports it), and characters already in the field
// stay when the user types beside them. Control characters stay out of that text too, as out of
// every single-line field.
class RawScoreFilter : public SingleLineFilter {
    Q_OBJECT

public:
    // Filters `field` (which owns the filter) and follows its text.
    explicit RawScoreFilter(QLineEdit* field);

    State validate(QString& input, int& position) const override;

    // Called with the characters an edit brought that were refused.
    void SetRefusalHandler(std::function<void(const QString& refused)> handler);

private:
    friend void SetUnfilteredText(QLineEdit* field, const QString& text);

    QString accepted_; // the field's text as it stands before the edit being validated
    mutable bool unfiltered_ = false; // set while SetUnfilteredText puts a text in
    std::function<void(const QString&)> refused_;
};

// The digits of `text` with full-width digits made ASCII, and what was refused. Pure.
struct FilteredDigits {
    QString Kept;
    QString Refused;
};
FilteredDigits FilterRawScoreText(const QString& text);

// Gives a raw-score field its RawScoreFilter; returns it.
RawScoreFilter* FilterRawScores(QLineEdit* field);

// Puts `text` into the field as it stands, past its RawScoreFilter if it has one.
void SetUnfilteredText(QLineEdit* field, const QString& text);
