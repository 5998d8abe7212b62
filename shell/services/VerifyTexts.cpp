/*
 * Words the tooltips, status-bar counts, questions and notes of the entry checks and of 照合. Each
 * function builds its text from its arguments alone and keeps no state. Numbers and names are
 * filled into fixed sentences by arg(), except in the raw-score tooltip, which is put together
 * piece by piece with full-width digits.
 */
#include "shell/services/VerifyTexts.h"

namespace VerifyTexts {

namespace {

// Shifts each digit by the distance between the two digit rows: '7' (U+0037) becomes '７' (U+FF17),
// so 180 gives "１８０". A minus sign is no digit and stays as it is.
QString FullWidthNumber(int value) {
    QString digits = QString::number(value);
    for (QChar& c : digits) {
        if (c.isDigit()) {
            c = QChar(c.unicode() - u'0' + u'０');
        }
    }
    return digits;
}

} // namespace

// Each piece brings its own leading space, so any of them can be left out without leaving a gap:
// 5, 180 and true give " 三回の合計 最小５ 最大１８０", while 0, 180 and false give " 最大１８０".
QString RawScoreRangeTip(int lowest, int highest, bool trialSum) {
    QString tip = trialSum ? QStringLiteral(" 三回の合計") : QString();
    if (lowest > 0) {
        tip += QStringLiteral(" 最小") + FullWidthNumber(lowest);
    }
    return tip + QStringLiteral(" 最大") + FullWidthNumber(highest);
}

QString DigitsOnly(const QString& refused) {
    return QStringLiteral("粗点には数字だけを入力できます（「%1」は入りません）").arg(refused);
}

QString VerifiedCount(int verified, int count) {
    return QStringLiteral("照合済み %1/%2 人").arg(verified).arg(count);
}

QString CheckTitle() {
    return QStringLiteral("データの点検");
}

QString CheckSummary(int examinees, int found) {
    return QStringLiteral("%1 人を点検しました: %2 人に見つかりました").arg(examinees).arg(found);
}

QString CheckClean(int examinees) {
    return QStringLiteral("%1 人を点検しました: 見つかったことはありません").arg(examinees);
}

QString CheckBeforePrint() {
    return QStringLiteral("点検で次のことが見つかりました。このまま全員を印刷しますか？");
}

// The sentence names the total first, the reverse of the parameters: 3 and 12 give "12 人中 3 人".
QString UnverifiedCount(int unverified, int count) {
    return QStringLiteral("照合記録: %1 人中 %2 人が未照合").arg(count).arg(unverified);
}

// `position` counts from 0, the text from 1: 2 gives "3 番目".
QString PositionText(int position) {
    return QStringLiteral("%1 番目").arg(position + 1);
}

QString VerifyTitle() {
    return QStringLiteral("照合");
}

QString SecondFileCaption() {
    return QStringLiteral("照合する２人目のﾌｧｲﾙ");
}

QString SameFileRefused() {
    return QStringLiteral("照合には、同じ用紙を別の人が入力したﾌｧｲﾙを選んでください");
}

QString NumberMoved(const QString& number) {
    return QStringLiteral(
               "受験番号 %1 の受検者は、照合を始めたときと変わっています。照合をやり直してください")
        .arg(number);
}

QString ReadOnlyNow() {
    return QStringLiteral("作業中のﾌｧｲﾙが読み取り専用のため、照合した値を書き込めません");
}

QString NotWritten(const QString& number) {
    return QStringLiteral("受験番号 %1 の受検者は、照合した値がﾌｧｲﾙに書かれていないため、"
                          "未照合のままです")
        .arg(number);
}

// Like NotWritten, tells that the examinee stays 未照合, but because the line is gone from the
// working file rather than because the settled values are not in it.
QString Deleted(const QString& number) {
    return QStringLiteral("受験番号 %1 の受検者は、ほかで削除されて作業中のﾌｧｲﾙにないため、"
                          "未照合のままです")
        .arg(number);
}

QString FirstReread() {
    return QStringLiteral("作業中のﾌｧｲﾙが変わったため、1人目の値を読み直しました。"
                          "用紙と見比べてから確定してください");
}

// Takes the total first, unlike UnverifiedCount; swapping the two arguments would still compile.
QString Progress(int count, int open) {
    return QStringLiteral("%1 人中 %2 人が未照合").arg(count).arg(open);
}

QString AllResolved() {
    return QStringLiteral("すべての受検者を照合しました");
}

QString Settled() {
    return QStringLiteral("この受検者は照合済みです");
}

QString OnlyInSecond() {
    return QStringLiteral("作業中のﾌｧｲﾙにない受検者です。用紙と見比べて追加してください");
}

QString FirstKeying() {
    return QStringLiteral("1人目（作業中のﾌｧｲﾙ）");
}

QString SecondKeying() {
    return QStringLiteral("2人目");
}

QString PaperValue() {
    return QStringLiteral("用紙の値");
}

QString EmptyValue() {
    return QStringLiteral("（空）");
}

// Both texts go in with one arg() call, so a "%2" typed within a number is not taken for the place
// of the name.
QString Examinee(const QString& number, const QString& name) {
    return QStringLiteral("受験番号 %1  %2").arg(number, name);
}

QString OnlyInFirstNote(int count) {
    return QStringLiteral("作業中のﾌｧｲﾙだけにある受検者 %1 人は照合されません").arg(count);
}

QString RepeatedNote(const QString& file, const QString& number, int count) {
    return QStringLiteral("%1 の受験番号 %2 は %3 人にあるため照合されません")
        .arg(file, number)
        .arg(count);
}

QString WithoutNumberNote(const QString& file, int count) {
    return QStringLiteral("%1 の受験番号が空の受検者 %2 人は照合されません").arg(file).arg(count);
}

} // namespace VerifyTexts
