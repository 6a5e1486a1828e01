#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Lines of screen points stroked by cairo into a mask, with round joins and caps, without anti-aliasing: a pixel is
// in when its centre is covered.
namespace MorvaTest::RoadReference
{
using ScreenPoint = std::array<double, 2>;  // pixels, x right, y down

struct StrokedLine
{
    std::vector<ScreenPoint> points;
    double width = 1.0;  // pixels
};

struct StrokedMask
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells;  // width x height, top row first; 1 inside

    bool At(int x, int y) const
    {
        return cells[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] != 0;
    }
};

StrokedMask Stroke(const std::vector<StrokedLine>& lines, int width, int height);
}  // namespace MorvaTest::RoadReference
