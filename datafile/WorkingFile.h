#pragma once

#include "datafile/format/ExamineeFile.h"
#include "datafile/io/FileStamp.h"
#include "text/Path.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The moves of the navigation buttons: first, previous, next, last, new examinee.
enum class RecordMove { First, Previous, Next, Last, New };

// The examinee data file the window works on: its path, header values and examinee lines, the
// position of the examinee on screen, and what the file was on disk when it was last read or
// written. Committing, deleting, moving and saving change it; no screen here: the window shows
// what these leave and asks its questions before calling them.
class WorkingFile {
public:
    // The file in use; empty while there is none (the first save then writes "Mirdatmp.csv").
    const Path& FileName() const { return fileName_; }
    const ExamineeFileHeader& Header() const { return header_; }
    const std::vector<std::string>& ExamineeLines() const { return lines_; }
    // 0-based; equal to the number of lines while a new examinee is on screen.
    int32_t CurrentRecord() const { return currentRecord_; }
    // What the file was on disk when it was last read or written (Size -1 before either).
    const FileStamp& LastStamp() const { return lastStamp_; }

    // Commits, deletions and new names since the file was last read or written: what a save
    // that fails leaves unwritten.
    int32_t UnsavedChanges() const { return unsavedChanges_; }
    // True when a save would change nothing on disk: the file is, unchanged, the one last read
    // or written, and the header and lines would be written as the same bytes. Also true
    // without a file name while nothing was committed and a file from before already lies at
    // the name the first save would take: that file is left alone.
    bool NothingToSave() const;

    // The number of examinee lines.
    int32_t Count() const { return static_cast<int32_t>(lines_.size()); }
    // True while a new examinee, not yet in the list, is on screen.
    bool OnNewExaminee() const { return currentRecord_ >= Count(); }
    // The line at the current record, or nullptr while a new examinee is on screen.
    const std::string* CurrentLine() const;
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
    // one (and the position stays on it).
    void Commit(std::string line);
    // Removes the line at the current record and keeps the position on the list (on the new last
    // line when the last was removed). Does nothing on a new examinee. True when a line went.
    bool DeleteCurrent();

    // Reads the examinee file at `path` and makes it the working file, positioned on its last
    // examinee (0 when there is none). A rejected file changes nothing; its rejection is returned.
    std::optional<FileRejection> Open(const Path& path);
    // Makes a file's content, read from `path` as `stamp` says, the working file, positioned on
    // its last examinee (0 when there is none).
    void Adopt(Path path, ExamineeFileContent content, const FileStamp& stamp);
    // The file the next save writes, with the header it writes; the lines and the position stay.
    void Rename(Path path, ExamineeFileHeader header);

    // Writes the whole file; an empty file name first becomes FreeDefaultFileName(). Throws the
    // errors of WriteExamineeFile; the lines in memory then keep their change.
    void Save();

    // The name a save without a file name takes, in the current folder: "Mirdatmp.csv" when
    // nothing lies there, else the first free "Mirdatmp-2.csv", "Mirdatmp-3.csv" ..., so that a
    // file an earlier run left is never replaced. Throws MirdaError "ファイル %s を作成できません"
    // when thousands are taken.
    static Path FreeDefaultFileName();

private:
    Path fileName_;
    ExamineeFileHeader header_;
    std::vector<std::string> lines_;
    int32_t currentRecord_ = 0;
    FileStamp lastStamp_;
    int32_t unsavedChanges_ = 0;
};
