#pragma once

#include "Support/AreaReference/OsmAreas.h"

#include <cstdint>
#include <string>
#include <vector>

// The country and state borders of an OpenStreetMap extract read with libosmium alone, for the checks of the world
// map's borders and of the border layer: the ways of "boundary=administrative" relations with "admin_level" 2 or 4
// in the role "outer" (or none), each run of nodes the extract holds.
namespace MorvaTest::AreaReference
{
struct OsmBorder
{
    int64_t relation = 0;
    int adminLevel = 0;  // 2 or 4
    int64_t way = 0;
    std::vector<Point> points;  // two at least
};

// By relation, then in the relation's member order.
std::vector<OsmBorder> ReadOsmBorders(const std::string& extract);
}  // namespace MorvaTest::AreaReference
