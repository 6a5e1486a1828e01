#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MorvaFuzz
{
// The input of the road ribbon target, a polyline about one level-0 render tile of Monaco (kRibbonTile):
//   byte 0       bits 0-1: the caps (the ribbon's details word); bit 2: split quads; bit 3: floating V; bit 4: the
//                globe generator; bit 5: the first point is the previous position of a joined start, bit 6: the last
//                point the next position of a joined end; bit 7: densify each part at the grid
//   byte 1       the scale (the cosine of a latitude): 0.1 + byte / 255 x 0.9
//   byte 2       the width: 0.5 + byte / 10 (1e-5 degree)
//   then         steps from the tile's middle to each point and from each point to the next, int16 longitude and
//                latitude pairs, little-endian; a trailing part of a step is ignored
struct RibbonInput
{
    unsigned int caps = 0;
    bool split = false;
    bool floatingV = false;
    bool globe = false;
    bool densify = false;
    float scale = 1.0f;
    float width = 3.0f;
    Library::LONGPOSITION previous;
    Library::LONGPOSITION next;
    std::vector<Library::LONGPOSITION> points;
};

inline constexpr Library::LONGRECT kRibbonTile{740000, 4375000, 742500, 4372500};

RibbonInput ReadRibbon(const uint8_t* data, size_t size);
std::vector<unsigned char> RibbonBytes(uint8_t options, uint8_t scale, uint8_t width,
                                       const std::vector<Library::LONGPOSITION>& steps);
}  // namespace MorvaFuzz
