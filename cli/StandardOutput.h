#pragma once

#include <string_view>

// Standard output of mirda-cli, every write checked: a full disk, /dev/full or a pipe that was
// closed never passes for an output that was written whole. Each function throws MirdaError
// "標準出力に書き込めません: " followed by the system's reason ("デバイスに空き領域がありません")
// when a write fails, now or in a buffered write before.

// Writes the bytes.
void WriteStandardOutput(std::string_view bytes);

// Hands what is buffered to the system (before a message on standard error, say).
void FlushStandardOutput();

// Flushes and closes standard output, at the end of a run; nothing may be written after. Throws
// nothing when an earlier call threw already: the failure is told once.
void FinishStandardOutput();
