#include "text/Cp932.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <memory>
#include <stdexcept>
#include <tuple>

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

    // One iconv call over `input` from the initial state: how many bytes it took and what it
    // wrote for them.
    size_t ConvertOnce(std::string_view input, std::string& output) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char buffer[64];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        iconv(handle_, &in, &inLeft, &out, &outLeft);
        output.assign(buffer, static_cast<size_t>(out - buffer));
        return input.size() - inLeft;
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

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

Converter& ToUtf8Converter() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

// CP932 to UTF-8 by table look-up, one look-up a character. Each entry is what iconv makes of
// one byte, or of a byte that is no character alone and the byte after it, asked of iconv the
// first time it is needed. CP932 keeps no state from one character to the next and none is
// longer than two bytes, so the table gives the very text that the conversion call by call
// (ToUtf8ByIconv) gives, bad bytes included.
class Utf8Table {
public:
    Utf8Table() {
        for (size_t byte = 0; byte < singles_.size(); ++byte) {
            const char text = static_cast<char>(byte);
            singles_[byte] = Ask(std::string_view(&text, 1));
        }
    }

    // Each piece's bytes are copied whole and the text then cut to the bytes it holds, so the
    // room is a whole piece more than the most that one input byte can give.
    void Append(std::string& out, std::string_view cp932) {
        const size_t start = out.size();
        out.resize(start + (cp932.size() + 1) * std::tuple_size_v<decltype(Piece::Bytes)>);
        char* const first = out.data() + start;
        char* end = first;
        size_t at = 0;
        while (at < cp932.size()) {
            const Piece& piece = At(cp932, at);
            std::copy(piece.Bytes.begin(), piece.Bytes.end(), end);
            end += piece.Size;
            at += piece.Taken;
        }
        out.resize(start + static_cast<size_t>(end - first));
    }

private:
    struct Piece {
        uint8_t Taken = 0; // the bytes of input it stands for; 0 for a byte that is not whole
        uint8_t Size = 0;
        std::array<char, 6> Bytes{};
    };
    using Row = std::array<Piece, 256>;

    // The piece at `at`: the byte's own, or the one of the pair it opens; a byte that opens
    // no character is one bad byte.
    const Piece& At(std::string_view text, size_t at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const Piece& single = singles_[byte];
        if (single.Taken != 0) {
            return single;
        }
        if (at + 1 == text.size()) {
            return BadByte;
        }
        std::unique_ptr<Row>& row = pairs_[byte];
        if (!row) {
            row = PairsOpenedBy(byte);
        }
        return (*row)[static_cast<unsigned char>(text[at + 1])];
    }

    static std::unique_ptr<Row> PairsOpenedBy(unsigned char lead) {
        auto row = std::make_unique<Row>();
        for (size_t trail = 0; trail < row->size(); ++trail) {
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail)};
            const Piece piece = Ask(std::string_view(pair, 2));
            (*row)[trail] = piece.Taken != 0 ? piece : BadByte;
        }
        return row;
    }

    static Piece Ask(std::string_view bytes) {
        std::string output;
        Piece piece;
        piece.Taken = static_cast<uint8_t>(ToUtf8Converter().ConvertOnce(bytes, output));
        if (output.size() > piece.Bytes.size()) {
            throw std::runtime_error("iconv wrote more for one CP932 character than it can");
        }
        piece.Size = static_cast<uint8_t>(output.size());
        std::copy(output.begin(), output.end(), piece.Bytes.begin());
        return piece;
    }

    static constexpr Piece BadByte{1, 3, {'\xEF', '\xBF', '\xBD'}};

    std::array<Piece, 256> singles_;
    std::array<std::unique_ptr<Row>, 256> pairs_;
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
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace Cp932 {

std::string ToUtf8(std::string_view cp932) {
    if (IsAscii(cp932)) {
        return std::string(cp932);
    }
    std::string utf8;
    AppendUtf8(utf8, cp932);
    return utf8;
}

std::string_view ToUtf8(std::string_view cp932, std::string& buffer) {
    if (IsAscii(cp932)) {
        return cp932;
    }
    buffer.clear();
    AppendUtf8(buffer, cp932);
    return buffer;
}

void AppendUtf8(std::string& out, std::string_view cp932) {
    thread_local Utf8Table table;
    table.Append(out, cp932);
}

std::string ToUtf8ByIconv(std::string_view cp932) {
    return ToUtf8Converter().Convert(cp932, ReplacementCharacter,
                                     [](const char*, size_t) { return size_t{1}; });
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
    return ToUtf8Converter().ConvertExact(cp932).has_value();
}

} // namespace Cp932
