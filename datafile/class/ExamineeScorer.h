#pragma once

#include "datafile/format/ExamineeFileText.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/tables/TableChoice.h"
#include "scoring/ScoreSheet.h"
#include "text/LineSpan.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GroupJudge;
class JudgedSheet;
class WindowTableChoice;

// The 換算表 items (field 8) the examinee lines use, each once, in the order of first use.
std::vector<int> TableItemsUsed(LineSpan examineeLines);
std::vector<int> TableItemsUsed(const ExamineeFileText& file);

// Scores the examinees of a data file one after another, in file order, as the window would
// show them: with `tablePath`, that one table serves everyone; without, each examinee's 換算表
// chooses its table from `tableFolders` by the rule of TableChoice.h (each file from the first
// folder that holds it), starting as the window does and loaded over the cells the previous
// table left (so a result may depend on the examinees before it).
class ExamineeScorer {
public:
    // Loads the given table; without one, the starting table and the table of every item of
    // `tableItems` (the items the examinees use: TableItemsUsed), so that a missing or broken
    // table stops a job before its first examinee. Throws the table loader's MirdaError.
    ExamineeScorer(const std::optional<Path>& tablePath, const std::vector<int>& tableItems,
                   const DataSearch& tableFolders = TableFolders());
    // Scores everyone with a copy of `table`.
    explicit ExamineeScorer(const ConversionTable& table);
    ~ExamineeScorer();
    ExamineeScorer(const ExamineeScorer&) = delete;
    ExamineeScorer& operator=(const ExamineeScorer&) = delete;

    // Scores the next examinee and returns the sheet holding the results (valid until the next
    // call). The table of an item that was not named at the start is loaded now; throws the
    // table loader's MirdaError when it cannot be.
    const ScoreSheet& Score(const ExamineeRecord& examinee);
    // The same for the examinee of a split line, without building its record or copying its
    // raw entries: the sheet's RawEntry is not set (the fields hold the raw entries).
    const ScoreSheet& Score(const ExamineeFieldViews& fields);
    // The nine aptitude scores of the examinee of a split line, through the table that Score
    // would choose (and the choice goes on as after Score), without the adjusted scores, the
    // levels or a sheet: what the export writes.
    std::array<int32_t, AptitudeCount> AptitudeScores(const ExamineeFieldViews& fields);

    // The judge of the groups of Table(), the table of the examinee scored last, valid until the
    // next examinee is scored: made once for each table the scorer holds, and made again after
    // that table has been loaded over.
    const GroupJudge& Judge();

    // The table held now: before the first examinee, the one loaded at the start (empty when
    // no table was given and MirdaA.dat is missing).
    const ConversionTable& Table() const;

    // True when one table given at the start serves everyone.
    bool HasOneTable() const { return sheet_ != nullptr; }

private:
    // The sheet whose table serves an examinee of 換算表 item `tableItem`.
    JudgedSheet& SheetFor(int tableItem);

    std::unique_ptr<JudgedSheet> sheet_; // with the one table given
    std::unique_ptr<WindowTableChoice> choice_;
};
