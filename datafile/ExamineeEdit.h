#pragma once

#include "datafile/format/ExamineeLineList.h"
#include "text/LineSpan.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// One change that a window made to the examinee lines and has not yet written: the line as it
// was read (none for a new examinee) and the line now (none when the examinee was deleted).
// Applied again to the lines of a file that someone else changed meanwhile, it changes only
// its own examinee.
struct ExamineeEdit {
    std::optional<std::string> Before;
    std::optional<std::string> After;
    int32_t Index = 0; // where the line stood; of several equal candidates the nearest is taken
};

// The same examinee changed both here and in the file on disk: the line as it was read, the line
// this window would write (none for a deletion) and the line the file holds now.
struct EditConflict {
    std::string Before;
    std::optional<std::string> Mine;
    std::string OnDisk;
};

enum class ConflictChoice { KeepMine, KeepOnDisk, Cancel };

// Chooses for a conflict; an empty function keeps this window's change.
using ConflictResolver = std::function<ConflictChoice(const EditConflict& conflict)>;

enum class EditOutcome {
    Applied,   // the lines carry the edit
    Dropped,   // nothing left to do: the file already holds it, or the other change was kept
    Cancelled, // the resolver cancelled; `lines` may be part way and must be dropped
};

// Applies `edit` to `lines`, lines of the file as it is now:
// - the examinee's line as it was read is found unchanged: it is replaced, or removed;
// - a new examinee is appended;
// - the line is gone but a line with the same 受験番号 is there (the examinee was changed on
//   disk too): the resolver chooses, unless that line is already the edit's result;
// - neither is there (deleted on disk): a changed examinee is put back where it stood, a
//   deleted one stays gone.
// On Applied, `edit.Before` becomes the line the edit replaced in `lines` (so that the edit can
// be applied once more to a later version of the file) and `edit.Index` where it now stands.
EditOutcome ApplyEdit(ExamineeLineList& lines, ExamineeEdit& edit, const ConflictResolver& resolve);

// Where the examinee of `line` stands in `lines`: the line equal to it, or else the line with
// the same non-empty 受験番号; of several, the one nearest `near`. Nothing when there is none.
std::optional<size_t> FindExamineeLine(LineSpan lines, std::string_view line, int32_t near);
