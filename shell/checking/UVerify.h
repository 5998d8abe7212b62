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

// How the working file holds an examinee of the walk, as last read: as the walk found it
// (for one to add: not at all); as one line changed since (another clerk's change, taken in by a
// save); no more (deleted meanwhile); or otherwise than the walk can settle (its 受験番号 held
// twice, or one to add that the file holds now).
enum class VerifyHold { AsFound, Changed, Gone, Moved };

// One examinee to settle: its 受験番号 and name (CP932), its fields in the working file (none
// when only the second file holds it) and in the second file, and the fields to settle.
struct VerifyItem {
    std::string Number;
    std::string Name;
    std::optional<ExamineeFields> First;
    ExamineeFields Second;
    std::vector<int> Fields;
    bool Resolved = false;
    VerifyHold Hold = VerifyHold::AsFound;
};

// The working file's examinees with a 受験番号, as it holds them now.
using VerifyFileReader = std::function<std::vector<ExamineeFields>(const std::string& number)>;
// Commits the values settled for an item, one for each of its Fields; true when the file holds
// them.
using VerifyResolver =
    std::function<bool(const VerifyItem& item, const std::vector<std::string>& settled)>;

// 照合: walks the examinees of the working file that the second clerk's file keyed otherwise,
// and those only the second file holds. For each, the fields that differ stand side by side with
// their names; the clerk takes the first value, the second, or types the value on the paper
// sheet, and settles the examinee (確定, or 追加 for one the working file lacks) once every field
// is decided. The window commits what was settled, as 入力終了 does. The progress reads
// "12 人中 3 人が未照合". The first clerk's values are read from the working file again whenever
// an examinee is shown and after a 確定 that did not settle it, since a save takes in what other
// clerks wrote meanwhile: the clerk sees what the file holds, and an examinee the file no longer
// holds as the walk found it cannot be settled.
class TFVerify : public QDialog {
    Q_OBJECT

public:
    explicit TFVerify(QWidget* parent = nullptr);

    // The examinees to walk, and notes on what cannot be walked (numbers held twice or empty,
    // examinees only in the working file). Shows the first.
    void SetWalk(std::vector<VerifyItem> items, const QStringList& notes);
    // Where the first clerk's values are read from; without one, they stay as the walk gave them.
    void SetFileReader(VerifyFileReader reader);
    // Commits the settled values of an item; true when the file holds them (the item then counts
    // as settled), false leaves it open.
    void SetResolver(VerifyResolver resolver);

    int Current() const { return current_; }
    int OpenCount() const;
    const std::vector<VerifyItem>& Items() const { return items_; }

private:
    enum class Keying { First, Second };
    struct FieldRow {
        int Field = 0;
        QWidget* Editor = nullptr;
        QPushButton* First = nullptr;
        bool Decided = false;
    };

    void Show(int item);
    void Reread(VerifyItem& item);
    void ShowFirstKeying();
    void BuildRows(const VerifyItem& item);
    void AddRow(int row, int field, const VerifyItem& item);
    QPushButton* PickButton(int field, Keying keying, size_t row);
    void ShowKeyed(QPushButton* button, int field, Keying keying) const;
    static const std::string* KeyedValue(const VerifyItem& item, Keying keying, int field);
    void Take(size_t row, const std::string& value);
    void Decide(size_t row);
    void UpdateState();
    void Resolve();
    void ShowNextOpen();
    std::vector<std::string> SettledValues() const;

    std::vector<VerifyItem> items_;
    int current_ = -1;
    std::vector<FieldRow> rows_;
    bool filling_ = false; // while the dialog itself puts a value into an editor
    VerifyFileReader reader_;
    VerifyResolver resolver_;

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
