#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The dialog that chooses the working file: open an existing file, or create a new one with its
// test date, tested group and scorer. Created once and reused; its controls keep their
// contents from one use to the next, but for the file name (StartAfresh).
class TFNewFileDlg : public QDialog {
    Q_OBJECT

public:
    explicit TFNewFileDlg(QWidget* parent = nullptr);

    bool OpenExistingChosen() const;
    QString FileName() const;    // text of Ed_FileName
    QString Scorer() const;      // text of Edit2
    QString TargetGroup() const; // text of Edit1
    QDate TestDate() const;      // date of DateTimePicker1

    // How "参照..." asks for a path (returns an empty text on cancel); a file dialog unless set.
    void SetSavePathChooser(std::function<QString()> chooser);
    // What "ヘルプ" opens: called with the help context number (10) before the dialog closes as
    // with キャンセル.
    void SetHelpHandler(std::function<void(int)> handler);

    // Before each use: no file name (a name of before would replace that file on OK), and the
    // note that the `examineeCount` examinees held now are copied into a new file, shown when
    // there are any.
    void StartAfresh(int examineeCount);

    // Appends ".csv" to a path with no "." after its last "/"; the empty text stays empty.
    static QString WithDefaultExtension(const QString& path);

    // Closing, however it happens, first appends ".csv" to a file name without extension.
    void done(int result) override;

private:
    void FormCreate();
    void UpdateEnabled();
    void Button1Click();
    void Button2Click();

    QRadioButton* RB_FileOpen = nullptr;
    QRadioButton* RB_FileNew = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Ed_FileName = nullptr;
    QLabel* CopyNote = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* Button2 = nullptr;
    std::function<QString()> savePathChooser_;
    std::function<void(int)> helpHandler_;
};
