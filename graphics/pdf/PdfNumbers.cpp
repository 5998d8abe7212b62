/*
 * Formats integers and reals as decimal text in a buffer, without a terminating zero. Reals are
 * turned into whole thousandths and use PutInteger for the part before the point; the Append
 * functions do the same for strings by way of a small stack buffer.
 */
#include "graphics/pdf/PdfNumbers.h"

#include <algorithm>
#include <cmath>

char* PutInteger(char* at, int64_t value) {
    uint64_t magnitude = static_cast<uint64_t>(value);
    if (value < 0) {
        *at++ = '-';
        // Negated as unsigned, because the smallest int64_t has no positive counterpart in its own
        // type.
        magnitude = 0 - magnitude;
    }
    char digits[20];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) {
        *at++ = digits[--count];
    }
    return at;
}

char* PutReal(char* at, double value) {
    // Whole thousandths, in integers: far faster than formatting the double itself.
    constexpr double Largest = 9e15;
    const double rounded = std::nearbyint(value * 1000.0);
    // NaN becomes 0 and infinities become the bounds before the cast, which is undefined for them.
    int64_t thousandths =
        static_cast<int64_t>(std::clamp(std::isnan(rounded) ? 0.0 : rounded, -Largest, Largest));
    // The sign is written separately, as the whole part of -0.5 is 0 and would lose it.
    if (thousandths < 0) {
        *at++ = '-';
        thousandths = -thousandths;
    }
    at = PutInteger(at, thousandths / 1000);
    const int fraction = static_cast<int>(thousandths % 1000);
    // 1.05 leaves a fraction of 50 and gives ".05": the last zero is dropped, the first kept.
    if (fraction != 0) {
        *at++ = '.';
        *at++ = static_cast<char>('0' + fraction / 100);
        if (fraction % 100 != 0) {
            *at++ = static_cast<char>('0' + fraction / 10 % 10);
            if (fraction % 10 != 0) {
                *at++ = static_cast<char>('0' + fraction % 10);
            }
        }
    }
    return at;
}

void AppendInteger(std::string& out, int64_t value) {
    char digits[NumberRoom];
    out.append(digits, PutInteger(digits, value));
}

void AppendReal(std::string& out, double value) {
    char digits[NumberRoom];
    out.append(digits, PutReal(digits, value));
}

double RoundedReal(double value) {
    return std::nearbyint(value * 1000.0) / 1000.0;
}
