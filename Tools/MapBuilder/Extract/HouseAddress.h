#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace MapBuilder
{
// A house number of the extract: a node, or a closed way (a building) at the mean of its points, tagged with
// "addr:housenumber", and its street: as tagged with "addr:street", or as the associatedStreet relations it is a
// house of give it (their name, the ways of their role "street").
struct HouseAddress
{
    int64_t id = 0;
    bool fromWay = false;
    std::string street;  // UTF-8, as tagged, else the name of its relation; empty when neither names one
    std::string number;
    GeoPoint position;
    std::vector<int64_t> streetWays{};  // the street ways of its associatedStreet relations
};
}  // namespace MapBuilder
