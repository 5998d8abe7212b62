#pragma once

#include <QObject>

class QPlainTextEdit;

// Keeps the characters CP932 cannot hold (𠮷, an emoji, é) out of a memo whose lines go into the
// data file, however they come (typed, pasted, dropped), as SingleLineFilter keeps them out of a
// single-line field; it tells which in CharactersRefused. Owned by the memo.
class MemoTextFilter : public QObject {
    Q_OBJECT

public:
    explicit MemoTextFilter(QPlainTextEdit* memo);

signals:
    // Characters CP932 cannot hold were kept out of the memo: each of them, once.
    void CharactersRefused(const QString& characters);

private:
    void TakeOut(int position, int added);

    QPlainTextEdit* memo_;
    bool takingOut_ = false;
};
