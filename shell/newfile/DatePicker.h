#pragma once

#include <QDateEdit>

// A date field that Tab leaves at once, as a date picker is left: the year, month and day are
// reached with the arrow keys instead of one Tab each.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    using QDateEdit::QDateEdit;

protected:
    bool focusNextPrevChild(bool next) override;
};
