#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <string>

namespace MapBuilder
{
// A house number of the extract: a node, or a closed way (a building) at the mean of its points, tagged with
// "addr:housenumber" and "addr:street".
struct HouseAddress
{
    int64_t id = 0;
    bool fromWay = false;
    std::string street;  // UTF-8, as tagged
    std::string number;
    GeoPoint position;
};
}  // namespace MapBuilder
