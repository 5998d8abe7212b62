#pragma once

#include "datafile/format/ExamineeFile.h"
#include "scoring/ScoreSheet.h"

#include <cstdint>
#include <string>

// The working file held in a ScoreSheet: its examinee lines, the position of the examinee on
// screen, and what committing, deleting, moving and saving do to them. No screen here: the
// window shows what these leave and asks its questions before calling them.

// The number of examinee lines.
int32_t ExamineeCount(const ScoreSheet& sheet);

// True while a new examinee, not yet in the list, is on screen (CurrentRecord == count).
bool OnNewExaminee(const ScoreSheet& sheet);

// The line at CurrentRecord, or nullptr while a new examinee is on screen.
const std::string* CurrentExamineeLine(const ScoreSheet& sheet);

// "CurrentRecord + 1/count", or "0/0" when there are no lines (a new examinee shows one more
// than the count, e.g. "4/3").
std::string PositionText(const ScoreSheet& sheet);

// The moves of the navigation buttons: first, previous, next, last, new examinee.
enum class RecordMove { First, Previous, Next, Last, New };

// Moves CurrentRecord; every move but New stays within the lines (and at 0 when there are none).
void MoveRecord(ScoreSheet& sheet, RecordMove move);

// Puts `line` at CurrentRecord: it replaces the line there, or joins the list as a new one.
void CommitExamineeLine(ScoreSheet& sheet, std::string line);

// Removes the line at CurrentRecord and keeps the position on the list (on the new last line
// when the last was removed). Does nothing on a new examinee. Returns true when a line went.
bool DeleteCurrentExaminee(ScoreSheet& sheet);

// Makes a file's content the working file: its header and lines, CurrentFileName := `path`,
// and the position on the last examinee (0 when there is none).
void AdoptExamineeFile(ScoreSheet& sheet, const std::string& path, ExamineeFileContent content);

// Writes the working file; an empty CurrentFileName first becomes "Mirdatmp.csv". Throws the
// errors of WriteExamineeFile (the lines in memory keep their change).
void SaveWorkingFile(ScoreSheet& sheet);
