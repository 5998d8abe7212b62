#include "Cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace {

// One iconv conversion descriptor per direction and thread; opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("iconv cannot convert between CP932 and UTF-8");
        }
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; on a byte it cannot convert it appends `replacement`, skips
    // `skip(in)` input bytes and goes on.
    template <typename Skip>
    std::string Convert(std::string_view input, std::string_view replacement, Skip skip) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string output;
        output.reserve(input.size() * 2 + 8);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* out = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<size_t>(out - buffer));
            if (result != static_cast<size_t>(-1) || errno == E2BIG) {
                continue;
            }
            output.append(replacement);
            const size_t step = std::min(inLeft, skip(in, inLeft));
            in += step;
            inLeft -= step;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

    // Converts the whole input, or gives nothing at the first byte it cannot convert.
    std::optional<std::string> ConvertExact(std::string_view input) {
        bool exact = true;
        std::string output = Convert(input, "", [&exact](const char*, size_t left) {
            exact = false;
            return left;
        });
        if (!exact) {
            return std::nullopt;
        }
        return output;
    }

private:
    iconv_t handle_;
};

size_t Utf8SequenceLength(const char* text, size_t available) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    size_t valid = 1;
    while (valid < length && valid < available &&
           (static_cast<unsigned char>(text[valid]) & 0xC0) == 0x80) {
        ++valid;
    }
    return valid;
}

// Bytes below 0x80 are the same characters in CP932 and in UTF-8 (iconv maps each to itself),
// so a text of those alone needs no conversion: most fields are digits.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

namespace Cp932 {

std::string ToUtf8(std::string_view cp932) {
    if (IsAscii(cp932)) {
        return std::string(cp932);
    }
    thread_local Converter converter("UTF-8", "CP932");
    return converter.Convert(cp932, "\xEF\xBF\xBD", [](const char*, size_t) { return size_t{1}; });
}

std::string FromUtf8(std::string_view utf8) {
    if (IsAscii(utf8)) {
        return std::string(utf8);
    }
    thread_local Converter converter("CP932", "UTF-8");
    return converter.Convert(utf8, "?", Utf8SequenceLength);
}

std::optional<std::string> FromUtf8Exact(std::string_view utf8) {
    thread_local Converter converter("CP932", "UTF-8");
    return converter.ConvertExact(utf8);
}

bool IsValid(std::string_view cp932) {
    thread_local Converter converter("UTF-8", "CP932");
    return converter.ConvertExact(cp932).has_value();
}

} // namespace Cp932
