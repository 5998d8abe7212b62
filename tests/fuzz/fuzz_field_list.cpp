// The field split and its encoding: any list of texts survives encoding and splitting, any
// line split and encoded again splits the same, and the CP932 conversions take any bytes.
#include "Cp932.h"
#include "FieldList.h"
#include "FieldListEncoding.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = InputText(data, size);

    const std::vector<std::string> texts = TextsSeparatedByNul(text);
    Require(DecodeFieldList(EncodeFieldList(texts)) == texts, "list does not survive encoding");

    const std::vector<std::string> fields = DecodeFieldList(text);
    Require(DecodeFieldList(EncodeFieldList(fields)) == fields, "committed line reads otherwise");

    const std::string utf8 = Cp932::ToUtf8(text);
    const std::string cp932 = Cp932::FromUtf8(utf8);
    Require(Cp932::ToUtf8(cp932) == Cp932::ToUtf8(Cp932::FromUtf8(Cp932::ToUtf8(cp932))),
            "CP932 conversion is not stable");
    (void)Cp932::FromUtf8(text);
    return 0;
}
