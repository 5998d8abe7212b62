#include "shell/controls/EditEx.h"

#include "shell/controls/SingleLineFilter.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace {

// Qt swaps left and right by itself when the control is laid out right to left.
Qt::Alignment QtAlignment(TAlignment alignment) {
    switch (alignment) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case taLeftJustify:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Focus that moves to the menu, a popup or another window is not leaving the field.
bool LeavesForAnotherControl(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace

TEditEx::TEditEx(QWidget* parent) : QLineEdit(parent) {
    setAlignment(QtAlignment(alignment_));
    KeepSingleLine(this);
}

void TEditEx::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_) {
        return;
    }
    alignment_ = alignment;
    setAlignment(QtAlignment(alignment_));
}

void TEditEx::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAllOnRelease_ = autoSelect_ && event->reason() == Qt::MouseFocusReason;
    if (autoSelect_) {
        selectAll();
    } else {
        deselect();
    }
}

void TEditEx::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectAllOnRelease_ && event->button() == Qt::LeftButton) {
        selectAllOnRelease_ = false;
        if (!hasSelectedText()) {
            selectAll();
        }
    }
}

void TEditEx::focusOutEvent(QFocusEvent* event) {
    selectAllOnRelease_ = false;
    QLineEdit::focusOutEvent(event);
    if (LeavesForAnotherControl(event->reason())) {
        emit Exit();
    }
}
