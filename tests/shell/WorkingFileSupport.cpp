/*
 * Makes data files and expected bytes for the working-file tests, and the functions that answer
 * dialogs in place of a user. Records become lines through the program's own codecs, for the files
 * a test writes as for the bytes it expects, so a codec change moves both sides together. The
 * dialog answers are closures that tests queue in the scripted prompts and that run later, when
 * the window opens the dialog.
 */
#include "WorkingFileSupport.h"

#include "text/Cp932.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A control of that name but of another type counts as missing too.
template <typename Control> Control* Child(QWidget& parent, const char* name) {
    auto* control = parent.findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

std::string Joined(const std::vector<std::string>& lines, const char* end) {
    std::string bytes;
    for (const std::string& line : lines) {
        // The last line gets its end as well: "a" and "b" with CR LF give six bytes, and no lines
        // give an empty string.
        bytes += line + end;
    }
    return bytes;
}

} // namespace

// Name and school are converted from UTF-8 to CP932, while the number and raw entry are stored as
// given. One test compares an examinee typed into the window with such a record, so the fixed
// school, sex and hand must match what the window fills in.
ExamineeRecord Examinee(const char* name, const char* number, int tableItem, const char* test1) {
    ExamineeRecord record;
    record.Name = Cp932::FromUtf8(name);
    record.Number = number;
    record.School = Cp932::FromUtf8("南高校");
    record.TableItem = tableItem;
    record.SexItem = 0;
    record.HandItem = 0;
    record.RawEntry[0] = test1;
    return record;
}

std::vector<std::string> LinesOf(const std::vector<ExamineeRecord>& records) {
    std::vector<std::string> lines;
    for (const ExamineeRecord& record : records) {
        lines.push_back(BuildExamineeLine(record));
    }
    return lines;
}

std::string FileBytes(const CalendarDate& date, const char* targetGroup, const char* scorer,
                      const std::vector<ExamineeRecord>& records) {
    ExamineeFileContent content;
    content.TestDate = date;
    content.TargetGroup = Cp932::FromUtf8(targetGroup);
    content.Scorer = Cp932::FromUtf8(scorer);
    content.ExamineeLines = LinesOf(records);
    return Joined(ExamineeFileLines(content), "\r\n");
}

void WriteDataFile(const std::string& path, const std::vector<ExamineeRecord>& records,
                   bool lfOnly) {
    ExamineeFileContent content;
    // Tests rebuild this header as FileBytes({2003, 2, 14}, "", "", ...), so a change here must be
    // made there too.
    content.TestDate = {2003, 2, 14};
    content.ExamineeLines = LinesOf(records);
    WriteBytes(path, Joined(ExamineeFileLines(content), lfOnly ? "\n" : "\r\n"));
}

std::string ReadBytes(const std::string& path) {
    // Binary mode keeps CR LF and LF apart, which the comparisons rely on.
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    ASSERT_TRUE(file.good()) << path;
}

std::function<int(QDialog&)> NewFileAnswer(const QString& path, const QString& scorer,
                                           const QString& targetGroup, QDate date) {
    // Captures copies, because the arguments may be gone when the dialog finally runs.
    return [=](QDialog& dialog) {
        Child<QRadioButton>(dialog, "RB_FileNew")->click();
        Child<QLineEdit>(dialog, "Ed_FileName")->setText(path);
        Child<QLineEdit>(dialog, "Edit2")->setText(scorer);
        Child<QLineEdit>(dialog, "Edit1")->setText(targetGroup);
        Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(date);
        dialog.accept();
        // Reports how the dialog itself ended, not a fixed Accepted.
        return dialog.result();
    };
}

std::function<int(QDialog&)> OpenExistingAnswer() {
    // Sets no path: a test that wants a file opened queues it in OpenFileAnswers first.
    return [](QDialog& dialog) {
        Child<QRadioButton>(dialog, "RB_FileOpen")->click();
        dialog.accept();
        return dialog.result();
    };
}

std::function<int(QDialog&)> PrintInto(const QString& path) {
    return [path](QDialog& dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
        // Any other dialog is recorded as a failure and rejected, so the test goes on without
        // printing.
        if (printDialog == nullptr) {
            ADD_FAILURE() << "a print dialog, not " << dialog.objectName().toStdString();
            return static_cast<int>(QDialog::Rejected);
        }
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(path);
        return static_cast<int>(QDialog::Accepted);
    };
}

std::function<int(QDialog&)> PrintDespiteFindings() {
    return [](QDialog& dialog) {
        // A different dialog fails the test but is still accepted, as EXPECT_ does not return.
        EXPECT_EQ(dialog.objectName(), QStringLiteral("FCheck")) << "the check's list";
        return static_cast<int>(QDialog::Accepted);
    };
}

void ClickButton(QWidget* window, const char* name) {
    auto* button = Child<QAbstractButton>(*window, name);
    // A disabled button would ignore the click, and the test would fail later with a less clear
    // message.
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}
