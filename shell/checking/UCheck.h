#pragma once

#include <QDialog>

#include <vector>

struct FileCheck;
class QLabel;
class QPushButton;
class QTreeWidget;

// データの点検: what the check of the working file found, one line per finding, grouped by
// examinee (position, 受験番号, name). Choosing a line (double click, Enter or 表示) closes the
// dialog with ShowChosen, and the window shows that examinee. Before the whole-class print the
// same list asks first: 印刷する (Accepted) or キャンセル (Rejected).
class TFCheck : public QDialog {
    Q_OBJECT

public:
    enum class Purpose { Browse, BeforePrint };
    static constexpr int ShowChosen = 2; // the result when a line was chosen

    TFCheck(Purpose purpose, QWidget* parent = nullptr);

    // Fills the list from the check's findings.
    void SetCheck(const FileCheck& check);

    // The position (0-based) of the examinee of the line chosen, or -1.
    int ChosenPosition() const { return chosen_; }

    // The list, for those who drive the dialog.
    QTreeWidget* List() const { return List_; }

private:
    void ChooseCurrent();

    QLabel* Summary = nullptr;
    QTreeWidget* List_ = nullptr;
    QPushButton* ShowButton = nullptr;
    int chosen_ = -1;
};
