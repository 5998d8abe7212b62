#pragma once

#include "datafile/ExamineeEdit.h"
#include "datafile/io/OwnerLock.h"

#include <QString>
#include <QStringList>

// Texts of a data file shared by several clerks, as the window shows them: the question when
// another holds the file, the question when one examinee changed on both sides, and the notes of
// the status bar.
namespace SharingTexts {

QString InUseCaption(); // "使用中のファイル"
// Who holds the file at `path` and since when, and what each choice does.
QString InUseQuestion(const QString& path, const LockHolder& holder);
QStringList InUseChoices(); // 読み取り専用で開く, それでも開く, キャンセル
enum InUseChoice { OpenReadOnly = 0, OpenAllTheSame = 1, CancelOpening = 2 };
// それでも開く, but the lock could not be taken over (yet another clerk took it meanwhile, or
// it cannot be replaced): the file opens read-only.
QString TakeOverFailed(const QString& path, const LockHolder& holder);
// A file another holds is not replaced by a new or imported one.
QString InUseError(const QString& path, const LockHolder& holder);
// Why the window is read-only: who holds the file.
QString HeldBy(const LockHolder& holder);

QString ConflictCaption(); // "同じ受検者の変更"
// The examinee and, field by field, what differs between this window's line and the file's (or,
// for a deletion, what the file's line changed).
QString ConflictQuestion(const EditConflict& conflict);
// この画面の内容を残す (削除する), ファイルの内容を残す, キャンセル
QStringList ConflictChoices(bool deleting);
enum ConflictAnswer { KeepMine = 0, KeepOnDisk = 1, CancelSaving = 2 };

QString MergedNote();           // saved after taking the others' changes
QString ReloadedNote();         // the others' changes taken while nothing was typed
QString OutsideChangeWaiting(); // changed by others while typing: taken at the next save
QString SaveCancelledNote();    // the conflict's question cancelled: nothing saved
QString UnreadableNote();       // changed by others into something that cannot be read
QString MissingNote();          // no file any more

} // namespace SharingTexts
