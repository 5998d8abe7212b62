#pragma once

#include "datafile/format/ExamineeLine.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// One examinee to settle: its 受験番号 and name (CP932), its fields in the working file (none
// when only the second file holds it) and in the second file, and the fields to settle.
struct VerifyItem {
    std::string Number;
    std::string Name;
    std::optional<ExamineeFields> First;
    ExamineeFields Second;
    std::vector<int> Fields;
    bool Resolved = false;
};

// 照合: walks the examinees of the working file that the second clerk's file keyed otherwise,
// and those only the second file holds. For each, the fields that differ stand side by side with
// their names; the clerk takes the first value, the second, or types the value on the paper
// sheet, and settles the examinee (確定, or 追加 for one the working file lacks) once every field
// is decided. The window commits what was settled, as 入力終了 does. The progress reads
// "12 人中 3 人が未照合".
class TFVerify : public QDialog {
    Q_OBJECT

public:
    explicit TFVerify(QWidget* parent = nullptr);

    // The examinees to walk, and notes on what cannot be walked (numbers held twice or empty,
    // examinees only in the working file). Shows the first.
    void SetWalk(std::vector<VerifyItem> items, const QStringList& notes);
    // Commits the settled fields of an item; true when the file holds them (the item then counts
    // as settled), false leaves it open.
    void SetResolver(std::function<bool(const VerifyItem&, const ExamineeFields&)> resolver);

    int Current() const { return current_; }
    int OpenCount() const;
    const std::vector<VerifyItem>& Items() const { return items_; }

private:
    struct FieldRow {
        int Field = 0;
        QWidget* Editor = nullptr;
        bool Decided = false;
    };

    void Show(int item);
    void BuildRows(const VerifyItem& item);
    void AddRow(int row, int field, const VerifyItem& item);
    QPushButton* PickButton(int field, const char* side, const std::string* value, size_t row);
    void Take(size_t row, const std::string& value);
    void Decide(size_t row);
    void UpdateState();
    void Resolve();
    ExamineeFields SettledFields() const;

    std::vector<VerifyItem> items_;
    int current_ = -1;
    std::vector<FieldRow> rows_;
    bool filling_ = false; // while the dialog itself puts a value into an editor
    std::function<bool(const VerifyItem&, const ExamineeFields&)> resolver_;

    QLabel* Progress = nullptr;
    QLabel* ExamineeLabel = nullptr;
    QLabel* Note = nullptr;
    QLabel* Notes = nullptr;
    QScrollArea* Rows = nullptr;
    QPushButton* PreviousButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* ResolveButton = nullptr;
};

// The value an editor of the dialog holds for a field (CP932, as the examinee line holds it), and
// putting one into it: a line edit for texts and raw scores, a choice box for 換算表, 性別 and
// きき腕, a text box for the memo's lines.
std::string EditorValue(int field, const QWidget* editor);
void SetEditorValue(int field, QWidget* editor, const std::string& value);
