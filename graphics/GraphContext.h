#pragma once

#include <array>
#include <cstdint>

// What every drawing routine receives by value: the target rectangle in device pixels, the nine
// aptitude scores followed by the nine adjusted scores, and two figures of the target that no
// routine reads (pixels per millimetre, and the page scale).
struct GraphContext {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    std::array<int32_t, 18> Scores{};
    float PixelsPerMm = 0.0f;
    float Scale = 0.0f;
};

// The context of the rectangle left..right by top..bottom (device pixels). Pure.
inline GraphContext MakeGraphContext(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                     float pixelsPerMm, float scale,
                                     const std::array<int32_t, 18>& scores = {}) {
    return GraphContext{left, top, right, bottom, scores, pixelsPerMm, scale};
}

constexpr double MmPerInch = 25.4;

// Device pixels per millimetre on a device of `dotsPerInch`, as a context holds them. Pure.
inline float PixelsPerMm(double dotsPerInch) {
    return static_cast<float>(dotsPerInch / MmPerInch);
}
