#include "datafile/import/SourceEncoding.h"

#include "text/Cp932.h"
#include "text/Utf8.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = Utf8SequenceLength(bytes.substr(at));
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::optional<DetectedText> DetectSourceEncoding(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    if (bytes.substr(0, Utf8Bom.size()) == Utf8Bom) {
        const std::string_view body = bytes.substr(Utf8Bom.size());
        if (!IsValidUtf8(body)) {
            return std::nullopt;
        }
        return DetectedText{SourceEncoding::Utf8WithBom, body};
    }
    if (IsValidUtf8(bytes)) {
        return DetectedText{SourceEncoding::Utf8, bytes};
    }
    if (Cp932::IsValid(bytes)) {
        return DetectedText{SourceEncoding::Cp932, bytes};
    }
    return std::nullopt;
}
