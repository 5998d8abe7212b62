// The table loader's text: any bytes load or fail with the loader's error, nothing else.
#include "FuzzInput.h"
#include "scoring/TableLoader.h"
#include "text/MirdaError.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto table = std::make_unique<ConversionTable>();
    try {
        ApplyConversionTableText(*table, InputText(data, size));
    } catch (const MirdaError&) {
    }
    return 0;
}
