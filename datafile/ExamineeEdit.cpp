#include "datafile/ExamineeEdit.h"

#include "datafile/format/ExamineeLine.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

std::string NumberOf(std::string_view line) {
    std::string scratch;
    return std::string(SplitExamineeLineViews(line, scratch)[NumberField]);
}

// The index nearest `near` of those for which `matches` holds.
template <typename Match>
std::optional<size_t> NearestWhere(LineSpan lines, int32_t near, const Match& matches) {
    std::optional<size_t> best;
    int64_t bestDistance = 0;
    size_t index = 0;
    lines.ForEach([&](std::string_view line) {
        if (matches(line)) {
            const int64_t distance = std::llabs(static_cast<int64_t>(index) - near);
            if (!best || distance < bestDistance) {
                best = index;
                bestDistance = distance;
            }
        }
        ++index;
    });
    return best;
}

std::optional<size_t> FindSameLine(LineSpan lines, std::string_view line, int32_t near) {
    return NearestWhere(lines, near, [line](std::string_view other) { return other == line; });
}

std::optional<size_t> FindSameNumber(LineSpan lines, std::string_view line, int32_t near) {
    const std::string number = NumberOf(line);
    if (number.empty()) {
        return std::nullopt;
    }
    return NearestWhere(lines, near,
                        [&number](std::string_view other) { return NumberOf(other) == number; });
}

// Puts the edit's result at `index` in place of the line there (or removes that line).
void Replace(ExamineeLineList& lines, ExamineeEdit& edit, size_t index) {
    edit.Before = std::string(lines[index]);
    edit.Index = static_cast<int32_t>(index);
    if (edit.After) {
        lines.Replace(index, *edit.After);
    } else {
        lines.Erase(index);
    }
}

void Insert(ExamineeLineList& lines, ExamineeEdit& edit, size_t index) {
    lines.Insert(index, *edit.After);
    edit.Before.reset();
    edit.Index = static_cast<int32_t>(index);
}

EditOutcome ResolveConflict(ExamineeLineList& lines, ExamineeEdit& edit, size_t index,
                            const ConflictResolver& resolve) {
    if (edit.After == lines[index]) {
        return EditOutcome::Dropped;
    }
    const ConflictChoice choice =
        resolve ? resolve(EditConflict{*edit.Before, edit.After, std::string(lines[index])})
                : ConflictChoice::KeepMine;
    switch (choice) {
    case ConflictChoice::KeepMine:
        Replace(lines, edit, index);
        return EditOutcome::Applied;
    case ConflictChoice::KeepOnDisk:
        return EditOutcome::Dropped;
    case ConflictChoice::Cancel:
        break;
    }
    return EditOutcome::Cancelled;
}

} // namespace

std::optional<size_t> FindExamineeLine(LineSpan lines, std::string_view line, int32_t near) {
    if (const std::optional<size_t> same = FindSameLine(lines, line, near)) {
        return same;
    }
    return FindSameNumber(lines, line, near);
}

EditOutcome ApplyEdit(ExamineeLineList& lines, ExamineeEdit& edit,
                      const ConflictResolver& resolve) {
    if (!edit.Before) {
        Insert(lines, edit, lines.size());
        return EditOutcome::Applied;
    }
    if (const std::optional<size_t> same = FindSameLine(lines.Lines(), *edit.Before, edit.Index)) {
        Replace(lines, edit, *same);
        return EditOutcome::Applied;
    }
    if (const std::optional<size_t> changed =
            FindSameNumber(lines.Lines(), *edit.Before, edit.Index)) {
        return ResolveConflict(lines, edit, *changed, resolve);
    }
    if (!edit.After) {
        return EditOutcome::Dropped;
    }
    Insert(lines, edit, std::min(static_cast<size_t>(std::max(edit.Index, 0)), lines.size()));
    return EditOutcome::Applied;
}
