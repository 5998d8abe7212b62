#pragma once

#include <QString>

// Texts of the entry checks on screen, データの点検 and 照合, as the window shows them. The
// findings themselves come worded from the data-file checks (CheckTexts), so that the window and
// mirda-cli say the same.
namespace VerifyTexts {

// A raw-score field's tooltip: " 最大１８０" (full-width digits), " 最小５ 最大１８０" when the
// table begins above 0, and for the trials of 器1 and 器2 the range of their sum.
QString RawScoreRangeTip(int lowest, int highest, bool trialSum);
// The status bar's word when typing brought what cannot be a raw score.
QString DigitsOnly(const QString& refused);
// The status bar's count: "照合済み 3/12 人".
QString VerifiedCount(int verified, int count);

QString CheckTitle();                           // "データの点検"
QString CheckSummary(int examinees, int found); // "12 人を点検しました: 3 人に見つかりました"
QString CheckClean(int examinees); // "12 人を点検しました: 見つかったことはありません"
QString CheckBeforePrint();                         // the question before the whole-class print
QString UnverifiedCount(int unverified, int count); // "照合記録: 12 人中 3 人が未照合"
QString PositionText(int position);                 // "3 番目" (position counted from 1)

QString VerifyTitle();                      // "照合"
QString SecondFileCaption();                // "照合する２人目のﾌｧｲﾙ"
QString SameFileRefused();                  // the second file is the working file itself
QString NumberMoved(const QString& number); // the examinee is no longer where the walk found it
QString ReadOnlyNow();                      // the working file turned read-only meanwhile
QString NotWritten(const QString& number);  // the file does not hold the settled line
QString Deleted(const QString& number);     // deleted from the working file meanwhile
QString FirstReread();                      // the first values read again after a change
QString Progress(int count, int open);      // "12 人中 3 人が未照合"
QString AllResolved();                      // "すべての受検者を照合しました"
QString Settled();                          // "この受検者は照合済みです"
QString OnlyInSecond();                     // the note over an examinee the working file lacks
QString FirstKeying();                      // "1人目（作業中のﾌｧｲﾙ）"
QString SecondKeying();                     // "2人目"
QString PaperValue();                       // "用紙の値"
QString EmptyValue();                       // "（空）"
QString Examinee(const QString& number, const QString& name); // "受験番号 12  山田 太郎"
// What cannot be walked: examinees only in the working file, numbers held twice or empty.
QString OnlyInFirstNote(int count);
QString RepeatedNote(const QString& file, const QString& number, int count);
QString WithoutNumberNote(const QString& file, int count);

} // namespace VerifyTexts
