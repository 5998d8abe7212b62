#pragma once

class QLineEdit;

// The mark of an entry field whose value an entry check warns about: a light red ground, kept
// until the window takes it away. The field's text and its use are not touched.
void MarkFieldWarning(QLineEdit* field, bool warned);

// True while the field carries the mark.
bool HasFieldWarning(const QLineEdit* field);
