#include "FileWriteError.h"

#include "CoreTexts.h"
#include "Cp932.h"
#include "DataFileTexts.h"

std::string FileWriteError::DetailedMessage() const {
    return CoreTexts::FormatS(DataFileTexts::CannotCreateFile(), Cp932::FromUtf8(path_)) + ": " +
           cause_;
}
