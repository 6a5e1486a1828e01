#pragma once

#include "Support/AreaReference/OsmAreas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The buildings of an OpenStreetMap extract read with libosmium alone, for the reference drawing the 2D city layer
// is checked against: closed ways tagged "building" (but "no"), with their own height tags as given.
namespace MorvaTest::AreaReference
{
struct OsmBuilding
{
    int64_t way = 0;
    Ring ring;  // without its closing point
    std::optional<std::string> height;
    std::optional<std::string> levels;
};

std::vector<OsmBuilding> ReadOsmBuildings(const std::string& extract);
// The height in metres its tags give: "height" as a plain number, alone or before "m", above 0 and at most 1000;
// else "building:levels" (above 0, at most 300) at three metres a level; none otherwise.
std::optional<double> TaggedHeight(const OsmBuilding& building);
}  // namespace MorvaTest::AreaReference
