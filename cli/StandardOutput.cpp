#include "cli/StandardOutput.h"

#include "datafile/io/IoTexts.h"
#include "text/CoreTexts.h"
#include "text/MirdaError.h"

#include <cerrno>
#include <cstdio>

namespace {

// Set once a failure was thrown: the rest of the run is told nothing more about it.
bool failureThrown = false;

// The system's reason is in errno right after the failed call; a failure that stdio found
// earlier and kept in the stream's error flag may have left none.
[[noreturn]] void ThrowCannotWrite(int error) {
    failureThrown = true;
    throw MirdaError(CoreTexts::Sjis("標準出力に書き込めません: ") +
                     IoTexts::SystemErrorText(error != 0 ? error : EIO));
}

void CheckStream() {
    if (std::ferror(stdout) != 0) {
        ThrowCannotWrite(errno);
    }
}

} // namespace

void WriteStandardOutput(std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
        ThrowCannotWrite(errno);
    }
    CheckStream();
}

void FlushStandardOutput() {
    errno = 0;
    if (std::fflush(stdout) != 0) {
        ThrowCannotWrite(errno);
    }
    CheckStream();
}

void FinishStandardOutput() {
    if (failureThrown) {
        std::fclose(stdout); // what is still buffered cannot go out either
        return;
    }
    FlushStandardOutput();
    errno = 0;
    // A standard output that was closed before the run is no failure when nothing went to it
    // (the flush above would have failed otherwise).
    if (std::fclose(stdout) != 0 && errno != EBADF) {
        ThrowCannotWrite(errno);
    }
}
