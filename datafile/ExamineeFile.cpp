#include "ExamineeFile.h"

#include "AtomicFile.h"
#include "CoreTexts.h"
#include "Cp932.h"
#include "DataFileTexts.h"
#include "DateText.h"
#include "HeaderLookup.h"
#include "IntegerText.h"
#include "TextLines.h"

namespace {

constexpr size_t HeaderLineCount = 5;
constexpr const char* VersionName = "DataVar";

ExamineeFileReading Rejected(std::string message, RejectionDisplay display) {
    ExamineeFileReading reading;
    reading.Rejection = FileRejection{std::move(message), display};
    return reading;
}

} // namespace

ExamineeFileReading ReadExamineeFile(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return Rejected(CoreTexts::FormatS(CoreTexts::CannotOpenFile(), Cp932::FromUtf8(path)),
                        RejectionDisplay::ErrorReport);
    }
    return ParseExamineeFile(*text, path);
}

ExamineeFileReading ParseExamineeFile(std::string_view text, const std::string& path) {
    std::vector<std::string> lines = SplitTextLines(text);
    if (ReadIntegerOr(HeaderValue(lines, VersionName), 0) <= 0) {
        return Rejected(Cp932::FromUtf8(path) + DataFileTexts::NotMirdaData(),
                        RejectionDisplay::InvalidFileBox);
    }
    const std::string dateText = HeaderValue(lines, DataFileTexts::TestDateName());
    const std::optional<CalendarDate> date = ParseFileDate(dateText);
    if (!date) {
        return Rejected(CoreTexts::FormatS(DataFileTexts::NotADate(), dateText),
                        RejectionDisplay::ErrorReport);
    }
    if (lines.size() < HeaderLineCount) {
        return Rejected(CoreTexts::FormatD(CoreTexts::ListIndexOutOfRange(), HeaderLineCount - 1),
                        RejectionDisplay::ErrorReport);
    }
    ExamineeFileContent content;
    content.TestDate = *date;
    content.TargetGroup = HeaderValue(lines, DataFileTexts::TargetGroupName());
    content.Scorer = HeaderValue(lines, DataFileTexts::ScorerName());
    content.ExamineeLines.assign(std::make_move_iterator(lines.begin() + HeaderLineCount),
                                 std::make_move_iterator(lines.end()));
    ExamineeFileReading reading;
    reading.Content = std::move(content);
    return reading;
}

namespace {

// The four header lines and the fixed column titles.
std::vector<std::string> HeaderLines(const ExamineeFileContent& content) {
    return {std::string(VersionName) + "=1",
            DataFileTexts::TestDateName() + "=" + FormatFileDate(content.TestDate),
            DataFileTexts::TargetGroupName() + "=" + content.TargetGroup,
            DataFileTexts::ScorerName() + "=" + content.Scorer, DataFileTexts::ColumnTitleLine()};
}

} // namespace

std::vector<std::string> ExamineeFileLines(const ExamineeFileContent& content) {
    std::vector<std::string> lines = HeaderLines(content);
    lines.insert(lines.end(), content.ExamineeLines.begin(), content.ExamineeLines.end());
    return lines;
}

std::string WriteExamineeFile(const std::string& path, const ExamineeFileContent& content) {
    const std::string target = path.empty() ? DefaultExamineeFileName : path;
    const std::vector<std::string> header = HeaderLines(content);
    WriteLinesAtomically(target, {&header, &content.ExamineeLines}); // the lines are not copied
    return target;
}
