#pragma once

#include <cstdint>
#include <cstring>

// Searches text for the first byte of a small set eight bytes at a time, for the scanners that
// cut files into lines and lines into fields. Each search gives exactly what a byte-by-byte loop
// gives; the word-wise step only skips bytes that cannot match.
namespace ByteSearch {

constexpr uint64_t EveryByte = 0x0101010101010101u;
constexpr uint64_t HighBits = 0x8080808080808080u;

// The high bit of each byte of `word` below `limit` (at most 128) set. Bytes above the first such
// byte may be marked wrongly, so only the lowest mark counts.
constexpr uint64_t MarkBelow(uint64_t word, uint8_t limit) {
    return (word - EveryByte * limit) & ~word & HighBits;
}

// The same for bytes equal to `byte`.
constexpr uint64_t MarkEqual(uint64_t word, uint8_t byte) {
    return MarkBelow(word ^ (EveryByte * byte), 1);
}

// The first byte in [at, end) for which `isMatch` holds, or `end`. `markWord` must mark (as
// MarkBelow does) the lowest matching byte of a word read in memory order, and may mark no
// byte below it. When `ExactMarks` is false it may also mark bytes that `isMatch` rejects, which
// are then stepped over; when true, a marked byte is taken without asking `isMatch`.
template <bool ExactMarks, typename MarkWord, typename IsMatch>
const char* FindFirst(const char* at, const char* end, MarkWord markWord, IsMatch isMatch) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    while (end - at >= 8) {
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        const uint64_t marks = markWord(word);
        if (marks == 0) {
            at += 8;
            continue;
        }
        at += __builtin_ctzll(marks) / 8; // the lowest mark is the first byte in memory
        if (ExactMarks || isMatch(*at)) {
            return at;
        }
        ++at;
    }
#endif
    while (at != end && !isMatch(*at)) {
        ++at;
    }
    return at;
}

} // namespace ByteSearch
