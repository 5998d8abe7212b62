#include "shell/newfile/DatePicker.h"

// QDateTimeEdit moves between its sections here; the next control of the dialog is wanted.
bool DatePicker::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}
