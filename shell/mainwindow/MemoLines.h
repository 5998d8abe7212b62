#pragma once

#include <QStringList>

class QPlainTextEdit;

// The lines of a memo as it displays them: each line that the memo wraps at its width counts
// as a line of its own, and an empty last line is not counted (an empty memo has no lines).
// Control characters other than the tab are left out.
QStringList DisplayedLines(const QPlainTextEdit& memo);
