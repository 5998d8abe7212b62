// The integer text rule: the three forms agree, and a value written in decimal reads back.
#include "FuzzInput.h"
#include "text/IntegerText.h"
#include "text/MirdaError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(InputText(data, size));
    const std::optional<int32_t> value = TryReadInteger(text);
    Require(ReadIntegerOr(text, 7) == value.value_or(7), "defaulting form differs");
    bool strictThrew = false;
    try {
        Require(ReadIntegerStrict(text) == value, "strict form differs");
    } catch (const MirdaError&) {
        strictThrew = true;
    }
    Require(strictThrew == !value.has_value(), "strict form fails differently");
    if (value) {
        Require(TryReadInteger(std::to_string(*value)) == value, "decimal does not read back");
    }
    return 0;
}
