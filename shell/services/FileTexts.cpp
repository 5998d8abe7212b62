/*
 * Supplies the wording for file dialogs, captions, confirmations and status notes, inserting
 * paths, names and counts where needed. The functions keep no state and decide nothing about
 * files; only the closing question selects its text by a value.
 */
#include "shell/services/FileTexts.h"

#include "shell/services/AppTexts.h"

namespace FileTexts {

QString DataFileFilter() {
    // Qt's file dialogs split the entries at ";;" and take the pattern from the parentheses, so
    // both must survive any rewording.
    return QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ:ｶﾝﾏ区切り(*.csv);;全てのﾌｧｲﾙ(*.*)");
}

QString CaptionWithFile(const QString& path) {
    // Follows the main window's caption, unlike NewFileCaption, which spells out its own title and
    // does not change with it.
    return AppTexts::MainWindowCaption() + QStringLiteral(" [") + path + QStringLiteral("]");
}

// The caption that File_New shows until its save succeeds, with the name spelt as it always
// has been there.
QString NewFileCaption(const QString& path) {
    return QStringLiteral("ミルダ君くん！ for Windows ver.1 [") + path + QStringLiteral("]");
}

QString OverwriteFileQuestion(const QString& path) {
    return path + QStringLiteral("を上書きしてもよろしいですか？");
}

QString ConfirmCaption() {
    return QStringLiteral("確認");
}

QString DeleteQuestion() {
    return QStringLiteral("このデータを削除してよろしいですか？");
}

QString DeleteCaption() {
    return QStringLiteral("削除の確認");
}

QString OverwriteQuestion() {
    return QStringLiteral("上書きしてよろしいですか？");
}

QString OverwriteCaption() {
    return QStringLiteral("上書きの確認");
}

QString InvalidFileCaption() {
    return QStringLiteral("不正なファイル");
}

QString SpreadsheetFilter() {
    return QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ:ｶﾝﾏ区切り(*.csv);;Excel ブック(*.xlsx);;全てのﾌｧｲﾙ(*.*)");
}

QString RawTextsOption() {
    return QStringLiteral("= + - @ などで始まる文字列も ' を付けずにそのまま書く（CSV）");
}

QString CompareCaption() {
    return QStringLiteral("比較するﾃﾞｰﾀﾌｧｲﾙ");
}

QString InputFileRefused(const QString& path) {
    return QStringLiteral("ファイル %1 は読み込んでいるデータファイルです。"
                          "別のファイルを指定してください")
        .arg(path);
}

QString TableFileRefused(const QString& path) {
    return QStringLiteral("ファイル %1 は読み込んでいる換算表です。"
                          "別のファイルを指定してください")
        .arg(path);
}

QString AlreadyCompared(const QString& path) {
    return QStringLiteral("ファイル %1 は既に比べています").arg(path);
}

QString ImportFilter() {
    return QStringLiteral("ｶﾝﾏ区切り(*.csv);;全てのﾌｧｲﾙ(*.*)");
}

QString ImportSourceCaption() {
    return QStringLiteral("取り込むﾌｧｲﾙ");
}

QString ImportTargetCaption() {
    return QStringLiteral("取り込み先のﾃﾞｰﾀﾌｧｲﾙ");
}

QString ImportCaption() {
    return QStringLiteral("取り込みの確認");
}

QString ImportQuestion(const QStringList& summary, const QString& path) {
    // One summary entry per line, then a blank line and the question. An empty list still leaves
    // the two line breaks in front of the path.
    return summary.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + path +
           QStringLiteral(" に書き込んで開きますか？");
}

QString ReadingFile(const QString& path) {
    return path + QStringLiteral(" を読み込んでいます...");
}

QString UncommittedCaption() {
    return QStringLiteral("入力の確認");
}

QString UncommittedQuestion() {
    return QStringLiteral("入力終了していない変更があります。保存しますか？");
}

QString UncommittedMark() {
    return QStringLiteral("＊ 入力終了していない変更があります");
}

QString ReadOnlyMark(const QString& reason) {
    return QStringLiteral("読み取り専用: ") + reason;
}

QString ReadOnlyCaption(const QString& caption) {
    // Appends the mark without looking for one already there, so pass the plain caption; a marked
    // one would carry it twice.
    return caption + QStringLiteral(" (読み取り専用)");
}

QString NotWritable(const QString& cause) {
    return QStringLiteral("このファイルには書き込めません（") + cause + QStringLiteral("）");
}

QString NewFileCopyNote(int count) {
    return QStringLiteral("開いている受検者 %1 人も新しいファイルに入ります").arg(count);
}

QString FreeNameNote(const QString& name) {
    // Only the new name is a parameter; the name of the file left alone is fixed in the text.
    return QStringLiteral("前からある Mirdatmp.csv はそのままにして、%1 に保存しました").arg(name);
}

QString CloseUnsavedCaption() {
    return QStringLiteral("終了の確認");
}

QString CloseUnsavedQuestion(const QString& failure, int unsavedChanges) {
    const QString lost =
        unsavedChanges > 0
            ? QStringLiteral("保存せずに終了すると、まだ保存されていない変更（入力終了・削除 %1 "
                             "回分）が失われます。")
                  .arg(unsavedChanges)
            : QStringLiteral("入力終了した受検者はすべて保存されています。保存せずに終了しても、"
                             "失われるものはありません。");
    // Three paragraphs parted by blank lines: why the save failed, what closing would lose, and
    // the question.
    return failure + QStringLiteral("\n\n") + lost + QStringLiteral("\n\n保存せずに終了しますか？");
}

} // namespace FileTexts
