#pragma once

#include "datafile/format/ExamineeFileContent.h"
#include "text/Path.h"
#include "text/TextLines.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The text of an examinee file, checked as ParseExamineeFile checks it, whose examinee lines are
// handed out one by one as views into it: nothing of it is copied or held line by line.
class ExamineeFileText {
public:
    // Reads the file at `path` and keeps its text; a file that cannot be
    // read is rejected as ReadExamineeFile rejects it.
    static ExamineeFileText Read(const Path& path);
    // The same, keeping the stamp of the file as read (a hash of all its bytes: for the working
    // file, whose saves compare it with the file on disk).
    static ExamineeFileText ReadStamped(const Path& path);

    // Checks `text`, which is not copied and must outlive this; `path` only names the file in a
    // message.
    ExamineeFileText(std::string_view text, const Path& path);

    // The reason the file is rejected, if it is; the rest is then empty.
    const std::optional<FileRejection>& Rejection() const { return rejection_; }

    const ExamineeFileHeader& Header() const { return header_; }
    // The whole text checked (empty when rejected).
    std::string_view Text() const { return text_; }

    // The stamp of the file as ReadStamped read it (none otherwise).
    const FileStamp& Stamp() const { return stamp_; }

    // The examinee lines in file order, as a cursor: the lines after the header lines.
    TextLineCursor ExamineeLines() const;

    // Hands each examinee line, in file order, to `eachLine` (called with a std::string_view).
    template <typename EachLine> void ForEachExamineeLine(EachLine&& eachLine) const {
        TextLineCursor lines = ExamineeLines();
        std::string_view line;
        while (lines.Next(line)) {
            eachLine(line);
        }
    }

private:
    ExamineeFileText() = default;
    static ExamineeFileText Unreadable(const Path& path);
    static ExamineeFileText Owning(std::string text, const Path& path);
    void Check(const Path& path);
    void Reject(std::string message, RejectionDisplay display);
    void RejectAsNotMirdaData(const Path& path, std::string detail);

    std::unique_ptr<std::string> owned_; // the text when read here; its bytes never move
    std::string_view text_;
    ExamineeFileHeader header_;
    std::optional<FileRejection> rejection_;
    FileStamp stamp_;
};
