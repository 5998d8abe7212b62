#include "datafile/io/FileWriteError.h"

#include "datafile/io/IoTexts.h"
#include "text/CoreTexts.h"
#include "text/Cp932.h"

std::string FileWriteError::DetailedMessage() const {
    return CoreTexts::FormatS(IoTexts::CannotCreateFile(), Cp932::FromUtf8(path_)) + ": " + cause_;
}
