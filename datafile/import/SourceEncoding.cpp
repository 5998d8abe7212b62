#include "datafile/import/SourceEncoding.h"

#include "text/Cp932.h"
#include "text/Utf8.h"

#include <algorithm>

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// A byte below 0x40 is a character of its own in UTF-8 and in CP932 alike (no trail byte of
// either is that low), so the text up to it can be checked without what follows.
constexpr unsigned char LowestTrailByte = 0x40;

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

size_t ByteOrderMarkLength(SourceEncoding encoding) {
    return encoding == SourceEncoding::Utf8WithBom ? Utf8Bom.size() : 0;
}

void SourceEncodingScan::CheckUpTo(size_t end) {
    const std::string_view checked = std::string_view(waiting_).substr(0, end);
    utf8_ = utf8_ && IsValidUtf8(checked);
    cp932_ = cp932_ && Cp932::IsValid(checked);
    waiting_.erase(0, end);
}

void SourceEncodingScan::Feed(std::string_view piece) {
    if (nul_ || piece.find('\0') != std::string_view::npos) {
        nul_ = true;
        return;
    }
    opening_.append(piece.substr(0, Utf8Bom.size() - std::min(opening_.size(), Utf8Bom.size())));
    if (!utf8_ && !cp932_) {
        return;
    }
    waiting_.append(piece);
    for (size_t at = waiting_.size(); at > waiting_.size() - piece.size(); --at) {
        if (static_cast<unsigned char>(waiting_[at - 1]) < LowestTrailByte) {
            CheckUpTo(at);
            return;
        }
    }
}

std::optional<SourceEncoding> SourceEncodingScan::Finish() {
    if (nul_) {
        return std::nullopt;
    }
    CheckUpTo(waiting_.size());
    if (opening_ == Utf8Bom) {
        // The mark itself is well-formed UTF-8: the body is valid exactly when the whole is.
        return utf8_ ? std::optional(SourceEncoding::Utf8WithBom) : std::nullopt;
    }
    if (utf8_) {
        return SourceEncoding::Utf8;
    }
    if (cp932_) {
        return SourceEncoding::Cp932;
    }
    return std::nullopt;
}

std::optional<DetectedText> DetectSourceEncoding(std::string_view bytes) {
    SourceEncodingScan scan;
    scan.Feed(bytes);
    const std::optional<SourceEncoding> encoding = scan.Finish();
    if (!encoding) {
        return std::nullopt;
    }
    return DetectedText{*encoding, bytes.substr(ByteOrderMarkLength(*encoding))};
}
