#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The land-use areas of an OpenStreetMap extract read with libosmium alone, by class of colour, for the reference
// drawing the area layer is checked against: closed ways by their own tags (none of the builder's tables), and the
// sea of the extract's coastline.
namespace MorvaTest::AreaReference
{
using Point = std::array<double, 2>;  // 1e-5 degree, longitude first
using Ring = std::vector<Point>;      // without its closing point

// In the order the reference paints them, the later over the earlier: land kinds, then inland water, then the sea.
enum class EAreaClass
{
    BuiltUp,
    Green,
    Water,
    Sea,
};
inline constexpr std::array<const char*, 4> kClassNames{"built-up", "green", "water", "sea"};

struct ClassRings
{
    EAreaClass areaClass;
    std::vector<Ring> rings;  // painted even-odd: a ring inside another is a hole
};

// box: the extract's, in 1e-5 degree (west, south, east, north). The sea is the coastline's ways joined end to end
// into lines, each closed clockwise along the box (the sea on its right), with the closed coastline ways as islands.
std::vector<ClassRings> ReadOsmAreas(const std::string& extract, const std::array<double, 4>& box);
}  // namespace MorvaTest::AreaReference
