/*
 * Builds the group judge on first request and discards it before handing out the table for change.
 */
#include "datafile/class/JudgedSheet.h"

JudgedSheet::JudgedSheet() = default;
JudgedSheet::~JudgedSheet() = default;

ConversionTable& JudgedSheet::TableToChange() {
    judge_.reset();
    return sheet_.Table;
}

const GroupJudge& JudgedSheet::Judge() {
    if (!judge_) {
        judge_ = std::make_unique<GroupJudge>(sheet_.Table.Jobs);
    }
    return *judge_;
}
