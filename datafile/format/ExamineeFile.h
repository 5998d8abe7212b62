#pragma once

#include "datafile/format/ExamineeFileContent.h"
#include "datafile/format/PackedLines.h"
#include "datafile/io/FileStamp.h"
#include "text/LineSpan.h"
#include "text/Path.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads the examinee file at `path`, with the stamp of what was read: a file that cannot be read is
// rejected with "ファイル %s は開けません", its text as ParseExamineeFile says.
ExamineeFileReading ReadExamineeFile(const Path& path);

// Takes apart the whole text of an examinee file. `path` only names the
// file in a message. Rejects, with the message to show: a "DataVar" header that is not a
// positive integer (path + "はミルダ君くん！のデータではありません", in the "不正なファイル"
// box), a "実施日" that is not a date ("'%s' は日付ではありません"), fewer than five lines
// ("リストのインデックスが範囲を超えています (4)"). A damaged file, which would lose data once
// written back, is rejected as not being examinee data too, with the line named in the
// rejection's Detail: a NUL byte anywhere, an examinee line or 備考 whose quote is never closed.
// Never throws for the text's content.
ExamineeFileReading ParseExamineeFile(std::string_view text, const Path& path = Path());

// The lines of a file: the four header lines, the fixed column titles, the examinee lines.
std::vector<std::string> ExamineeFileLines(const ExamineeFileContent& content);

// Writes `content` to `path` atomically (an empty path becomes "Mirdatmp.csv") with CR LF after
// every line, and returns the file written. Throws MirdaError "ファイル %s を作成できません" or
// "ストリームへの書き込みエラー"; the previous file is then unchanged.
// A file as written: its name (the path given, or "Mirdatmp.csv") and its stamp.
struct WrittenFile {
    Path FileName;
    FileStamp Stamp;
};

WrittenFile WriteExamineeFile(const Path& path, const ExamineeFileContent& content);

// The same for the header values and the examinee lines held apart: the lines are written from
// where they lie, not copied.
WrittenFile WriteExamineeFile(const Path& path, const ExamineeFileHeader& header,
                              LineSpan examineeLines);

// The same for lines held packed, written a block at a time as they lie.
void WriteExamineeFile(const Path& path, const ExamineeFileHeader& header,
                       const PackedLines& examineeLines);

// The ContentHash of the bytes WriteExamineeFile writes for the header values and the lines,
// without writing them.
uint64_t ExamineeFileHash(const ExamineeFileHeader& header, LineSpan examineeLines);
