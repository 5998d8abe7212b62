#include "cli/JsonWriter.h"

#include "cli/StandardOutput.h"
#include "text/Cp932.h"
#include "text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

constexpr char HexDigits[] = "0123456789abcdef";

// The most bytes of an integer: a sign and 19 digits, and room for the eight-byte store of a
// small one.
constexpr size_t MostIntegerBytes = 20;

// How a byte of a string is written: as it is, escaped, or as part of a UTF-8 sequence.
enum class ByteKind : unsigned char { Plain, Escaped, NotAscii };

constexpr std::array<ByteKind, 256> ByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (size_t c = 0; c < kinds.size(); ++c) {
        if (c >= 0x80) {
            kinds[c] = ByteKind::NotAscii;
        } else if (c < 0x20 || c == '"' || c == '\\') {
            kinds[c] = ByteKind::Escaped;
        }
    }
    return kinds;
}();

// Writes the escape of ASCII byte `c` at `out`; returns the end.
char* WriteEscapedAscii(char* out, unsigned char c) {
    *out++ = '\\';
    switch (c) {
    case '"':
    case '\\':
        *out++ = static_cast<char>(c);
        return out;
    case '\n':
        *out++ = 'n';
        return out;
    case '\r':
        *out++ = 'r';
        return out;
    case '\t':
        *out++ = 't';
        return out;
    default:
        break;
    }
    std::memcpy(out, "u00", 3);
    out[3] = HexDigits[c >> 4];
    out[4] = HexDigits[c & 0x0F];
    return out + 5;
}

// Each number below 1000 as its digits, and as ", " and its digits, with the count of those
// bytes: the usual small numbers are written by one store of the whole entry, of which the
// count is kept (the rest is written over or lies past the end of the text). Measured against
// std::to_chars for every number: the figures of bench_core's BM_JsonFigures100k took 1.5 to
// 1.9 times as long, and `mirda-cli score` on 100,000 examinees 13 to 17 % more CPU time
// (6.7 % more instructions). The other numbers, few, go to std::to_chars.
struct SmallDecimal {
    std::array<char, 7> Bytes;
    uint8_t Length;
};
constexpr size_t SmallDecimalCount = 1000;

constexpr std::array<SmallDecimal, SmallDecimalCount> MakeSmallDecimals(std::string_view before) {
    std::array<SmallDecimal, SmallDecimalCount> decimals{};
    for (size_t value = 0; value < decimals.size(); ++value) {
        SmallDecimal& decimal = decimals[value];
        const size_t digits = value < 10 ? 1 : value < 100 ? 2 : 3;
        decimal.Length = static_cast<uint8_t>(before.size() + digits);
        for (size_t k = 0; k < before.size(); ++k) {
            decimal.Bytes[k] = before[k];
        }
        for (size_t k = decimal.Length, rest = value; k-- > before.size(); rest /= 10) {
            decimal.Bytes[k] = static_cast<char>('0' + rest % 10);
        }
    }
    return decimals;
}
constexpr std::array<SmallDecimal, SmallDecimalCount> SmallDecimals = MakeSmallDecimals("");
constexpr std::array<SmallDecimal, SmallDecimalCount> SeparatedSmallDecimals =
    MakeSmallDecimals(", ");

// Writes `value` at `out` (with room for 22 bytes), after ", " when `separated`; returns the end.
inline char* WriteIntegerAt(char* out, int64_t value, bool separated = false) {
    if (value < 0 || value >= static_cast<int64_t>(SmallDecimalCount)) {
        if (separated) {
            out = std::copy_n(", ", 2, out);
        }
        return std::to_chars(out, out + MostIntegerBytes, value).ptr;
    }
    const auto& decimals = separated ? SeparatedSmallDecimals : SmallDecimals;
    const SmallDecimal& decimal = decimals[static_cast<size_t>(value)];
    std::memcpy(out, &decimal, sizeof decimal);
    return out + decimal.Length;
}

} // namespace

std::string JsonQuoted(std::string_view utf8) {
    JsonWriter json;
    json.String(utf8);
    return json.Text();
}

void JsonWriter::Grow(size_t bytes) {
    buffer_.resize(std::max(buffer_.size() * 2, size_ + bytes + 256));
}

void JsonWriter::Quoted(std::string_view utf8) {
    char* const start = Room(QuotedRoom(utf8));
    size_ += static_cast<size_t>(WriteQuoted(start, utf8) - start);
}

char* JsonWriter::WriteQuoted(char* out, std::string_view utf8) {
    *out++ = '"';
    Cursor cursor{out, utf8.data()};
    const char* const end = cursor.In + utf8.size();
    while (cursor.In != end) {
        const auto c = static_cast<unsigned char>(*cursor.In);
        if (ByteKinds[c] == ByteKind::Plain) {
            *cursor.Out++ = static_cast<char>(c);
            ++cursor.In;
        } else {
            cursor = WriteUnplain(cursor, end);
        }
    }
    *cursor.Out++ = '"';
    return cursor.Out;
}

char* JsonWriter::WriteAsciiQuoted(char* out, std::string_view text) {
    *out++ = '"';
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        const ByteKind kind = ByteKinds[c];
        if (kind == ByteKind::Plain) {
            *out++ = byte;
        } else if (kind == ByteKind::Escaped) {
            out = WriteEscapedAscii(out, c);
        } else {
            return nullptr;
        }
    }
    *out++ = '"';
    return out;
}

// Out of the loop of WriteQuoted, which the plain bytes alone keep busy.
JsonWriter::Cursor JsonWriter::WriteUnplain(Cursor cursor, const char* end) {
    const auto c = static_cast<unsigned char>(*cursor.In);
    if (ByteKinds[c] == ByteKind::Escaped) {
        return {WriteEscapedAscii(cursor.Out, c), cursor.In + 1};
    }
    const auto rest = std::string_view(cursor.In, static_cast<size_t>(end - cursor.In));
    const size_t length = Utf8SequenceLength(rest);
    if (length == 0) {
        return {std::copy(ReplacementCharacter.begin(), ReplacementCharacter.end(), cursor.Out),
                cursor.In + 1};
    }
    return {std::copy_n(cursor.In, length, cursor.Out), cursor.In + length};
}

void JsonWriter::Separate() {
    Scope& scope = scopes_.back();
    if (scope.Lined) {
        Append(scope.HasItems ? ",\n    " : "\n    ");
    } else if (scope.HasItems) {
        Append(", ");
    }
    scope.HasItems = true;
}

void JsonWriter::Open(char bracket, bool lined) {
    BeforeValue();
    Append(std::string_view(&bracket, 1));
    scopes_.push_back({lined, false});
}

void JsonWriter::Close(char bracket) {
    if (!scopes_.empty()) {
        if (scopes_.back().Lined && scopes_.back().HasItems) {
            Append("\n");
        }
        scopes_.pop_back();
    }
    Append(std::string_view(&bracket, 1));
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{', false);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[', false);
    return *this;
}

JsonWriter& JsonWriter::BeginLinedArray() {
    Open('[', true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view utf8) {
    BeforeValue();
    char* const start = Room(QuotedRoom(utf8) + 2);
    char* const end = std::copy_n(": ", 2, WriteQuoted(start, utf8));
    size_ += static_cast<size_t>(end - start);
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    Quoted(utf8);
    return *this;
}

template <typename Int> JsonWriter& JsonWriter::AnyIntegerArray(const Int* numbers, size_t count) {
    BeforeValue();
    char* const start = Room(2 + count * (2 + MostIntegerBytes));
    char* out = start;
    *out++ = '[';
    for (size_t k = 0; k < count; ++k) {
        out = WriteIntegerAt(out, numbers[k], k != 0);
    }
    *out++ = ']';
    size_ += static_cast<size_t>(out - start);
    return *this;
}

JsonWriter& JsonWriter::IntegerArray(const int32_t* numbers, size_t count) {
    return AnyIntegerArray(numbers, count);
}

JsonWriter& JsonWriter::IntegerArray(const int64_t* numbers, size_t count) {
    return AnyIntegerArray(numbers, count);
}

JsonWriter& JsonWriter::Cp932String(std::string_view cp932) {
    BeforeValue();
    Cp932Quoted(cp932);
    return *this;
}

void JsonWriter::Cp932Quoted(std::string_view cp932) {
    // ASCII is the same in CP932 and in UTF-8.
    char* const start = Room(QuotedRoom(cp932));
    if (char* const end = WriteAsciiQuoted(start, cp932)) {
        size_ += static_cast<size_t>(end - start);
    } else {
        Quoted(Cp932::ToUtf8(cp932, utf8_));
    }
}

JsonWriter& JsonWriter::Integer(int64_t value) {
    BeforeValue();
    char* const start = Room(MostIntegerBytes);
    size_ += static_cast<size_t>(WriteIntegerAt(start, value) - start);
    return *this;
}

JsonWriter& JsonWriter::Number(std::string_view json) {
    BeforeValue();
    Append(json);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    Append(value ? "true" : "false");
    return *this;
}

void JsonWriter::FlushToStandardOutput() {
    WriteStandardOutput(std::string_view(buffer_.data(), size_));
    size_ = 0;
}

void JsonWriter::FlushTo(std::FILE* out) {
    std::fwrite(buffer_.data(), 1, size_, out);
    size_ = 0;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    Append("null");
    return *this;
}
