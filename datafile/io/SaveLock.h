#pragma once

#include "datafile/io/FileStamp.h"
#include "text/Path.h"

// Keeps the saves of this program to one file apart, between processes and computers, for the
// moment between checking the file on disk and replacing it: while a SaveLock lives, no other
// SaveLock of the same file is taken. The lock is the system's advisory lock (flock) on the file
// itself, or on its folder while there is no file yet; since a save replaces the file by a new
// one, a lock taken on a file that was replaced meanwhile is given up and taken again on the new
// one. Where the file system keeps no such locks (some network shares), nothing is held and the
// stamp check of FileMatches alone guards the save.
class SaveLock {
public:
    // Takes the lock of the file at `path` (its chain of symbolic links followed), waiting up to
    // `waitMilliseconds` while another save holds it. Throws FileWriteError "ファイル %s を作成
    // できません" with the cause "ほかの保存が終わりません" when it is still held after that.
    explicit SaveLock(const Path& path, int waitMilliseconds = DefaultWaitMilliseconds);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // True when the file at the path is, with the same bytes, the file that `stamp` describes,
    // or when there is no file and `stamp` says there was none. Reads the file through a small
    // buffer, keeping nothing.
    bool FileMatches(const FileStamp& stamp) const;

    static constexpr int DefaultWaitMilliseconds = 10000;

private:
    bool TryLockCurrentFile(const Path& path, bool& held);

    int fd_ = -1;             // the file, or the folder while there is none; -1: nothing locked
    bool fileExists_ = false; // a file lies at the path (fd_ is it, or -1 when it cannot be opened)
};
