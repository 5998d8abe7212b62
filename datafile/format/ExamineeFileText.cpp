#include "datafile/format/ExamineeFileText.h"

#include "datafile/format/DataFileTexts.h"
#include "datafile/format/ExamineeLine.h"
#include "datafile/format/HeaderLookup.h"
#include "text/CoreTexts.h"
#include "text/DateText.h"
#include "text/FieldList.h"
#include "text/FileRead.h"
#include "text/IntegerText.h"

namespace {

constexpr size_t HeaderLineCount = 5;

// The number of lines of `text`, counted no further than `limit`.
size_t LineCountUpTo(std::string_view text, size_t limit) {
    size_t count = 0;
    ForEachTextLine(text, [&count, limit](std::string_view) { return ++count < limit; });
    return count;
}

// A data file that holds a NUL byte is damaged: the byte would end the text early, and what
// follows it would be lost once the file is written back. Names the line; empty without one.
std::string NulByteLine(std::string_view text) {
    const size_t nul = text.find('\0');
    if (nul == std::string_view::npos) {
        return {};
    }
    return CoreTexts::FormatD(DataFileTexts::NulByteAt(),
                              static_cast<long long>(LineNumberAt(text, nul)));
}

// An examinee line, or its 備考, whose quote is never closed cannot be split into its fields:
// the quoted field would swallow the fields after it, and they would be lost once the examinee
// is committed again. Names the first such line (numbered from the file's first); empty
// without one.
std::string UnclosedQuoteLine(std::string_view text, TextLineCursor examineeLines) {
    if (text.find('"') == std::string_view::npos) {
        return {};
    }
    std::string scratch;
    std::string_view line;
    for (size_t number = HeaderLineCount + 1; examineeLines.Next(line); ++number) {
        if (line.find('"') == std::string_view::npos) {
            continue;
        }
        if (HasUnclosedQuote(line)) {
            return CoreTexts::FormatD(DataFileTexts::UnclosedQuoteAt(),
                                      static_cast<long long>(number));
        }
        if (HasUnclosedQuote(SplitExamineeLineViews(line, scratch)[MemoField])) {
            return CoreTexts::FormatD(DataFileTexts::UnclosedMemoQuoteAt(),
                                      static_cast<long long>(number));
        }
    }
    return {};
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
    file.owned_ = std::make_unique<std::string>(std::move(text));
    file.text_ = *file.owned_;
    file.Check(path);
    return file;
}

ExamineeFileText::ExamineeFileText(std::string_view text, const Path& path) : text_(text) {
    Check(path);
}

// A damaged file is refused as not being examinee data, with the damaged line as the detail.
void ExamineeFileText::Check(const Path& path) {
    std::string damage = NulByteLine(text_);
    if (!damage.empty() ||
        ReadIntegerOr(HeaderValueInText(text_, ExamineeFileVersionName), 0) <= 0) {
        RejectAsNotMirdaData(path, std::move(damage));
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
        Reject(CoreTexts::FormatD(CoreTexts::ListIndexOutOfRange(), HeaderLineCount - 1),
               RejectionDisplay::ErrorReport);
        return;
    }
    damage = UnclosedQuoteLine(text_, ExamineeLines());
    if (!damage.empty()) {
        RejectAsNotMirdaData(path, std::move(damage));
        return;
    }
    header_.TestDate = *date;
    header_.TargetGroup = HeaderValueInText(text_, DataFileTexts::TargetGroupName());
    header_.Scorer = HeaderValueInText(text_, DataFileTexts::ScorerName());
}

void ExamineeFileText::RejectAsNotMirdaData(const Path& path, std::string detail) {
    Reject(PathForMessage(path) + DataFileTexts::NotMirdaData(), RejectionDisplay::InvalidFileBox);
    rejection_->Detail = std::move(detail);
}

void ExamineeFileText::Reject(std::string message, RejectionDisplay display) {
    rejection_ = FileRejection{std::move(message), display, {}};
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
