#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Replaces the file at `path` (a file-system path) by `bytes` without ever leaving it half
// written: the bytes go to a new file beside it, are flushed to disk, and that file is then
// renamed over the target. An existing target keeps its permissions; a symbolic link is
// followed. Throws MirdaError "ファイル %s を作成できません" when the file cannot be created
// there (also when the target is a folder or a device), or "ストリームへの書き込みエラー" when
// writing fails part way; in both cases the previous file is unchanged and nothing is left behind.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// Writes `lines` to `path` as WriteFileAtomically does, each line followed by CR LF, through a
// buffer: the lines are not gathered into one text first.
void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines);

// The same for the lines of each of `parts` in turn.
void WriteLinesAtomically(const std::string& path,
                          std::initializer_list<const std::vector<std::string>*> parts);

// Takes the bytes of a file in pieces.
using ByteSink = std::function<void(std::string_view bytes)>;

// Writes to `path`, as WriteFileAtomically does, the bytes that `produce` hands in pieces to the
// sink it is given, through a buffer: they are never gathered into one text. An exception from
// `produce` leaves the previous file unchanged too.
void WriteAtomicallyInPieces(const std::string& path,
                             const std::function<void(const ByteSink& write)>& produce);
