/*
 * Builds the Japanese sentences for a data file that someone else holds or has changed. The texts
 * about a holder share HeldBy, so a user or computer is named the same way in a question, an error
 * and a note. The conflict question splits the stored lines into fields and lists those that
 * differ. Nothing is kept between calls; besides their arguments, the texts depend only on the
 * clock, in the notes that begin with the time.
 */
#include "shell/services/SharingTexts.h"

#include "datafile/format/DataFileTexts.h"
#include "datafile/format/ExamineeLine.h"
#include "graphics/QtBoundary.h"

#include <QDateTime>

namespace SharingTexts {

namespace {

// A name the system gives (a user, a computer) is bytes as a file name's are, and crosses into
// Qt the same way.
QString SystemName(const std::string& name, const char16_t* unknown) {
    // A name left empty is replaced by the caller's word for an unknown one.
    return name.empty() ? QString::fromUtf16(unknown) : PathToQString(Path(name));
}

// Zero or less stands for an unknown start and is worded so, instead of showing a date in 1970.
// Other values are shown in local time, as "2026/12/20 10:00 から".
QString Since(int64_t seconds) {
    if (seconds <= 0) {
        return QStringLiteral("いつからか不明");
    }
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy/MM/dd HH:mm")) +
           QStringLiteral(" から");
}

QString Now() {
    return QDateTime::currentDateTime().toString(QStringLiteral("HH:mm"));
}

// The examinee a line stands for: its 受験番号 and 氏名.
QString ExamineeOf(const ExamineeFields& fields) {
    return QStringLiteral("受験番号 ") + TextToQString(fields[NumberField]) + QStringLiteral("（") +
           TextToQString(fields[NameField]) + QStringLiteral("）");
}

// One line per field that differs: its title, then the first and the second value.
QString Differences(const ExamineeFields& first, const ExamineeFields& second,
                    const QString& firstName, const QString& secondName) {
    // The titles are split by the same function as the examinees' lines, so index k means the same
    // column in all three.
    const ExamineeFields titles = SplitExamineeLine(DataFileTexts::ColumnTitleLine());
    QStringList lines;
    for (size_t k = 0; k < first.size(); ++k) {
        // Fields are compared as they stand, before conversion for display. A name changed from 山田
        // to 山本 gives "氏名: この画面「山田」 ファイル「山本」"; lines without a difference give an empty text.
        if (first[k] != second[k]) {
            lines.push_back(TextToQString(titles[k]) + QStringLiteral(": ") + firstName +
                            QStringLiteral("「") + TextToQString(first[k]) + QStringLiteral("」 ") +
                            secondName + QStringLiteral("「") + TextToQString(second[k]) +
                            QStringLiteral("」"));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString InUseCaption() {
    return QStringLiteral("使用中のファイル");
}

// Ends without です, so that it can stand alone as a note while the sentences below add their own
// ending. With both names empty it reads "だれか さんが 不明なコンピューター で使用中".
QString HeldBy(const LockHolder& holder) {
    return SystemName(holder.User, u"だれか") + QStringLiteral(" さんが ") +
           SystemName(holder.Host, u"不明なコンピューター") + QStringLiteral(" で使用中");
}

QString InUseQuestion(const QString& path, const LockHolder& holder) {
    return path + QStringLiteral("\n\nは ") + HeldBy(holder) + QStringLiteral("です（") +
           Since(holder.SinceSeconds) + QStringLiteral("）。\n\n") +
           QStringLiteral("読み取り専用で開く: 見るだけで、入力も削除もできません。\n"
                          "それでも開く: 両方で入力できます。保存のたびにファイルを読み直し、"
                          "相手の入力を残します。");
}

// The order must stay that of InUseChoice, whose values 0 to 2 are positions in this list.
QStringList InUseChoices() {
    return {QStringLiteral("読み取り専用で開く"), QStringLiteral("それでも開く"),
            QStringLiteral("キャンセル")};
}

QString TakeOverFailed(const QString& path, const LockHolder& holder) {
    return path + QStringLiteral(" は ") + HeldBy(holder) +
           QStringLiteral("です。ロックを引き継げなかったので、読み取り専用で開きます");
}

QString InUseError(const QString& path, const LockHolder& holder) {
    return path + QStringLiteral(" は ") + HeldBy(holder) +
           QStringLiteral("です。別の名前を選んでください");
}

QString ConflictCaption() {
    return QStringLiteral("同じ受検者の変更");
}

QString ConflictQuestion(const EditConflict& conflict) {
    const ExamineeFields onDisk = SplitExamineeLine(conflict.OnDisk);
    // No line of this window's means that it wants to delete the examinee. There is then nothing
    // of its own to compare, so the line as it was read is set against the file's, showing what
    // the deletion would lose. Past this branch Mine holds a value and may be dereferenced.
    if (!conflict.Mine) {
        return ExamineeOf(onDisk) +
               QStringLiteral(" を削除しようとしましたが、ほかで変更されています。"
                              "削除しますか？\n\n") +
               Differences(SplitExamineeLine(conflict.Before), onDisk, QStringLiteral("読んだとき"),
                           QStringLiteral("ファイル"));
    }
    const ExamineeFields mine = SplitExamineeLine(*conflict.Mine);
    return ExamineeOf(mine) +
           QStringLiteral(" は、この画面で変更している間にほかでも変更されました。"
                          "どちらを残しますか？\n\n") +
           Differences(mine, onDisk, QStringLiteral("この画面"), QStringLiteral("ファイル"));
}

// Only the first label depends on `deleting`; the positions must keep matching ConflictAnswer,
// where 0 is KeepMine for a deletion too.
QStringList ConflictChoices(bool deleting) {
    return {deleting ? QStringLiteral("削除する") : QStringLiteral("この画面の内容を残す"),
            QStringLiteral("ファイルの内容を残す"), QStringLiteral("キャンセル")};
}

QString MergedNote() {
    return Now() + QStringLiteral(" ほかで変更されたファイルを読み直し、この画面の変更を加えて"
                                  "保存しました");
}

QString ReloadedNote() {
    return Now() + QStringLiteral(" ほかで変更されたファイルを読み直しました");
}

QString OutsideChangeWaiting() {
    return QStringLiteral("ファイルがほかで変更されています。入力終了のときに読み直します");
}

QString SaveCancelledNote() {
    return QStringLiteral("保存していません。もう一度 入力終了 すると、また確かめます");
}

QString UnreadableNote() {
    return QStringLiteral("ファイルがほかで変更され、データとして読めません");
}

QString MissingNote() {
    return QStringLiteral("ファイルが見つかりません。入力終了すると作り直します");
}

} // namespace SharingTexts
