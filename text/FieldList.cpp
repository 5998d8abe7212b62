#include "text/FieldList.h"

#include "text/ByteSearch.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

bool IsBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

// A NUL byte ends the text as its end does; the line is not searched for one beforehand.
bool AtEnd(const char* at, const char* end) {
    return at == end || *at == '\0';
}

// The bytes that end a plain field: a comma, the blanks and NUL.
constexpr std::array<bool, 256> EndsPlainField = [] {
    std::array<bool, 256> ends{};
    for (size_t code = 0; code <= 32; ++code) {
        ends[code] = true;
    }
    ends[','] = true;
    return ends;
}();

// The fields are scanned byte by byte, yet double-byte characters stay whole: the second byte of
// a character is never a comma, a quote or a blank (Cp932::IsTrailByte), so a scan stops only
// where a character-wise scan stops too.

const char* SkipBlanks(const char* at, const char* end) {
    while (at != end && IsBlank(*at)) {
        ++at;
    }
    return at;
}

const char* PlainFieldEnd(const char* at, const char* end) {
    return ByteSearch::FindFirst<true>(
        at, end,
        [](uint64_t word) {
            return ByteSearch::MarkBelow(word, ' ' + 1) | ByteSearch::MarkEqual(word, ',');
        },
        [](char c) { return EndsPlainField[static_cast<unsigned char>(c)]; });
}

// The first double quote or NUL byte at or after `at`, or `end`.
const char* NextQuote(const char* at, const char* end) {
    return ByteSearch::FindFirst<true>(
        at, end,
        [](uint64_t word) {
            return ByteSearch::MarkEqual(word, '"') | ByteSearch::MarkBelow(word, 1);
        },
        [](char c) { return c == '"' || c == '\0'; });
}

// The quoted field whose opening quote `at` points to, moving `at` past its closing quote (or to
// the end of the text when it is never closed): a view into the line, or into `scratch` once a
// doubled quote had to be undone.
// Always inlined, although both splitters use it: as a call of its own it cost the plain fields'
// loop 9 % more instructions in reading a whole data file (callgrind, 100,000 examinees).
[[gnu::always_inline]] inline std::string_view QuotedField(const char*& at, const char* end,
                                                           std::string& scratch) {
    const char* const start = ++at;
    std::optional<size_t> copiedFrom; // where the field starts in the scratch text
    for (;;) {
        const char* const quote = NextQuote(at, end);
        if (copiedFrom) {
            scratch.append(at, quote);
        }
        at = quote;
        if (AtEnd(at, end)) {
            break; // never closed: the field runs to the end of the text
        }
        if (at + 1 == end || at[1] != '"') {
            ++at; // closing quote
            if (!copiedFrom) {
                return std::string_view(start, static_cast<size_t>(quote - start));
            }
            break;
        }
        if (!copiedFrom) {
            copiedFrom = scratch.size();
            scratch.append(start, at);
        }
        scratch.push_back('"');
        at += 2;
    }
    if (copiedFrom) {
        return std::string_view(scratch).substr(*copiedFrom);
    }
    return std::string_view(start, static_cast<size_t>(at - start));
}

// Hands the fields of `line` in order to `add` (with `Stops`, no more than `limit` of them);
// quoted fields whose doubled quotes were undone lie in `scratch`. Returns how many fields were
// handed on. Without `Stops` the loop carries no count check: reading a whole data file spends
// most of its instructions here.
template <bool Stops, typename Add>
[[gnu::always_inline]] inline size_t SplitFields(std::string_view line, std::string& scratch,
                                                 size_t limit, Add&& add) {
    scratch.clear();
    scratch.reserve(line.size()); // views into it stay valid: it never grows past this
    const char* at = line.data();
    const char* const end = at + line.size();
    size_t count = 0;
    at = SkipBlanks(at, end);
    while (!AtEnd(at, end) && (!Stops || count < limit)) {
        if (*at == '"') {
            add(count++, QuotedField(at, end, scratch));
        } else {
            const char* const start = at;
            at = PlainFieldEnd(at, end);
            add(count++, std::string_view(start, static_cast<size_t>(at - start)));
        }
        if (at != end && *at == ',' && at + 1 != end && !IsBlank(at[1]) && at[1] != '\0') {
            ++at; // the usual case, a comma right after the field and a field right after it
            continue;
        }
        at = SkipBlanks(at, end);
        if (!AtEnd(at, end) && *at == ',') {
            if (AtEnd(++at, end) && (!Stops || count < limit)) {
                add(count++, std::string_view()); // a trailing comma adds one empty field
            }
            at = SkipBlanks(at, end);
        }
    }
    return count;
}

} // namespace

size_t DecodeFieldViews(std::string_view line, std::string& scratch, std::string_view* fields,
                        size_t maxFields) {
    return SplitFields<false>(line, scratch, 0, [&](size_t index, std::string_view field) {
        if (index < maxFields) {
            fields[index] = field;
        }
    });
}

std::string_view DecodeFieldAt(std::string_view line, size_t index, std::string& scratch) {
    std::string_view wanted;
    SplitFields<true>(line, scratch, index + 1, [&](size_t at, std::string_view field) {
        if (at == index) {
            wanted = field;
        }
    });
    return wanted;
}

std::vector<std::string> DecodeFieldList(std::string_view line) {
    std::string scratch;
    std::vector<std::string_view> views(line.size() + 1); // a field ends at a byte of its own
    views.resize(
        std::min(views.size(), DecodeFieldViews(line, scratch, views.data(), views.size())));
    return std::vector<std::string>(views.begin(), views.end());
}
