/*
 * Turns an examinee file into values in memory and back. Both reading functions let
 * ExamineeFileText check the text and then copy the result out through ReadingOf; writing and
 * hashing both start from HeaderLines, followed by the examinee lines. Whatever changes the bytes
 * written must change ExamineeFileHash in the same way, or the hash no longer matches the file.
 */
#include "datafile/format/ExamineeFile.h"

#include "datafile/format/DataFileTexts.h"
#include "datafile/format/ExamineeFileText.h"
#include "datafile/io/AtomicFile.h"
#include "text/DateText.h"

namespace {

// Copies the lines into strings, so the reading outlives the text that `file` holds or views. The
// stamp is taken before the rejection is looked at: a file that was read but rejected still
// carries its stamp.
ExamineeFileReading ReadingOf(const ExamineeFileText& file) {
    ExamineeFileReading reading;
    reading.Stamp = file.Stamp();
    if (file.Rejection()) {
        reading.Rejection = file.Rejection();
        return reading;
    }
    ExamineeFileContent content;
    content.TestDate = file.Header().TestDate;
    content.TargetGroup = file.Header().TargetGroup;
    content.Scorer = file.Header().Scorer;
    file.ForEachExamineeLine(
        [&content](std::string_view line) { content.ExamineeLines.emplace_back(line); });
    reading.Content = std::move(content);
    return reading;
}

} // namespace

ExamineeFileReading ReadExamineeFile(const Path& path) {
    return ReadingOf(ExamineeFileText::ReadStamped(path));
}

ExamineeFileReading ParseExamineeFile(std::string_view text, const Path& path) {
    return ReadingOf(ExamineeFileText(text, path));
}

namespace {

// The four header lines and the fixed column titles.
std::vector<std::string> HeaderLines(const ExamineeFileHeader& header) {
    // Exactly five lines have to come out, since ExamineeFileText skips five before the first
    // examinee line.
    return {std::string(ExamineeFileVersionName) + "=1",
            DataFileTexts::TestDateName() + "=" + FormatFileDate(header.TestDate),
            DataFileTexts::TargetGroupName() + "=" + header.TargetGroup,
            DataFileTexts::ScorerName() + "=" + header.Scorer, DataFileTexts::ColumnTitleLine()};
}

// The order follows the members of ExamineeFileHeader; swapping the last two, both strings, would
// still compile.
ExamineeFileHeader HeaderOf(const ExamineeFileContent& content) {
    return {content.TestDate, content.TargetGroup, content.Scorer};
}

} // namespace

std::vector<std::string> ExamineeFileLines(const ExamineeFileContent& content) {
    std::vector<std::string> lines = HeaderLines(HeaderOf(content));
    lines.insert(lines.end(), content.ExamineeLines.begin(), content.ExamineeLines.end());
    return lines;
}

WrittenFile WriteExamineeFile(const Path& path, const ExamineeFileContent& content) {
    return WriteExamineeFile(path, HeaderOf(content), content.ExamineeLines);
}

WrittenFile WriteExamineeFile(const Path& path, const ExamineeFileHeader& header,
                              LineSpan examineeLines) {
    const Path target = path.Empty() ? Path(DefaultExamineeFileName) : path;
    const std::vector<std::string> headerLines = HeaderLines(header);
    // The lines are not copied.
    const FileStamp stamp = WriteStampedLines(target, {headerLines, examineeLines});
    return {target, stamp};
}

void WriteExamineeFile(const Path& path, const ExamineeFileHeader& header,
                       const PackedLines& examineeLines) {
    const Path target = path.Empty() ? Path(DefaultExamineeFileName) : path;
    const std::vector<std::string> headerLines = HeaderLines(header);
    WriteAtomicallyInPieces(target, [&](const ByteSink& write) {
        for (const std::string& line : headerLines) {
            write(line);
            write("\r\n");
        }
        // The blocks go out with nothing added, so the CR LF after each examinee line must already
        // be in them.
        for (const std::string& block : examineeLines.Blocks()) {
            write(block);
        }
    });
}

uint64_t ExamineeFileHash(const ExamineeFileHeader& header, LineSpan examineeLines) {
    const std::vector<std::string> headerLines = HeaderLines(header);
    ContentHasher hasher;
    // Header lines first, then examinee lines, each followed by CR LF, the last one too: the line
    // "ab" adds four bytes.
    for (const LineSpan& lines : {LineSpan(headerLines), examineeLines}) {
        lines.ForEach([&hasher](std::string_view line) {
            hasher.Add(line);
            hasher.Add("\r\n");
        });
    }
    return hasher.Digest();
}
