#pragma once

#include "scoring/GroupMatching.h"
#include "scoring/ScoreSheet.h"

#include <memory>

// A scoring sheet and the judge of its table's groups. The judge is made when first asked for
// and dropped whenever the table is changed through TableToChange, so it never judges by
// criteria the table no longer holds: the examinees of one table share one judge, and nothing is
// compared per examinee.
class JudgedSheet {
public:
    JudgedSheet();
    ~JudgedSheet();
    JudgedSheet(const JudgedSheet&) = delete;
    JudgedSheet& operator=(const JudgedSheet&) = delete;

    // The sheet to score with. Its table is changed only through TableToChange.
    ScoreSheet& Sheet() { return sheet_; }
    const ConversionTable& Table() const { return sheet_.Table; }

    // The table, to be loaded or replaced: the judge made for it so far is dropped.
    ConversionTable& TableToChange();

    // The judge of the groups of the table as it stands, made now if there is none.
    const GroupJudge& Judge();

private:
    ScoreSheet sheet_;
    std::unique_ptr<GroupJudge> judge_;
};
