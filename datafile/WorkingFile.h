#pragma once

#include "datafile/ExamineeEdit.h"
#include "datafile/format/ExamineeFile.h"
#include "datafile/format/ExamineeFileText.h"
#include "datafile/format/ExamineeLineList.h"
#include "datafile/io/FileStamp.h"
#include "text/LineSpan.h"
#include "text/Path.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SaveLock;

// The moves of the navigation buttons: first, previous, next, last, new examinee.
enum class RecordMove { First, Previous, Next, Last, New };

// What a save did.
struct SaveResult {
    enum class Outcome {
        Written,   // the file holds the lines now
        NoChange,  // nothing waited to be written: the file was left as it is
        Cancelled, // a conflict's question was cancelled: nothing changed, here or on disk
    };
    Outcome Result = Outcome::Written;
    // The file had been changed by someone else: its fresh content was read, and this file's own
    // changes applied to it. The lines and the position changed (the examinee on screen kept).
    bool Reloaded = false;
};

// What a look at the file on disk found, while nothing waited to be saved.
enum class ReloadResult { Unchanged, Reloaded, Unreadable, Missing };

// The examinee data file the window works on: its path, header values and examinee lines, the
// position of the examinee on screen, and what the file was on disk when it was last read or
// written. Committing, deleting, moving and saving change it; no screen here: the window shows
// what these leave and asks its questions before calling them.
//
// Several windows, and other programs, may write the same file. So every commit and deletion is
// kept as an edit until it is written, and a save first compares the file on disk with what was
// last read or written; when someone else changed it, the fresh content is read and only the
// edits are applied to it (ApplyEdit), so that nobody's examinees are lost.
//
// The lines of a file read lie where they were read, in its text (ExamineeLineList): a large
// file is held in about its own size.
class WorkingFile {
public:
    // The file in use; empty while there is none (the first save then writes "Mirdatmp.csv").
    const Path& FileName() const { return fileName_; }
    const ExamineeFileHeader& Header() const { return header_; }
    // The examinee lines, valid until the next change.
    LineSpan ExamineeLines() const { return lines_.Lines(); }
    // 0-based; equal to the number of lines while a new examinee is on screen.
    int32_t CurrentRecord() const { return currentRecord_; }
    // What the file was on disk when it was last read or written (Size -1 before either).
    const FileStamp& LastStamp() const { return lastStamp_; }

    // Commits, deletions and new names since the file was last read or written: what a save
    // that fails leaves unwritten.
    int32_t UnsavedChanges() const {
        return static_cast<int32_t>(pending_.size()) + (renamed_ ? 1 : 0);
    }
    // True when a save would change nothing on disk: the file is, unchanged, the one last read
    // or written, and the header and lines would be written as the same bytes (Save checks the
    // same under its lock). Also true without a file name while nothing was committed and a file
    // from before already lies at the name the first save would take: that file is left alone.
    bool NothingToSave() const;

    // The number of examinee lines.
    int32_t Count() const { return static_cast<int32_t>(lines_.size()); }
    // True while a new examinee, not yet in the list, is on screen.
    bool OnNewExaminee() const { return currentRecord_ >= Count(); }
    // The line at the current record, or nullptr while a new examinee is on screen; valid until
    // the next change.
    const std::string_view* CurrentLine() const;
    // "current + 1/count", or "0/0" when there are no lines (a new examinee shows one more than
    // the count, e.g. "4/3").
    std::string PositionText() const;

    // Moves the current record; every move but New stays within the lines (and at 0 when there
    // are none).
    void Move(RecordMove move);
    // Moves the current record to `record` (0 to the number of lines; the number of lines is a
    // new examinee).
    void MoveTo(int32_t record);
    // Puts `line` at the current record: it replaces the line there, or joins the list as a new
    // one (and the position stays on it). The next save writes it.
    void Commit(std::string line);
    // Removes the line at the current record and keeps the position on the list (on the new last
    // line when the last was removed). Does nothing on a new examinee. True when a line went.
    // The next save writes it.
    bool DeleteCurrent();

    // The commits and deletions the next save writes, in order.
    const std::vector<ExamineeEdit>& PendingEdits() const { return pending_; }

    // Reads the examinee file at `path` and makes it the working file, positioned on its last
    // examinee (0 when there is none). A rejected file changes nothing; its rejection is returned.
    std::optional<FileRejection> Open(const Path& path);
    // Makes a file's content, read from `path` as `stamp` says, the working file, positioned on
    // its last examinee (0 when there is none). The lines are copied.
    void Adopt(Path path, ExamineeFileContent content, const FileStamp& stamp);
    // The same for the text of the file at `path` as read (ExamineeFileText::ReadStamped), which
    // is not rejected, with its stamp: the lines stay where they lie in the text.
    void Adopt(Path path, ExamineeFileText file);
    // The file the next save writes, with the header it writes; the lines and the position stay.
    // That save writes the whole file as it stands here, whatever is on disk.
    void Rename(Path path, ExamineeFileHeader header);

    // Writes the file when there is something to write; an empty file name first becomes
    // FreeDefaultFileName(). When the file on disk is no longer what was last read or written, its
    // fresh content is read and the pending edits applied to it first (`resolve` chooses where
    // the same examinee changed on disk too); a file that is gone is written again from the
    // lines here. Throws the errors of WriteExamineeFile, and the rejection of a fresh content
    // that cannot be read (MirdaError); the lines and the pending edits then stay, so that the
    // next save writes them.
    SaveResult Save(const ConflictResolver& resolve = {});

    // True when the file on disk looks changed since it was last read or written: its identity
    // (file, size, time) differs. Cheap (one stat); a change in place within the same clock
    // tick shows only to Save and Reload, which compare the bytes.
    bool DiskLooksChanged() const;
    // When nothing waits to be saved and the file on disk changed, reads it again, keeping the
    // examinee on screen where it still is. Unchanged also when only the file's time or
    // identity changed; Unreadable: a content that is rejected (the lines stay); Missing: no
    // file there any more.
    ReloadResult Reload();

    // The name a save without a file name takes, in the current folder: "Mirdatmp.csv" when
    // nothing lies there, else the first free "Mirdatmp-2.csv", "Mirdatmp-3.csv" ..., so that a
    // file an earlier run left is never replaced. Throws MirdaError "ファイル %s を作成できません"
    // when thousands are taken.
    static Path FreeDefaultFileName();

private:
    enum class LockedMerge { Merged, Unsettled, NeedsAnswer };

    bool DiskIsBase() const;
    bool NothingWaits() const;
    void WriteWhole();
    std::optional<ExamineeFileText> ReadFresh();
    LockedMerge MergeUnderLock(const SaveLock& lock, const ConflictResolver& resolve);
    bool Rebase(ExamineeFileText fresh, const ConflictResolver& resolve);
    void KeepPositionOn(const std::optional<std::string>& shown, bool onNew);

    Path fileName_;
    ExamineeFileHeader header_;
    ExamineeLineList lines_;
    int32_t currentRecord_ = 0;
    FileStamp lastStamp_;
    std::vector<ExamineeEdit> pending_;
    bool renamed_ = false; // a new name or header since the file was last read or written
};
