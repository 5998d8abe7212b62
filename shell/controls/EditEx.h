#pragma once

#include "shell/controls/Alignment.h"

#include <QLineEdit>

// A single-line edit whose text can be aligned, used for every raw-score field and for the
// age, grade, class and position fields. Entering it, by keyboard or by mouse, selects the whole
// text (AutoSelect), so that typing replaces the previous value; leaving it for another control
// of the window signals Exit.
class TEditEx : public QLineEdit {
    Q_OBJECT

public:
    explicit TEditEx(QWidget* parent = nullptr);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

signals:
    void Exit();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TAlignment alignment_ = taLeftJustify;
    bool autoSelect_ = true;
    // Set when a mouse click brought the focus: the press that follows places the cursor, so
    // the whole text is selected at the release unless the user dragged a selection.
    bool selectAllOnRelease_ = false;
};
