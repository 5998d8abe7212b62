#include "datafile/WorkingFile.h"

#include <algorithm>

int32_t ExamineeCount(const ScoreSheet& sheet) {
    return static_cast<int32_t>(sheet.ExamineeLines.size());
}

bool OnNewExaminee(const ScoreSheet& sheet) {
    return sheet.CurrentRecord >= ExamineeCount(sheet);
}

const std::string* CurrentExamineeLine(const ScoreSheet& sheet) {
    if (sheet.CurrentRecord < 0 || OnNewExaminee(sheet)) {
        return nullptr;
    }
    return &sheet.ExamineeLines[static_cast<size_t>(sheet.CurrentRecord)];
}

std::string PositionText(const ScoreSheet& sheet) {
    const int32_t count = ExamineeCount(sheet);
    if (count == 0) {
        return "0/0";
    }
    return std::to_string(sheet.CurrentRecord + 1) + "/" + std::to_string(count);
}

void MoveRecord(ScoreSheet& sheet, RecordMove move) {
    const int32_t count = ExamineeCount(sheet);
    const int32_t last = std::max(count - 1, 0);
    int32_t& record = sheet.CurrentRecord;
    switch (move) {
    case RecordMove::First:
        record = 0;
        break;
    case RecordMove::Previous:
        record = std::max(record - 1, 0);
        break;
    case RecordMove::Next:
        record = std::max(std::min(record + 1, count - 1), 0);
        break;
    case RecordMove::Last:
        record = last;
        break;
    case RecordMove::New:
        record = count;
        break;
    }
}

void CommitExamineeLine(ScoreSheet& sheet, std::string line) {
    if (OnNewExaminee(sheet)) {
        sheet.ExamineeLines.push_back(std::move(line));
    } else {
        sheet.ExamineeLines[static_cast<size_t>(sheet.CurrentRecord)] = std::move(line);
    }
}

bool DeleteCurrentExaminee(ScoreSheet& sheet) {
    if (CurrentExamineeLine(sheet) == nullptr) {
        return false;
    }
    sheet.ExamineeLines.erase(sheet.ExamineeLines.begin() + sheet.CurrentRecord);
    const int32_t count = ExamineeCount(sheet);
    if (sheet.CurrentRecord == count && count > 0) {
        sheet.CurrentRecord = count - 1;
    }
    return true;
}

void AdoptExamineeFile(ScoreSheet& sheet, const std::string& path, ExamineeFileContent content) {
    sheet.CurrentFileName = path;
    sheet.TestDate = content.TestDate;
    sheet.TargetGroup = std::move(content.TargetGroup);
    sheet.Scorer = std::move(content.Scorer);
    sheet.ExamineeLines = std::move(content.ExamineeLines);
    sheet.CurrentRecord = std::max(ExamineeCount(sheet) - 1, 0);
}

void SaveWorkingFile(ScoreSheet& sheet) {
    if (sheet.CurrentFileName.empty()) {
        sheet.CurrentFileName = DefaultExamineeFileName;
    }
    // The lines are written from the sheet itself: a commit copies none of them.
    WriteExamineeFile(sheet.CurrentFileName,
                      ExamineeFileHeader{sheet.TestDate, sheet.TargetGroup, sheet.Scorer},
                      sheet.ExamineeLines);
}
