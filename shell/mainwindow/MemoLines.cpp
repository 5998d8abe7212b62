#include "shell/mainwindow/MemoLines.h"

#include "shell/controls/SingleLineFilter.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The memo's wrapping is laid out afresh at the memo's own width, so the lines do not depend on
// whether the memo has painted its text yet.
void AppendWrappedLines(QStringList& lines, const QString& text, const QFont& font,
                        const QTextOption& option, qreal width) {
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    int made = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A NUL would end the data file's line when read and a CR would split it; a tab
        // is kept (the line is quoted).
        lines.push_back(
            WithoutControlCharacters(text.mid(line.textStart(), line.textLength()), true));
        ++made;
    }
    layout.endLayout();
    if (made == 0) {
        lines.push_back(QString()); // an empty paragraph is one empty line
    }
}

} // namespace

QStringList DisplayedLines(const QPlainTextEdit& memo) {
    const QTextDocument& document = *memo.document();
    const bool wraps = memo.lineWrapMode() != QPlainTextEdit::NoWrap;
    const qreal width = wraps ? memo.viewport()->width() - 2 * document.documentMargin()
                              : std::numeric_limits<qreal>::max() / 4;
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        AppendWrappedLines(lines, block.text(), document.defaultFont(),
                           document.defaultTextOption(), width);
    }
    if (!lines.isEmpty() && lines.constLast().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}
