#pragma once

#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeLine.h"

#include <QDate>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

// An examinee for a fixture file: its name (UTF-8), number, 換算表 item and test-1 raw entry.
ExamineeRecord Examinee(const char* name, const char* number, int tableItem = 1,
                        const char* test1 = "5");

// The examinee lines of the records, as the codecs build them.
std::vector<std::string> LinesOf(const std::vector<ExamineeRecord>& records);

// The bytes the codecs write for a file of these header values and records.
std::string FileBytes(const CalendarDate& date, const char* targetGroup, const char* scorer,
                      const std::vector<ExamineeRecord>& records);

// Writes a data file with the codecs; with `lfOnly` its line ends are LF instead of CR LF, so
// that a rewrite by the program shows in its bytes.
void WriteDataFile(const std::string& path, const std::vector<ExamineeRecord>& records,
                   bool lfOnly = false);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Answers for the new/open dialog: "ﾌｧｲﾙの新規作成" with its fields filled, or
// "既存のﾌｧｲﾙを開く" as it stands.
std::function<int(QDialog&)> NewFileAnswer(const QString& path, const QString& scorer = {},
                                           const QString& targetGroup = {},
                                           QDate date = QDate(2003, 2, 14));
std::function<int(QDialog&)> OpenExistingAnswer();

// The answer of a print dialog: print into a PDF file at `path` instead of a printer.
std::function<int(QDialog&)> PrintInto(const QString& path);

// The answer of the check's list that comes before the whole-class print when it found
// something: 印刷する.
std::function<int(QDialog&)> PrintDespiteFindings();

// Clicks a button of the window by its object name, as the mouse does (the focus moves first).
void ClickButton(QWidget* window, const char* name);
