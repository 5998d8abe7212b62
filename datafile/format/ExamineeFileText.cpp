/*
 * Gets the text of an examinee file, from disk or from the caller, and runs it through Check
 * before it is handed out. Check either fills the header values or calls Reject, which empties the
 * text, so callers look at Rejection first. The examinee lines are then read through a cursor into
 * that same text.
 */
#include "datafile/format/ExamineeFileText.h"

#include "datafile/format/DataFileTexts.h"
#include "datafile/format/HeaderLookup.h"
#include "text/CoreTexts.h"
#include "text/DateText.h"
#include "text/FileRead.h"
#include "text/IntegerText.h"

namespace {

constexpr size_t HeaderLineCount = 5;

// The number of lines of `text`, counted no further than `limit`.
size_t LineCountUpTo(std::string_view text, size_t limit) {
    size_t count = 0;
    // The callback returns false at the line that reaches `limit`, which ends the walk, so a long
    // file is not counted through.
    ForEachTextLine(text, [&count, limit](std::string_view) { return ++count < limit; });
    return count;
}

} // namespace

ExamineeFileText ExamineeFileText::Read(const Path& path) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return Unreadable(path);
    }
    return Owning(std::move(*text), path);
}

ExamineeFileText ExamineeFileText::ReadStamped(const Path& path) {
    std::optional<StampedFile> text = ReadStampedFile(path);
    if (!text) {
        return Unreadable(path);
    }
    ExamineeFileText file = Owning(std::move(text->Bytes), path);
    file.stamp_ = text->Stamp;
    return file;
}

ExamineeFileText ExamineeFileText::Unreadable(const Path& path) {
    ExamineeFileText file;
    file.Reject(CoreTexts::FormatS(CoreTexts::CannotOpenFile(), PathForMessage(path)),
                RejectionDisplay::ErrorReport);
    return file;
}

ExamineeFileText ExamineeFileText::Owning(std::string text, const Path& path) {
    ExamineeFileText file;
    // The string sits on the heap because text_ views its bytes: moving this object moves only the
    // pointer, whereas a short string held as a member could change address and leave the view
    // dangling.
    file.owned_ = std::make_unique<std::string>(std::move(text));
    file.text_ = *file.owned_;
    file.Check(path);
    return file;
}

ExamineeFileText::ExamineeFileText(std::string_view text, const Path& path) : text_(text) {
    Check(path);
}

// The first failed check decides the message, and header_ is filled only after all have passed. A
// DataVar value that is not an integer reads as 0 and is refused like "0" or "-1".
void ExamineeFileText::Check(const Path& path) {
    if (ReadIntegerOr(HeaderValueInText(text_, ExamineeFileVersionName), 0) <= 0) {
        Reject(PathForMessage(path) + DataFileTexts::NotMirdaData(),
               RejectionDisplay::InvalidFileBox);
        return;
    }
    const std::string dateText = HeaderValueInText(text_, DataFileTexts::TestDateName());
    const std::optional<CalendarDate> date = ParseFileDate(dateText);
    if (!date) {
        Reject(CoreTexts::FormatS(DataFileTexts::NotADate(), dateText),
               RejectionDisplay::ErrorReport);
        return;
    }
    if (LineCountUpTo(text_, HeaderLineCount) < HeaderLineCount) {
        // The message names 4, the zero-based index of the fifth line, however few lines there
        // are.
        Reject(CoreTexts::FormatD(CoreTexts::ListIndexOutOfRange(), HeaderLineCount - 1),
               RejectionDisplay::ErrorReport);
        return;
    }
    header_.TestDate = *date;
    header_.TargetGroup = HeaderValueInText(text_, DataFileTexts::TargetGroupName());
    header_.Scorer = HeaderValueInText(text_, DataFileTexts::ScorerName());
}

void ExamineeFileText::Reject(std::string message, RejectionDisplay display) {
    rejection_ = FileRejection{std::move(message), display};
    // text_ must be cleared along with owned_, or it would view freed bytes.
    owned_.reset();
    text_ = {};
}

TextLineCursor ExamineeFileText::ExamineeLines() const {
    TextLineCursor lines(text_);
    std::string_view header;
    for (size_t k = 0; k < HeaderLineCount && lines.Next(header); ++k) {
    }
    return lines;
}
