/*
 * Checks that one examinee's edit can be merged into a list of lines that others have changed
 * meanwhile. Each case gives the lines now on disk and an edit made of the old line, the new line
 * and an index; ApplyEdit changes the list and calls the resolver when both sides changed the same
 * examinee. The outcome, the resulting lines and the question asked are compared. The second test
 * applies one edit twice, relying on what the first round wrote back into it.
 */
#include "datafile/ExamineeEdit.h"

#include "ExamineeFixture.h"

#include <gtest/gtest.h>

namespace {

// Examinee `number` in version `version` (its raw score of test 1).
std::string L(const std::string& number, const std::string& version) {
    // Two versions of one number differ in a single raw entry, so the lines are unequal but still
    // name the same examinee.
    return ExamineeLineOf(number, "n" + number, "A", {version});
}

using Lines = std::vector<std::string>;
using Choice = std::optional<ConflictChoice>; // nothing: no question may be asked

// In Edit, an empty Before means a new examinee and an empty After a deletion; the last value is
// the index where the line stood.
struct EditCase {
    const char* What;
    Lines OnDisk;
    ExamineeEdit Edit;
    Choice Answer;
    Lines Expected;
    EditOutcome Outcome;
    std::optional<std::string> AskedOnDisk; // the line the question showed as the file's
};

TEST(ExamineeEdit, OnlyItsOwnExamineeChangesInAFileChangedByOthers) {
    // The old line is found by its content, and the index settles ties: with equal lines at 0 and
    // 2, index 2 picks the latter. If it is gone, a line with the same number raises the question,
    // unless it already equals the new line. Without such a line a change is put back at its
    // index, or at the end when index 4 meets a file of one line.
    const std::vector<EditCase> cases{
        {"changed, found where it was",
         {L("1", "a"), L("2", "a"), L("3", "a")},
         {L("2", "a"), L("2", "b"), 1},
         {},
         {L("1", "a"), L("2", "b"), L("3", "a")},
         EditOutcome::Applied,
         {}},
        {"changed, found after lines others put before it",
         {L("0", "a"), L("1", "a"), L("2", "a")},
         {L("2", "a"), L("2", "b"), 1},
         {},
         {L("0", "a"), L("1", "a"), L("2", "b")},
         EditOutcome::Applied,
         {}},
        {"deleted, found",
         {L("1", "a"), L("2", "a"), L("3", "a")},
         {L("2", "a"), {}, 1},
         {},
         {L("1", "a"), L("3", "a")},
         EditOutcome::Applied,
         {}},
        {"new, appended after the others' new ones",
         {L("1", "a"), L("7", "a")},
         {{}, L("9", "a"), 1},
         {},
         {L("1", "a"), L("7", "a"), L("9", "a")},
         EditOutcome::Applied,
         {}},
        {"changed on disk too, mine kept",
         {L("1", "a"), L("2", "c")},
         {L("2", "a"), L("2", "b"), 1},
         ConflictChoice::KeepMine,
         {L("1", "a"), L("2", "b")},
         EditOutcome::Applied,
         L("2", "c")},
        {"changed on disk too, the disk's kept",
         {L("1", "a"), L("2", "c")},
         {L("2", "a"), L("2", "b"), 1},
         ConflictChoice::KeepOnDisk,
         {L("1", "a"), L("2", "c")},
         EditOutcome::Dropped,
         L("2", "c")},
        {"changed on disk too, cancelled",
         {L("1", "a"), L("2", "c")},
         {L("2", "a"), L("2", "b"), 1},
         ConflictChoice::Cancel,
         {L("1", "a"), L("2", "c")},
         EditOutcome::Cancelled,
         L("2", "c")},
        {"the same change on both sides asks nothing",
         {L("2", "b")},
         {L("2", "a"), L("2", "b"), 0},
         {},
         {L("2", "b")},
         EditOutcome::Dropped,
         {}},
        {"deleted here, changed on disk, deletion kept",
         {L("1", "a"), L("2", "c")},
         {L("2", "a"), {}, 1},
         ConflictChoice::KeepMine,
         {L("1", "a")},
         EditOutcome::Applied,
         L("2", "c")},
        {"deleted here, changed on disk, the disk's kept",
         {L("1", "a"), L("2", "c")},
         {L("2", "a"), {}, 1},
         ConflictChoice::KeepOnDisk,
         {L("1", "a"), L("2", "c")},
         EditOutcome::Dropped,
         L("2", "c")},
        {"changed here, deleted on disk: put back where it stood",
         {L("1", "a"), L("3", "a")},
         {L("2", "a"), L("2", "b"), 1},
         {},
         {L("1", "a"), L("2", "b"), L("3", "a")},
         EditOutcome::Applied,
         {}},
        {"put back at the end of a file that shrank",
         {L("1", "a")},
         {L("5", "a"), L("5", "b"), 4},
         {},
         {L("1", "a"), L("5", "b")},
         EditOutcome::Applied,
         {}},
        {"deleted on both sides",
         {L("1", "a")},
         {L("2", "a"), {}, 1},
         {},
         {L("1", "a")},
         EditOutcome::Dropped,
         {}},
        {"of two equal lines, the nearest",
         {L("4", "a"), L("1", "a"), L("4", "a")},
         {L("4", "a"), L("4", "b"), 2},
         {},
         {L("4", "a"), L("1", "a"), L("4", "b")},
         EditOutcome::Applied,
         {}},
        {"an empty 受験番号 names no examinee",
         {L("", "c")},
         {L("", "a"), L("", "b"), 0},
         {},
         {L("", "b"), L("", "c")},
         EditOutcome::Applied,
         {}},
    };
    for (const EditCase& c : cases) {
        ExamineeLineList lines(c.OnDisk);
        // ApplyEdit can rewrite Before and Index, so it works on a copy and the resolver can still
        // compare with the case's own edit.
        ExamineeEdit edit = c.Edit;
        std::optional<std::string> asked;
        const ConflictResolver resolve = [&](const EditConflict& conflict) {
            EXPECT_TRUE(c.Answer) << c.What << ": asked";
            EXPECT_EQ(conflict.Before, c.Edit.Before) << c.What;
            EXPECT_EQ(conflict.Mine, c.Edit.After) << c.What;
            asked = conflict.OnDisk;
            // An unexpected question gets Cancel, which also fails the outcome check, as the case
            // that expects Cancelled does have an answer.
            return c.Answer.value_or(ConflictChoice::Cancel);
        };
        const EditOutcome outcome = ApplyEdit(lines, edit, resolve);
        EXPECT_EQ(outcome, c.Outcome) << c.What;
        // asked stays empty when no question came, so a missing question fails here just as a
        // wrong line does.
        EXPECT_EQ(asked, c.AskedOnDisk) << c.What;
        // After a cancel the edit is judged by its outcome and question alone, and Expected is not
        // compared.
        if (outcome != EditOutcome::Cancelled) {
            EXPECT_EQ(lines.Lines(), c.Expected) << c.What;
        }
    }
}

// Applied once more to a later version of the file, the edit finds the line it replaced.
TEST(ExamineeEdit, AnAppliedEditNamesTheLineItReplacedForTheNextRound) {
    ExamineeLineList lines(Lines{L("1", "a"), L("2", "c")});
    ExamineeEdit edit{L("2", "a"), L("2", "b"), 1};
    ASSERT_EQ(ApplyEdit(lines, edit, [](const EditConflict&) { return ConflictChoice::KeepMine; }),
              EditOutcome::Applied);
    // If Before still held version a, version c in the next file would look like a fresh conflict
    // and be asked about again.
    EXPECT_EQ(edit.Before, L("2", "c"));

    ExamineeLineList later(Lines{L("0", "a"), L("1", "a"), L("2", "c")});
    // The line has moved from 1 to 2 and is found without a question, which is why nullptr will do
    // as resolver here; Index follows it to 2.
    ASSERT_EQ(ApplyEdit(later, edit, nullptr), EditOutcome::Applied);
    EXPECT_EQ(later.Lines(), (Lines{L("0", "a"), L("1", "a"), L("2", "b")}));
    EXPECT_EQ(edit.Index, 2);
}

} // namespace
