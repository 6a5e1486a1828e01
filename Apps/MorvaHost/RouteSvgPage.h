#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace MorvaHost
{
// Longitude and latitude (1e-5 degree) to the page's pixels: longitudes shrunk by the cosine of the box's middle
// latitude, north up, the longer side 1000 pixels.
struct PageTransform
{
    static constexpr double kLongerSide = 1000.0;      // pixels
    static constexpr double kMetresPerUnit = 1.11226;  // 1e-5 degree of latitude

    explicit PageTransform(const Library::LONGRECT& box)
        : left(box.lLeft), top(box.lTop),
          shrink(std::cos((box.lTop + box.lBottom) / 2.0 / 1e5 * std::numbers::pi / 180.0)),
          scale(kLongerSide /
                std::max(1.0, std::max((box.lRight - box.lLeft) * shrink, double(box.lTop - box.lBottom)))),
          width((box.lRight - box.lLeft) * shrink * scale), height((box.lTop - box.lBottom) * scale)
    {
    }

    double X(const Library::LONGPOSITION& p) const { return (p.lX - left) * shrink * scale; }
    double Y(const Library::LONGPOSITION& p) const { return (top - p.lY) * scale; }
    double MetresPerPixel() const { return kMetresPerUnit / scale; }

    double left;
    double top;
    double shrink;
    double scale;   // pixels per 1e-5 degree of latitude
    double width;   // pixels
    double height;  // pixels
};
}  // namespace MorvaHost
