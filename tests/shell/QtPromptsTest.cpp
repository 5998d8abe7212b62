// The program's own message boxes and its save dialog with an option, as a clerk answers them.
#include "shell/services/QtPrompts.h"
#include "shell/services/FileTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `ask`, which opens one message box, and presses Return on it once it shows.
bool AnswerWithReturn(const std::function<bool()>& ask) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible()) {
                poll.stop();
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
        }
    });
    poll.start(5);
    return ask();
}

// Return takes the default button: はい for an ordinary question, いいえ for one whose はい
// replaces or loses something.
TEST(QtPrompts, ReturnAnswersNoWhereNoIsTheDefault) {
    QtPrompts prompts;
    EXPECT_TRUE(AnswerWithReturn(
        [&] { return prompts.AskYesNo(nullptr, QStringLiteral("確認"), QStringLiteral("?")); }));
    EXPECT_FALSE(AnswerWithReturn([&] {
        return prompts.AskYesNoDefaultNo(nullptr, QStringLiteral("確認"),
                                         QStringLiteral("a.csvを上書きしてもよろしいですか？"));
    }));
}

// What the user does in the save dialog.
struct SaveDialogAnswer {
    QString Filter;     // the type picked from the dialog's list
    QString Name;       // typed without a suffix
    bool Tick = false;  // what the option box is left at
    bool Accept = true; // 保存, or キャンセル
};

// What the dialog showed before the user touched it.
struct SaveDialogShown {
    bool Ticked = false;
    QStringList Filters;
};

// Runs `choose`, which opens Qt's own save dialog, and answers it once it shows.
QString AnswerSaveDialog(const std::function<QString()>& choose, const SaveDialogAnswer& answer,
                         SaveDialogShown& shown) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll, &answer, &shown] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            auto* box = dialog != nullptr
                            ? dialog->findChild<QCheckBox*>(QStringLiteral("OptionBox"))
                            : nullptr;
            if (box == nullptr || !dialog->isVisible()) {
                continue;
            }
            poll.stop();
            shown.Ticked = box->isChecked();
            shown.Filters = dialog->nameFilters();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            const int type = types->findText(answer.Filter);
            while (types->currentIndex() < type) {
                QTest::keyClick(types, Qt::Key_Down);
            }
            box->setChecked(answer.Tick);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(answer.Name);
            QDialog* asked = dialog;
            answer.Accept ? asked->accept() : asked->reject();
            return;
        }
    });
    poll.start(5);
    return choose();
}

// The export's dialog lists the workbook type, which gives a name typed without a suffix
// ".xlsx"; the option box shows the choice kept so far, and what the user leaves it at comes
// back, unless the dialog is cancelled.
TEST(QtPrompts, TheSaveDialogOffersAWorkbookAndItsOptionBoxGivesTheChoiceBack) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FileChoice choice;
    choice.Folder = folder.path();
    choice.Filter = FileTexts::SpreadsheetFilter();
    choice.DefaultSuffix = QStringLiteral("csv");
    QtPrompts prompts;
    const QString workbook = QStringLiteral("Excel ブック(*.xlsx)");
    for (const bool before : {false, true}) {
        bool checked = before;
        SaveDialogShown shown;
        const QString chosen = AnswerSaveDialog(
            [&] {
                return prompts.ChooseSaveFileWithOption(nullptr, choice,
                                                        FileTexts::RawTextsOption(), checked);
            },
            {workbook, QStringLiteral("得点"), !before, true}, shown);
        EXPECT_TRUE(shown.Filters.contains(workbook));
        EXPECT_EQ(shown.Ticked, before);
        EXPECT_EQ(checked, !before);
        EXPECT_EQ(chosen, folder.filePath(QStringLiteral("得点.xlsx")));
    }
    bool checked = false;
    SaveDialogShown shown;
    EXPECT_TRUE(AnswerSaveDialog(
                    [&] {
                        return prompts.ChooseSaveFileWithOption(
                            nullptr, choice, FileTexts::RawTextsOption(), checked);
                    },
                    {workbook, QStringLiteral("得点"), true, false}, shown)
                    .isEmpty());
    EXPECT_FALSE(checked);
}

} // namespace
