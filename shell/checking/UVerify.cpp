#include "shell/checking/UVerify.h"

#include "datafile/format/ExamineeFieldNames.h"
#include "graphics/QtBoundary.h"
#include "shell/controls/RawScoreFilter.h"
#include "shell/controls/SingleLineFilter.h"
#include "shell/services/VerifyTexts.h"
#include "text/FieldList.h"
#include "text/FieldListEncoding.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize DesignedSize(720, 480);
constexpr int MemoEditorHeight = 48;

QString Shown(int field, const std::string& value) {
    const QString text = TextToQString(FieldValueForDisplay(field, value));
    return text.isEmpty() ? VerifyTexts::EmptyValue() : text;
}

QWidget* MakeEditor(int field, QWidget* parent) {
    switch (ExamineeFieldKindOf(field)) {
    case ExamineeFieldKind::Choice: {
        auto* box = new QComboBox(parent);
        box->addItems(
            {TextToQString(ChoiceCaption(field, 0)), TextToQString(ChoiceCaption(field, 1))});
        box->setCurrentIndex(-1);
        return box;
    }
    case ExamineeFieldKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setTabChangesFocus(true);
        memo->setFixedHeight(MemoEditorHeight);
        return memo;
    }
    case ExamineeFieldKind::RawScore: {
        auto* edit = new QLineEdit(parent);
        FilterRawScores(edit);
        return edit;
    }
    case ExamineeFieldKind::Text:
        break;
    }
    auto* edit = new QLineEdit(parent);
    KeepSingleLine(edit);
    return edit;
}

QString EditorName(int field) {
    return QStringLiteral("Paper_%1").arg(field);
}

QString NoteOf(const VerifyItem& item) {
    if (item.Resolved) {
        return VerifyTexts::Settled();
    }
    const QString number = TextToQString(item.Number);
    switch (item.Hold) {
    case VerifyHold::Gone:
        return VerifyTexts::Deleted(number);
    case VerifyHold::Moved:
        return VerifyTexts::NumberMoved(number);
    case VerifyHold::Changed:
        return VerifyTexts::FirstReread();
    case VerifyHold::AsFound:
        break;
    }
    return item.First ? QString() : VerifyTexts::OnlyInSecond();
}

} // namespace

std::string EditorValue(int field, const QWidget* editor) {
    switch (ExamineeFieldKindOf(field)) {
    case ExamineeFieldKind::Choice:
        return ChoiceLetterOfField(field, static_cast<const QComboBox*>(editor)->currentIndex());
    case ExamineeFieldKind::Memo: {
        std::vector<std::string> lines;
        const QString text = static_cast<const QPlainTextEdit*>(editor)->toPlainText();
        if (!text.isEmpty()) {
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                lines.push_back(QStringToText(line));
            }
        }
        return EncodeFieldList(lines);
    }
    case ExamineeFieldKind::Text:
    case ExamineeFieldKind::RawScore:
        break;
    }
    return QStringToText(static_cast<const QLineEdit*>(editor)->text());
}

void SetEditorValue(int field, QWidget* editor, const std::string& value) {
    switch (ExamineeFieldKindOf(field)) {
    case ExamineeFieldKind::Choice:
        static_cast<QComboBox*>(editor)->setCurrentIndex(ChoiceItemOfField(field, value));
        return;
    case ExamineeFieldKind::Memo: {
        QStringList lines;
        for (const std::string& line : DecodeFieldList(value)) {
            lines.push_back(TextToQString(line));
        }
        static_cast<QPlainTextEdit*>(editor)->setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }
    case ExamineeFieldKind::Text:
    case ExamineeFieldKind::RawScore:
        break;
    }
    SetUnfilteredText(static_cast<QLineEdit*>(editor), TextToQString(value));
}

TFVerify::TFVerify(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FVerify"));
    setWindowTitle(VerifyTexts::VerifyTitle());
    resize(DesignedSize);
    auto* layout = new QVBoxLayout(this);
    const auto label = [this, layout](const char* name) {
        auto* text = new QLabel(this);
        text->setObjectName(QString::fromLatin1(name));
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        layout->addWidget(text);
        return text;
    };
    Progress = label("VerifyProgress");
    ExamineeLabel = label("VerifyExaminee");
    Note = label("VerifyNote");
    Rows = new QScrollArea(this);
    Rows->setWidgetResizable(true);
    layout->addWidget(Rows, 1);
    Notes = label("VerifyNotes");

    auto* buttons = new QHBoxLayout();
    const auto button = [this, buttons](const QString& text, const char* name) {
        auto* push = new QPushButton(text, this);
        push->setObjectName(QString::fromLatin1(name));
        push->setAutoDefault(false);
        buttons->addWidget(push);
        return push;
    };
    PreviousButton = button(QStringLiteral("◀ 前へ"), "PreviousButton");
    NextButton = button(QStringLiteral("次へ ▶"), "NextButton");
    buttons->addStretch(1);
    ResolveButton = button(QStringLiteral("確定(&R)"), "ResolveButton");
    QPushButton* close = button(QStringLiteral("閉じる"), "CloseButton");
    layout->addLayout(buttons);
    connect(PreviousButton, &QPushButton::clicked, this, [this] { Show(current_ - 1); });
    connect(NextButton, &QPushButton::clicked, this, [this] { Show(current_ + 1); });
    connect(ResolveButton, &QPushButton::clicked, this, [this] { Resolve(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TFVerify::SetWalk(std::vector<VerifyItem> items, const QStringList& notes) {
    items_ = std::move(items);
    Notes->setText(notes.join(QLatin1Char('\n')));
    Notes->setVisible(!notes.isEmpty());
    Show(0);
}

void TFVerify::SetFileReader(VerifyFileReader reader) {
    reader_ = std::move(reader);
}

void TFVerify::SetResolver(VerifyResolver resolver) {
    resolver_ = std::move(resolver);
}

int TFVerify::OpenCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [](const VerifyItem& item) { return !item.Resolved; }));
}

void TFVerify::Show(int item) {
    current_ = items_.empty() ? -1 : std::clamp(item, 0, static_cast<int>(items_.size()) - 1);
    rows_.clear();
    auto* grid = new QWidget();
    Rows->setWidget(grid); // deletes the rows of the examinee shown before
    if (current_ < 0) {
        ExamineeLabel->clear();
        Note->setText(VerifyTexts::AllResolved());
        UpdateState();
        return;
    }
    VerifyItem& shown = items_[static_cast<size_t>(current_)];
    Reread(shown);
    BuildRows(shown);
    ShowFirstKeying();
    UpdateState();
}

// The item as the working file holds it now; for one to settle, the first clerk's values and
// name become those of its line there.
void TFVerify::Reread(VerifyItem& item) {
    if (!reader_ || item.Resolved) {
        return;
    }
    const std::vector<ExamineeFields> held = reader_(item.Number);
    if (!item.First) {
        item.Hold = held.empty() ? VerifyHold::AsFound : VerifyHold::Moved;
        return;
    }
    if (held.size() != 1) {
        item.Hold = held.empty() ? VerifyHold::Gone : VerifyHold::Moved;
        return;
    }
    const bool changed = held.front() != *item.First || item.Hold == VerifyHold::Changed;
    item.First = held.front();
    item.Name = held.front()[NameField];
    item.Hold = changed ? VerifyHold::Changed : VerifyHold::AsFound;
}

// The shown examinee's name and the first clerk's values, as last read.
void TFVerify::ShowFirstKeying() {
    const VerifyItem& shown = items_[static_cast<size_t>(current_)];
    ExamineeLabel->setText(
        VerifyTexts::Examinee(TextToQString(shown.Number), TextToQString(shown.Name)));
    for (const FieldRow& row : rows_) {
        ShowKeyed(row.First, row.Field, Keying::First);
    }
}

void TFVerify::BuildRows(const VerifyItem& item) {
    auto* layout = new QGridLayout(Rows->widget());
    const QStringList headings{QString(), VerifyTexts::FirstKeying(), VerifyTexts::SecondKeying(),
                               VerifyTexts::PaperValue()};
    for (int column = 0; column < headings.size(); ++column) {
        layout->addWidget(new QLabel(headings[column]), 0, column);
    }
    for (size_t k = 0; k < item.Fields.size(); ++k) {
        AddRow(static_cast<int>(k) + 1, item.Fields[k], item);
    }
    layout->setRowStretch(static_cast<int>(item.Fields.size()) + 1, 1);
}

void TFVerify::AddRow(int row, int field, const VerifyItem& item) {
    auto* layout = static_cast<QGridLayout*>(Rows->widget()->layout());
    const size_t index = rows_.size();
    const auto k = static_cast<size_t>(field);
    layout->addWidget(new QLabel(TextToQString(ExamineeFieldName(field))), row, 0);
    QPushButton* first = PickButton(field, Keying::First, index);
    layout->addWidget(first, row, 1);
    layout->addWidget(PickButton(field, Keying::Second, index), row, 2);
    QWidget* editor = MakeEditor(field, Rows->widget());
    editor->setObjectName(EditorName(field));
    layout->addWidget(editor, row, 3);
    rows_.push_back({field, editor, first, false});
    if (!item.First) {
        Take(index, item.Second[k]); // an examinee to add starts as the second clerk keyed it
    }
    const auto decide = [this, index] {
        if (!filling_) {
            Decide(index);
        }
    };
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        connect(edit, &QLineEdit::textChanged, this, decide);
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        connect(box, &QComboBox::currentIndexChanged, this, decide);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
        connect(memo, &QPlainTextEdit::textChanged, this, decide);
    }
}

// A button that takes one clerk's value, as the item holds it when clicked.
QPushButton* TFVerify::PickButton(int field, Keying keying, size_t row) {
    auto* button = new QPushButton();
    const char* side = keying == Keying::First ? "First" : "Second";
    button->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(side)).arg(field));
    button->setAutoDefault(false);
    ShowKeyed(button, field, keying);
    connect(button, &QPushButton::clicked, this, [this, row, field, keying] {
        if (const std::string* value =
                KeyedValue(items_[static_cast<size_t>(current_)], keying, field)) {
            Take(row, *value);
        }
    });
    return button;
}

// A clerk's value on its button; none, and the button off, when that clerk has no such examinee.
void TFVerify::ShowKeyed(QPushButton* button, int field, Keying keying) const {
    const std::string* value = KeyedValue(items_[static_cast<size_t>(current_)], keying, field);
    button->setText(value != nullptr ? Shown(field, *value) : QString());
    button->setEnabled(value != nullptr);
}

const std::string* TFVerify::KeyedValue(const VerifyItem& item, Keying keying, int field) {
    const auto k = static_cast<size_t>(field);
    if (keying == Keying::Second) {
        return &item.Second[k];
    }
    return item.First ? &(*item.First)[k] : nullptr;
}

void TFVerify::Take(size_t row, const std::string& value) {
    filling_ = true;
    SetEditorValue(rows_[row].Field, rows_[row].Editor, value);
    filling_ = false;
    Decide(row);
}

void TFVerify::Decide(size_t row) {
    rows_[row].Decided = true;
    UpdateState();
}

void TFVerify::UpdateState() {
    Progress->setText(VerifyTexts::Progress(static_cast<int>(items_.size()), OpenCount()));
    PreviousButton->setEnabled(current_ > 0);
    NextButton->setEnabled(current_ >= 0 && current_ + 1 < static_cast<int>(items_.size()));
    if (current_ < 0) {
        ResolveButton->setEnabled(false);
        return;
    }
    const VerifyItem& item = items_[static_cast<size_t>(current_)];
    const bool decided =
        std::all_of(rows_.begin(), rows_.end(), [](const FieldRow& row) { return row.Decided; });
    const bool held = item.Hold == VerifyHold::AsFound || item.Hold == VerifyHold::Changed;
    ResolveButton->setText(item.First ? QStringLiteral("確定(&R)") : QStringLiteral("追加(&A)"));
    ResolveButton->setEnabled(!item.Resolved && held && decided);
    Note->setText(NoteOf(item));
    for (const FieldRow& row : rows_) {
        row.Editor->setEnabled(!item.Resolved);
    }
}

std::vector<std::string> TFVerify::SettledValues() const {
    std::vector<std::string> values;
    for (const FieldRow& row : rows_) {
        values.push_back(EditorValue(row.Field, row.Editor));
    }
    return values;
}

// Committed, the examinee counts as settled and the next one still open is shown; otherwise it
// is read again, since the save may have taken in another clerk's change to it.
void TFVerify::Resolve() {
    VerifyItem& item = items_[static_cast<size_t>(current_)];
    if (!resolver_) {
        return;
    }
    if (resolver_(item, SettledValues())) {
        item.Resolved = true;
        ShowNextOpen();
        return;
    }
    Reread(item);
    ShowFirstKeying();
    UpdateState();
}

void TFVerify::ShowNextOpen() {
    const int count = static_cast<int>(items_.size());
    for (int step = 1; step <= count; ++step) {
        const int next = (current_ + step) % count;
        if (!items_[static_cast<size_t>(next)].Resolved) {
            Show(next);
            return;
        }
    }
    UpdateState();
    Note->setText(VerifyTexts::AllResolved());
}
