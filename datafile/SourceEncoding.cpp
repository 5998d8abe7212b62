#include "SourceEncoding.h"

#include "Cp932.h"

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at `at`, or 0.
size_t Utf8SequenceAt(std::string_view bytes, size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte, which exclude overlong forms,
    unsigned char high = 0xBF; // surrogates and values above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < low || second > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[at + i]))) {
            return 0;
        }
    }
    return length;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = Utf8SequenceAt(bytes, at);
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
