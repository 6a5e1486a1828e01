#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// A plain scanline rasteriser: rings of screen points filled even-odd into a mask, a pixel in when its centre is.
namespace MorvaTest::AreaReference
{
using ScreenPoint = std::array<double, 2>;  // pixels, x right, y down

struct Mask
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells;  // 1 in, 0 out; rows top first
};

// The rings (each without its closing point) filled together even-odd.
Mask Fill(const std::vector<std::vector<ScreenPoint>>& rings, int width, int height);
}  // namespace MorvaTest::AreaReference
