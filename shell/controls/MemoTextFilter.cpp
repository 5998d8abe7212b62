#include "shell/controls/MemoTextFilter.h"

#include "graphics/QtBoundary.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

MemoTextFilter::MemoTextFilter(QPlainTextEdit* memo) : QObject(memo), memo_(memo) {
    connect(memo->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { TakeOut(position, added); });
}

// What came in is looked at as it came, at once; the characters kept out are removed from the
// end of the range backwards, so that no position still to be looked at moves.
void MemoTextFilter::TakeOut(int position, int added) {
    if (takingOut_ || added <= 0) {
        return;
    }
    QTextDocument& document = *memo_->document();
    const int end = std::min(position + added, document.characterCount() - 1);
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    // The document's paragraph and line separators are line ends of the memo.
    QString text = cursor.selectedText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    QString refused;
    WithoutCharactersCp932Lacks(text, refused);
    if (refused.isEmpty()) {
        return;
    }
    takingOut_ = true;
    for (int at = end; at > position;) {
        const bool pair = at - 2 >= position && document.characterAt(at - 1).isLowSurrogate() &&
                          document.characterAt(at - 2).isHighSurrogate();
        const int length = pair ? 2 : 1;
        at -= length;
        QString character(document.characterAt(at));
        if (pair) {
            character += document.characterAt(at + 1);
        }
        if (refused.contains(character)) {
            cursor.setPosition(at);
            cursor.setPosition(at + length, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    takingOut_ = false;
    emit CharactersRefused(refused);
}
