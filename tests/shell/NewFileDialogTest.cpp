// The new/open dialog on its own: the controls it enables, the ".csv" it adds, its help button.
#include "shell/newfile/UNewFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A miss is recorded as a failure with the name, yet null is still returned, so the names passed
// in must match the dialog's object names.
template <typename Control> Control* Child(QWidget& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// These are buttons, line edits and a date field, so the test looks them up as plain QWidget.
const char* const NewFileControls[] = {"Button1", "DateTimePicker1", "Ed_FileName", "Edit1",
                                       "Edit2"};

TEST(NewFileDialog, NewFileControlsAreEnabledOnlyForANewFile) {
    TFNewFileDlg dialog;
    EXPECT_TRUE(dialog.OpenExistingChosen());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ﾌｧｲﾙを開く"));
    EXPECT_EQ(dialog.TestDate(), QDate::currentDate());
    EXPECT_TRUE(Child<QDateEdit>(dialog, "DateTimePicker1")->calendarPopup());
    // The second false checks that the controls are disabled again after having been enabled, not
    // only that they start out disabled.
    for (const bool creating : {false, true, false}) {
        Child<QRadioButton>(dialog, creating ? "RB_FileNew" : "RB_FileOpen")->click();
        for (const char* name : NewFileControls) {
            EXPECT_EQ(Child<QWidget>(dialog, name)->isEnabled(), creating) << name;
        }
    }
}

TEST(NewFileDialog, BrowseAddsCsvToAPathWithoutExtension) {
    TFNewFileDlg dialog;
    QString answer;
    // Stands in for the save dialog. It captures answer by reference, so each case sets what the
    // next click on Button1 receives.
    dialog.SetSavePathChooser([&answer] { return answer; });
    Child<QRadioButton>(dialog, "RB_FileNew")->click();
    // The cases share one dialog and depend on their order: the last expects the text left by the
    // third. In "/data.old/spring" the only dot is in the folder, which must not count as an
    // extension.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/data/spring"), QStringLiteral("/data/spring.csv")},
        {QStringLiteral("/data.old/spring"), QStringLiteral("/data.old/spring.csv")},
        {QStringLiteral("/data/spring.txt"), QStringLiteral("/data/spring.txt")},
        {QString(), QStringLiteral("/data/spring.txt")}, // cancelled: the text stays
    };
    for (const auto& [chosen, shown] : cases) {
        answer = chosen;
        Child<QAbstractButton>(dialog, "Button1")->click();
        EXPECT_EQ(dialog.FileName(), shown) << chosen.toStdString();
    }
}

TEST(NewFileDialog, ClosingAddsCsvHoweverItCloses) {
    TFNewFileDlg dialog;
    auto* name = Child<QLineEdit>(dialog, "Ed_FileName");
    name->setText(QStringLiteral("autumn"));
    dialog.reject();
    EXPECT_EQ(dialog.FileName(), QStringLiteral("autumn.csv"));
    // An empty name must stay empty and not become a bare ".csv".
    name->setText(QString());
    dialog.accept();
    EXPECT_EQ(dialog.FileName(), QString());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// One Tab leaves the date for the scorer's field, one Backtab comes back; the arrows still move
// between year, month and day.
TEST(NewFileDialog, TheDateIsLeftWithOneTab) {
    TFNewFileDlg dialog;
    Child<QRadioButton>(dialog, "RB_FileNew")->click();
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* date = Child<QDateEdit>(dialog, "DateTimePicker1");
    date->setFocus(Qt::TabFocusReason);
    // Starting from the year leaves Right a section to move to, so the key has no reason to leave
    // the field.
    date->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(date, Qt::Key_Right);
    EXPECT_TRUE(date->hasFocus());

    // A plain QDateEdit would spend Tab on stepping to its next section; here the focus must go
    // straight to Edit2.
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Edit2")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(date->hasFocus());
    dialog.reject();
}

TEST(NewFileDialog, HelpOpensContextTenAndClosesAsCancel) {
    TFNewFileDlg dialog;
    int opened = 0;
    dialog.SetHelpHandler([&opened](int context) { opened = context; });
    // A new dialog's result is already Rejected, so without this the last check would pass even if
    // the button did not close it.
    dialog.setResult(QDialog::Accepted);
    Child<QAbstractButton>(dialog, "Button2")->click();
    EXPECT_EQ(opened, 10);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

} // namespace
