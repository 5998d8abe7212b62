/*
 * Builds the fuller failure report on demand from the stored path and cause.
 */
#include "datafile/io/FileWriteError.h"

#include "datafile/io/IoTexts.h"
#include "text/CoreTexts.h"

std::string FileWriteError::DetailedMessage() const {
    return CoreTexts::FormatS(IoTexts::CannotCreateFile(), PathForMessage(path_)) + ": " + cause_;
}
