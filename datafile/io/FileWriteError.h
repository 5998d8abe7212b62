#pragma once

#include "text/MirdaError.h"
#include "text/Path.h"

#include <string>

// A file that could not be written. what() is the window's message ("ファイル %s を作成できません"
// or "ストリームへの書き込みエラー"); the path and the cause are kept for fuller reports.
class FileWriteError : public MirdaError {
public:
    FileWriteError(const std::string& cp932Message, Path path, std::string cp932Cause)
        : MirdaError(cp932Message), path_(std::move(path)), cause_(std::move(cp932Cause)) {}

    const Path& FileName() const { return path_; }
    const std::string& Cause() const {
        return cause_;
    } // CP932, e.g. "デバイスに空き領域がありません"

    // "ファイル %s を作成できません: " followed by the cause, in CP932.
    std::string DetailedMessage() const;

private:
    Path path_;
    std::string cause_;
};
