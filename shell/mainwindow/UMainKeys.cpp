// Keys of the main window: the record buttons, 入力終了, print and help reached from the
// keyboard, each shown in its button's tooltip or beside its menu item.
#include "shell/mainwindow/UMain.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

struct ButtonKey {
    const char16_t* Tip;
    QKeySequence Key;
};

// The record buttons in order: first, previous, next, last, new.
const ButtonKey RecordKeys[] = {
    {u"最初の受検者", QKeySequence(Qt::CTRL | Qt::Key_Home)},
    {u"前の受検者", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
    {u"次の受検者", QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
    {u"最後の受検者", QKeySequence(Qt::CTRL | Qt::Key_End)},
    {u"新しい受検者", QKeySequence(Qt::CTRL | Qt::Key_N)},
};

const ButtonKey CommitKey{u"入力終了", QKeySequence(Qt::CTRL | Qt::Key_S)};

QString TipWithKey(const ButtonKey& key) {
    return QString::fromUtf16(key.Tip) + QStringLiteral(" (") +
           key.Key.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

} // namespace

void TForm1::ConnectKeys() {
    for (size_t i = 0; i < speedButtons_.size(); ++i) {
        QToolButton* button = speedButtons_[i];
        button->setToolTip(TipWithKey(RecordKeys[i]));
        auto* key = new QAction(button);
        key->setShortcut(RecordKeys[i].Key);
        key->setShortcutContext(Qt::WindowShortcut);
        addAction(key);
        connect(key, &QAction::triggered, button, &QToolButton::click);
    }
    Button1->setToolTip(TipWithKey(CommitKey));
    auto* commit = new QAction(Button1);
    commit->setShortcut(CommitKey.Key);
    addAction(commit);
    // As a click would, the focus moves onto the button first, so that the field being left
    // stores what was typed into it before the examinee is committed.
    connect(commit, &QAction::triggered, Button1, [this] {
        Button1->setFocus(Qt::ShortcutFocusReason);
        Button1->click();
    });
    File_Print->setShortcut(QKeySequence::Print);
    H1->setShortcut(QKeySequence::HelpContents);
}

// The record keys win over a field's own use of them (Ctrl+Home and Ctrl+End in an edit).
bool TForm1::IsRecordKey(const QEvent* event) const {
    if (event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const ButtonKey& entry : RecordKeys) {
        if (entry.Key == pressed) {
            return true;
        }
    }
    return false;
}
