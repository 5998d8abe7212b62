#pragma once

#include <QString>
#include <QStringList>

// Texts of the working file, the new/open dialog and the export, as the window shows them.
namespace FileTexts {

QString DataFileFilter(); // "ﾃﾞｰﾀﾌｧｲﾙ:ｶﾝﾏ区切り(*.csv)" and "全てのﾌｧｲﾙ(*.*)"
QString CaptionWithFile(const QString& path); // "ミルダくん！ for Windows ver.1 [path]"
QString NewFileCaption(const QString& path);  // "ミルダ君くん！ for Windows ver.1 [path]"
QString OverwriteFileQuestion(const QString& path); // path + "を上書きしてもよろしいですか？"
QString ConfirmCaption();                           // "確認"
QString DeleteQuestion();     // "このデータを削除してよろしいですか？"
QString DeleteCaption();      // "削除の確認"
QString OverwriteQuestion();  // "上書きしてよろしいですか？"
QString OverwriteCaption();   // "上書きの確認"
QString InvalidFileCaption(); // "不正なファイル"
QString UncommittedCaption(); // "入力の確認"
QString UncommittedQuestion(); // "入力終了していない変更があります。保存しますか？"
QString UncommittedMark();   // the status bar's note that such changes exist
QString ImportFilter();      // "ｶﾝﾏ区切り(*.csv)" and "全てのﾌｧｲﾙ(*.*)"
QString SpreadsheetFilter(); // the data file filter's CSV, "Excel ブック(*.xlsx)", all files
QString RawTextsOption();    // the export's option to write texts without the formula guard
QString CompareCaption();    // "比較するﾃﾞｰﾀﾌｧｲﾙ"
// "ファイル %s は読み込んでいるデータファイルです。…": a save over an input refused.
QString InputFileRefused(const QString& path);
// "ファイル %s は読み込んでいる換算表です。…": a save over a conversion table refused.
QString TableFileRefused(const QString& path);
// "ファイル %s は既に比べています": a data file added to the summary a second time.
QString AlreadyCompared(const QString& path);
// The status bar's note of a working file the clerk may only view, with the reason.
QString ReadOnlyMark(const QString& reason);     // "読み取り専用: reason"
QString ReadOnlyCaption(const QString& caption); // caption + " (読み取り専用)"
QString NotWritable(const QString& cause); // "このファイルには書き込めません（cause）"
// The new-file dialog's note that the examinees held now move into the new file.
QString NewFileCopyNote(int count);
// The status bar's note that the first save without a file name took another name.
QString FreeNameNote(const QString& name);
QString CloseUnsavedCaption(); // "終了の確認"
// The failed save's message, what closing without saving loses, and the question.
QString CloseUnsavedQuestion(const QString& failure, int unsavedChanges);
QString ImportSourceCaption();            // "取り込むﾌｧｲﾙ"
QString ImportTargetCaption();            // "取り込み先のﾃﾞｰﾀﾌｧｲﾙ"
QString ImportCaption();                  // "取り込みの確認"
QString ReadingFile(const QString& path); // path + " を読み込んでいます..."
// The summary lines, then the question whether to write `path` and open it.
QString ImportQuestion(const QStringList& summary, const QString& path);

} // namespace FileTexts
