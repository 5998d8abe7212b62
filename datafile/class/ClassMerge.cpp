#include "datafile/class/ClassMerge.h"

#include "datafile/format/ExamineeLine.h"

#include <map>

namespace {

// The file's line number of its examinee line `index`: four header lines and the column titles
// come first.
constexpr size_t FirstExamineeLine = 6;

struct Seen {
    LinePlace Place;
    const std::string* Line;
};

void CompareHeader(const ExamineeFileContent& first, const ExamineeFileContent& other, size_t file,
                   std::vector<HeaderDifference>& differences) {
    if (!(other.TestDate == first.TestDate)) {
        differences.push_back({file, HeaderField::TestDate});
    }
    if (other.TargetGroup != first.TargetGroup) {
        differences.push_back({file, HeaderField::TargetGroup});
    }
    if (other.Scorer != first.Scorer) {
        differences.push_back({file, HeaderField::Scorer});
    }
}

enum class Verdict { New, KeptOnce, Duplicate };

// A line against the earlier lines of its 受験番号: those of its own file do not count; another
// file's with another line makes it a duplicate (`other` is set to it), with the same line it
// is there once already.
Verdict Judge(const std::vector<Seen>& earlier, const LinePlace& place, const std::string& line,
              const Seen*& other) {
    Verdict verdict = Verdict::New;
    for (const Seen& seen : earlier) {
        if (seen.Place.File == place.File) {
            continue;
        }
        if (*seen.Line != line) {
            other = &seen;
            return Verdict::Duplicate;
        }
        verdict = Verdict::KeptOnce;
    }
    return verdict;
}

std::string NumberOf(const std::string& line) {
    std::string scratch;
    return std::string(SplitExamineeLineViews(line, scratch)[NumberField]);
}

} // namespace

MergedClass MergeClassFiles(const std::vector<ExamineeFileContent>& files) {
    MergedClass merged;
    if (files.empty()) {
        return merged;
    }
    const ExamineeFileContent& first = files.front();
    merged.Content.TestDate = first.TestDate;
    merged.Content.TargetGroup = first.TargetGroup;
    merged.Content.Scorer = first.Scorer;
    std::map<std::string, std::vector<Seen>> seen; // by 受験番号
    for (size_t file = 0; file < files.size(); ++file) {
        CompareHeader(first, files[file], file, merged.Differences);
        const std::vector<std::string>& lines = files[file].ExamineeLines;
        for (size_t index = 0; index < lines.size(); ++index) {
            const std::string& line = lines[index];
            const std::string number = NumberOf(line);
            const LinePlace place{file, FirstExamineeLine + index};
            std::vector<Seen>& earlier = seen[number];
            const Seen* other = nullptr;
            switch (Judge(earlier, place, line, other)) {
            case Verdict::Duplicate:
                merged.Duplicates.push_back({number, other->Place, place});
                break;
            case Verdict::KeptOnce:
                ++merged.IdenticalKeptOnce;
                break;
            case Verdict::New:
                if (!number.empty()) {
                    earlier.push_back({place, &line});
                }
                merged.Content.ExamineeLines.push_back(line);
                break;
            }
        }
    }
    return merged;
}
