#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The land-use areas of an OpenStreetMap extract read with libosmium alone, by class of colour, for the reference
// drawing the area layer is checked against: closed ways and multipolygons assembled by libosmium's own area
// assembler, by their own tags (none of the builder's tables), the multipolygons the extract was cut through (a
// member way left out, which libosmium does not assemble) closed along the box, a closed way whose outline crosses
// itself (of which libosmium makes no rings) as its outline, the rivers, canals and streams as lines of a typical
// width, and the sea of the extract's coastline.
namespace MorvaTest::AreaReference
{
using Point = std::array<double, 2>;  // 1e-5 degree, longitude first
using Ring = std::vector<Point>;      // without its closing point

// The classes of colour.
enum class EAreaClass
{
    BuiltUp,
    Green,
    Water,
    Sea,
};
inline constexpr std::array<const char*, 4> kClassNames{"built-up", "green", "water", "sea"};

struct WaterLine
{
    std::vector<Point> points;
    double metres = 0.0;  // across
};

// One area, or the water lines, or the sea.
struct ClassRings
{
    EAreaClass areaClass;
    std::vector<Ring> rings;        // painted even-odd: a ring inside another is a hole
    std::vector<WaterLine> lines;  // painted over the rings; water only
    bool cut = false;              // a multipolygon the extract was cut through: it ends at the box, as the sea does
};

// In the order a map paints them, the later over the earlier: the land areas, the larger first (what lies inside
// another shows over it), then the inland water the same way and the water lines, then the sea.
// box: the extract's, in 1e-5 degree (west, south, east, north). The sea is the coastline's ways joined end to end
// into lines, each closed clockwise along the box (the sea on its right), with the closed coastline ways as islands;
// lines that run past the box are drawn whole, the box's edge closing them where they end.
std::vector<ClassRings> ReadOsmAreas(const std::string& extract, const std::array<double, 4>& box);
}  // namespace MorvaTest::AreaReference
