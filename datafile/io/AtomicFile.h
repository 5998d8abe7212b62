#pragma once

#include "datafile/io/FileStamp.h"
#include "text/LineSpan.h"
#include "text/Path.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Replaces the file at `path` by `bytes` without ever leaving it half
// written: the bytes go to an owner-only temporary file beside it, are flushed to disk, take the
// old file's owner and group (as far as the saving user may set them), its access control list,
// its extended attributes and its mode (TakeOverAccess; a new file takes what the folder gives
// new files), and the file is then renamed over the target. A symbolic link is followed, also a
// dangling one (which creates the file it names). A file with several hard links is replaced under
// this name only: the other names keep the previous content. Stale temporary files of dead
// processes in the folder are removed. Throws FileWriteError "ファイル %s を作成できません" when
// the file cannot be created there (a folder, a device, a link loop, a file the user may not write
// or marked read-only, a folder the user may not write, an ACL or a user's extended attribute that
// cannot be kept), or "ストリームへの書き込みエラー" when writing fails part way; in both cases the
// previous file is unchanged and nothing is left behind.
void WriteFileAtomically(const Path& path, const std::string& bytes);

// Why WriteFileAtomically would refuse `path` before writing a byte, as the cause its
// FileWriteError gives (CP932), or nothing when it may try: a target that is not a regular file,
// one the user may not write or that is marked read-only, a link loop, or a folder where the
// user may not make a file. Reads nothing but the file's and the folder's rights.
std::optional<std::string> SaveRefusal(const Path& path);

// The bytes the buffered writers below gather before they hand them on: few system calls, yet
// small enough to stay in the cache. A piece at least this large goes out as it is, after what
// the buffer holds.
constexpr size_t AtomicWriteBufferBytes = size_t{1} << 18;

// Writes `lines` to `path` as WriteFileAtomically does, each line followed by CR LF, through a
// buffer: the lines are not gathered into one text first.
void WriteLinesAtomically(const Path& path, const std::vector<std::string>& lines);

// The same for the lines of each of `parts` in turn, returning the stamp of the file as written
// (its hash taken of the bytes on their way out).
FileStamp WriteStampedLines(const Path& path, std::initializer_list<LineSpan> parts);

// Takes the bytes of a file in pieces.
using ByteSink = std::function<void(std::string_view bytes)>;

// Writes to `path`, as WriteFileAtomically does, the bytes that `produce` hands in pieces to the
// sink it is given, through a buffer: they are never gathered into one text. An exception from
// `produce` leaves the previous file unchanged too.
void WriteAtomicallyInPieces(const Path& path,
                             const std::function<void(const ByteSink& write)>& produce);
