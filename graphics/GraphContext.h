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
