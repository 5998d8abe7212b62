#pragma once

#include <cmath>
#include <cstdint>

// Grid arithmetic shared by the drawing routines. A unit is a length divided from the target
// rectangle and held as a 32-bit float; every coordinate is an origin plus R(k * unit), the
// product formed in double precision.
using GraphUnit = float;

// The rectangle extent `extent` (a difference of two edges, taken in double) divided by `parts`.
inline GraphUnit DivideUnit(double extent, double parts) {
    return static_cast<GraphUnit>(extent / parts);
}

// Nearest 32-bit integer, ties to even (the default rounding mode); saturates outside the range.
inline int32_t R(double value) {
    if (!(value > -2147483648.0)) {
        return value != value ? 0 : INT32_MIN;
    }
    if (value > 2147483647.0) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(std::nearbyint(value));
}

// Height of a rectangle as a double, free of 32-bit overflow.
inline double Extent(int32_t from, int32_t to) {
    return static_cast<double>(to) - static_cast<double>(from);
}
